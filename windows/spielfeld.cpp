/*
 * Draws the board and turns mouse actions on the figures into the two signals figurMouseDown and
 * platzDragDrop. A FigurBild passes its mouse events on to Spielfeld in board coordinates, and
 * gedrueckt, ziehe and losgelassen carry out the drag, with gezogen_ holding the index of the
 * dragged figure or -1. During a drag only the picture ziehBild_ moves; the figure itself stays
 * until placeFigure or glideFigure is called. Positions come in as twips and are converted with
 * px.
 */
#include "windows/spielfeld.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "game/kol.h"
#include "ui/ui.h"

namespace kolvara::ui {

namespace {

// Gives the button number that figurMouseDown carries; 0 stands for a button that gedrueckt
// ignores.
int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

struct LabelArt {
    Label label;
    const char* name;
    const char* text;
    QRect twips;
    Qt::Alignment ausrichtung;
    QPoint ecke; // twips: how far its green corner of the board reaches right and down
};

// The corners outside the cross reach to the places of column 2 (the top
// left one), to row 2 (the top ones) and to the status bar (the bottom one).
const LabelArt labels[] = {
    {Label::f_zug, "f_zug", "Die Füchse sind am Zug.", {360, 600, 1575, 615}, Qt::AlignLeft, {1860, 1920}},
    {Label::h_zug, "h_zug", "Die Hennen sind am Zug.", {480, 600, 1335, 615}, Qt::AlignLeft, {1860, 1920}},
    {Label::speichern_msg,
     "speichern_msg",
     "Lernmodus: Daten werden gespeichert !",
     {4200, 4440, 1575, 855},
     Qt::AlignHCenter,
     {5985, 5955}},
    {Label::spr_msg,
     "spr_msg",
     "Sprung mit rechter Maustaste abschließen !",
     {4080, 600, 1455, 1095},
     Qt::AlignHCenter,
     {5985, 1920}},
};

} // namespace

// ---- FigurBild -------------------------------------------------------------

FigurBild::FigurBild(int index, const QPixmap& bild, Spielfeld* spielfeld)
    : QLabel(spielfeld), index_(index), spielfeld_(spielfeld)
{
    setObjectName(QStringLiteral("figur_%1").arg(index));
    setPixmap(bild);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFixedSize(px(480), px(480));
}

void FigurBild::mousePressEvent(QMouseEvent* event)
{
    spielfeld_->gedrueckt(this, event->button(), mapTo(spielfeld_, event->position().toPoint()));
    event->accept();
}

void FigurBild::mouseMoveEvent(QMouseEvent* event)
{
    // Qt sends moves and the release to the widget that was pressed, even when the pointer has
    // left it, so the dragged figure itself follows the whole drag.
    if (spielfeld_->gezogen() == index_)
        spielfeld_->ziehe(mapTo(spielfeld_, event->position().toPoint()));
    event->accept();
}

void FigurBild::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the left button ends a drag; releasing another one meanwhile changes nothing.
    if (event->button() == Qt::LeftButton && spielfeld_->gezogen() == index_)
        spielfeld_->losgelassen(mapTo(spielfeld_, event->position().toPoint()));
    event->accept();
}

// ---- StatusLeiste ----------------------------------------------------------

StatusLeiste::StatusLeiste(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    // Sets the application's palette again, as the bar would otherwise inherit the one of the
    // board.
    setPalette(QGuiApplication::palette());
    setAutoFillBackground(true);
    const int breiten[3] = {2880, 1440, 1440};
    // Summed in twips and converted afterwards, so rounding does not add up: the panels start at
    // 0, 2880 and 4320.
    int left = 0;
    for (int p = 0; p < 3; ++p) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("panel_%1").arg(p + 1));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setFont(msSansSerif(8.25));
        panel->setIndent(2);
        panel->setGeometry(px(left), 0, px(breiten[p]), px(255));
        left += breiten[p];
        panels_[p] = panel;
    }
}

// ---- Spielfeld -------------------------------------------------------------

Spielfeld::Spielfeld(QWidget* parent) : QWidget(parent), bild_(brettBild())
{
    setObjectName(QStringLiteral("spielfeld"));
    weiss(this);
    setFixedSize(breite, hoehe);

    // Creation order is stacking order: the places come first and so lie beneath the figures,
    // labels and drag picture. losgelassen relies on this, since a visible figure covers the place
    // under it.
    for (int n = 0; n < 49; ++n) {
        auto* p = new QWidget(this);
        p->setObjectName(QStringLiteral("platz_%1").arg(n));
        p->setGeometry(px(platzLeft(n)), px(platzTop(n)), px(480), px(480));
        platz_[n] = p;
    }

    const QPixmap fuchs = fuchsBild();
    const QPixmap henne = henneBild();
    for (int i = 0; i < 22; ++i) {
        // Figures 0 and 1 are the foxes, 2 to 21 the twenty hens.
        figur_[i] = new FigurBild(i, i < 2 ? fuchs : henne, this);
        figur_[i]->move(px(designLeft(i)), px(designTop(i)));
    }

    QPalette weisseSchrift = palette();
    weisseSchrift.setColor(QPalette::WindowText, Qt::white);
    for (const LabelArt& art : labels) {
        auto* l = new QLabel(QString::fromUtf8(art.text), this);
        l->setObjectName(QString::fromLatin1(art.name));
        l->setGeometry(twips(art.twips.x(), art.twips.y(), art.twips.width(), art.twips.height()));
        l->setFont(msSansSerif(9.75, true));
        l->setPalette(weisseSchrift);
        l->setWordWrap(true);
        l->setAlignment(art.ausrichtung | Qt::AlignTop);
        // Called once text, font and word wrap are set, because these decide how much room the
        // label needs.
        passend(l, px(art.ecke.x()), px(art.ecke.y()));
        l->hide();
        // Stored by the value of the enum, so the order of the table does not matter.
        label_[static_cast<int>(art.label)] = l;
    }

    status_ = new StatusLeiste(this);
    status_->setGeometry(0, hoehe - px(255), breite, px(255));

    ziehBild_ = new QLabel(this);
    ziehBild_->setObjectName(QStringLiteral("ziehBild"));
    // Lets mouse events through to what lies beneath, although the picture is on top during a
    // drag.
    ziehBild_->setAttribute(Qt::WA_TransparentForMouseEvents);
    ziehBild_->setFixedSize(px(480), px(480));
    ziehBild_->hide();
}

void Spielfeld::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, bild_);
}

void Spielfeld::placeFigure(int i, int left, int top)
{
    figur_[i]->move(px(left), px(top));
}

void Spielfeld::glideFigure(int i, int left, int top)
{
    FigurBild* f = figur_[i];
    // The old and the new rectangle are repainted together and at once; with an ordinary deferred
    // update, several steps of a glide could merge into one jump.
    const QRect vorher = f->geometry();
    f->move(px(left), px(top));
    if (f->isVisible())
        repaint(vorher.united(f->geometry()));
}

void Spielfeld::showFigure(int i, bool sichtbar)
{
    // With gezogen_ back at -1, the later release of the button finds no drag and emits no drop.
    if (!sichtbar && gezogen_ == i) {
        // A figure that leaves the board is no longer being dragged.
        gezogen_ = -1;
        ziehBild_->hide();
    }
    figur_[i]->setVisible(sichtbar);
}

void Spielfeld::showLabel(Label l, bool sichtbar)
{
    QLabel* label = label_[static_cast<int>(l)];
    label->setVisible(sichtbar);
    // Needed for hiding as well: the board beneath the label has to be drawn again at once, while
    // the game's handler is still running.
    repaint(label->geometry());
}

void Spielfeld::setPanel(int p, const QString& text)
{
    status_->panel(p)->setText(text);
}

void Spielfeld::gedrueckt(FigurBild* f, Qt::MouseButton button, QPoint wo)
{
    if (gezogen_ >= 0)
        return; // a drag is under way; other buttons do nothing until it ends
    const int code = buttonCode(button);
    if (code == 0)
        return;
    // The slots of figurMouseDown may hide the figure, change its drag mode or even delete it, so
    // all three are checked after the signal. A left press on a figure in mode 1 emits 1 and then
    // starts a drag; a right press emits 2 and starts none.
    const QPointer<FigurBild> figur(f);
    emit figurMouseDown(code);
    if (code == 1 && figur && figur->isVisible() && figur->dragMode() == 1) {
        gezogen_ = figur->index();
        ziehBild_->setPixmap(figur->pixmap());
        // Moved before it is shown, so the picture does not flash up where the last drag ended.
        ziehe(wo);
        ziehBild_->show();
        ziehBild_->raise();
    }
}

void Spielfeld::ziehe(QPoint wo)
{
    // Centres the picture on the pointer: one of 32 by 32 pixels with the pointer at (100, 100)
    // goes to (84, 84).
    ziehBild_->move(wo - QPoint(ziehBild_->width() / 2, ziehBild_->height() / 2));
}

void Spielfeld::losgelassen(QPoint wo)
{
    // The drag is over before the signal goes out, so the slots, and any timer tick during a
    // message box they open, find no figure being dragged.
    const int figur = gezogen_;
    gezogen_ = -1;
    ziehBild_->hide();
    // The topmost visible control under the pointer takes the drop; only the
    // place images handle it. The drag icon is transparent for this.
    QWidget* ziel = childAt(wo);
    // A drop on a figure, a label, the status bar or outside the board matches no place: nothing
    // is emitted and the figure stays where it was.
    for (int n = 0; n < 49; ++n)
        if (ziel == platz_[n]) {
            emit platzDragDrop(n, figur);
            return;
        }
}

} // namespace kolvara::ui
