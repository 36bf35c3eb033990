// The main window: its layout, dragging figures with the mouse, and the game
// flow through its handlers and its timer.
#include "windows/tests/kolwindow_helper.h"

#include <initializer_list>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>

#include "game/statistics.h"
#include "ui/ui.h"
#include "windows/einst.h"

using namespace kolvara;
using namespace kolvara::test;
using kolvara::ui::KolWindow;

Q_DECLARE_METATYPE(kolvara::Label)

namespace {

const char* const labelNamen[] = {"f_zug", "h_zug", "speichern_msg", "spr_msg"};

// Puts the foxes and the hens on the places given (foxes first, then hens
// from figure 2 on); the hens left over are captured. Board and images alike.
void stelle(KolWindow& w, std::initializer_list<int> fuechse, std::initializer_list<int> hennen)
{
    Kol& k = w.kol();
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y)
            if (k.ps()[x][y] != 0)
                intern::ps(k)[x][y] = codeLeer;
    auto setze = [&](int i, int platz) {
        intern::figurPlatz(k)[i] = static_cast<std::int16_t>(platz);
        intern::figurSichtbar(k)[i] = platz != 0;
        intern::figurLeft(k)[i] = static_cast<std::int16_t>(platzLeft(platz));
        intern::figurTop(k)[i] = static_cast<std::int16_t>(platzTop(platz));
        w.placeFigure(i, k.figurLeft()[i], k.figurTop()[i]);
        w.showFigure(i, platz != 0);
        if (platz != 0)
            intern::ps(k)[platz % 7][platz / 7] = i < 2 ? codeFuchs : codeHenne;
    };
    int i = 0;
    for (int p : fuechse)
        setze(i++, p);
    i = 2;
    for (int p : hennen)
        setze(i++, p);
    while (i < 22)
        setze(i++, 0);
}

// Counts the paint events a widget receives.
class Maler : public QObject {
public:
    // `bereich`: the part of the widget that its opaque children leave to it.
    explicit Maler(QWidget* w, QRect bereich = {}) : bereich_(bereich.isNull() ? w->rect() : bereich)
    {
        w->installEventFilter(this);
    }
    int anzahl = 0;
    int ganz = 0; // of them, those that painted all of that part

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++anzahl;
            if (static_cast<QPaintEvent*>(e)->rect().contains(bereich_))
                ++ganz;
        }
        return false;
    }

private:
    QRect bereich_;
};

// A main window in which a test acts inside the game: after every glide
// step, and before a label is shown or hidden.
class Beobachtet : public KolWindow {
public:
    std::function<void()> beimGleiten;
    std::function<void(Label, bool)> vorLabel;

    void glideFigure(int i, int left, int top) override
    {
        KolWindow::glideFigure(i, left, top);
        if (beimGleiten)
            beimGleiten();
    }
    void showLabel(Label label, bool visible) override
    {
        if (vorLabel)
            vorLabel(label, visible);
        KolWindow::showLabel(label, visible);
    }
};

QWidget* offeneListe(const char* name)
{
    for (QWidget* f : QApplication::topLevelWidgets())
        if (f->objectName() == QLatin1String(name) && f->isVisible())
            return f;
    return nullptr;
}

void schicke(QObject* ziel, QEvent::Type art, QPoint wo, Qt::MouseButton knopf)
{
    QCoreApplication::postEvent(
        ziel,
        new QMouseEvent(art, wo, wo, knopf, art == QEvent::MouseButtonPress ? knopf : Qt::NoButton, Qt::NoModifier));
}

bool gesperrt(KolWindow& w)
{
    for (int i = 0; i < 22; ++i)
        if (w.kol().figurDragMode()[i] != 0 || w.spielfeld()->figur(i)->dragMode() != 0)
            return false;
    return true;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ArbeitsOrdner> ordner_;

private slots:
    void init() { ordner_ = std::make_unique<ArbeitsOrdner>(); }
    void cleanup() { ordner_.reset(); }

    // ---- Layout ------------------------------------------------------------

    void windowAndClientArea()
    {
        auto w = zeigeFenster();
        QCOMPARE(w->windowTitle(), QStringLiteral("Kolvara"));
        QVERIFY(!w->windowIcon().isNull());
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));

        ui::Spielfeld* b = w->spielfeld();
        const int menue = w->menuBar()->height();
        QCOMPARE(b->mapTo(w.get(), QPoint(0, 0)), QPoint(0, menue));
        QCOMPARE(b->size(), QSize(399, 414));
        QCOMPARE(w->size(), QSize(399, menue + 414));

        // The board picture, unscaled from the top left corner.
        const QImage bild = b->grab().toImage();
        QCOMPARE(bild.pixelColor(2, 2), QColor(65, 178, 4));
        QCOMPARE(bild.pixelColor(140, 170), ui::brettBild().toImage().pixelColor(140, 170));

        // The status bar covers the last three pixel rows of the board.
        QCOMPARE(b->statusBar()->geometry(), QRect(0, 397, 399, 17));
        const int breiten[] = {192, 96, 96};
        int left = 0;
        for (int p = 1; p <= 3; ++p) {
            QCOMPARE(b->statusBar()->panel(p)->geometry(), QRect(left, 0, breiten[p - 1], 17));
            left += breiten[p - 1];
        }
        // Written by the set-up at start-up, except the points.
        QCOMPARE(b->panelText(1), QStringLiteral("PC spielt Fuchs"));
        QCOMPARE(b->panelText(2), QStringLiteral("Spielstärke 1"));
        QCOMPARE(b->panelText(3), QString());
    }

    void nothingMovesWhenResized()
    {
        auto w = zeigeFenster();
        QList<QRect> vorher;
        for (QWidget* c : w->spielfeld()->findChildren<QWidget*>())
            vorher << c->geometry();
        const QPoint lage = w->spielfeld()->mapTo(w.get(), QPoint(0, 0));
        for (QSize s : {QSize(600, 560), QSize(200, 150)}) {
            w->resize(s);
            QTest::qWait(0);
            QCOMPARE(w->spielfeld()->mapTo(w.get(), QPoint(0, 0)), lage);
            QList<QRect> nachher;
            for (QWidget* c : w->spielfeld()->findChildren<QWidget*>())
                nachher << c->geometry();
            QCOMPARE(nachher, vorher);
        }
    }

    void labels_data()
    {
        QTest::addColumn<Label>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("lage");
        QTest::addColumn<bool>("mittig");
        QTest::newRow("f_zug") << Label::f_zug << "Die Füchse sind am Zug." << QRect(24, 40, 105, 41) << false;
        QTest::newRow("h_zug") << Label::h_zug << "Die Hennen sind am Zug." << QRect(32, 40, 89, 41) << false;
        QTest::newRow("speichern_msg") << Label::speichern_msg << "Lernmodus: Daten werden gespeichert !"
                                       << QRect(280, 296, 105, 57) << true;
        QTest::newRow("spr_msg") << Label::spr_msg << "Sprung mit rechter Maustaste abschließen !"
                                 << QRect(272, 40, 97, 73) << true;
    }

    void labels()
    {
        QFETCH(Label, label);
        QFETCH(QString, text);
        QFETCH(QRect, lage);
        QFETCH(bool, mittig);
        auto w = zeigeFenster();
        QLabel* l = w->spielfeld()->label(label);
        QCOMPARE(l->objectName(), QString::fromLatin1(labelNamen[static_cast<int>(label)]));
        QVERIFY(!l->isVisible());
        QCOMPARE(l->text(), text);
        // As designed, only higher where the font in use needs more lines.
        const int zeilen =
            l->fontMetrics()
                .boundingRect(QRect(0, 0, lage.width(), 10000), int(l->alignment()) | Qt::TextWordWrap, text)
                .height();
        QCOMPARE(l->geometry(), QRect(lage.topLeft(), QSize(lage.width(), std::max(lage.height(), zeilen))));
        QCOMPARE(bool(l->alignment() & Qt::AlignHCenter), mittig);
        QVERIFY(l->wordWrap());
        QVERIFY(l->font().bold());
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(!l->autoFillBackground());

        // Shown and hidden inside a handler, it is painted before the call returns.
        Maler maler(l);
        w->showLabel(label, true);
        QVERIFY(l->isVisible());
        QVERIFY(maler.anzahl > 0);
        w->showLabel(label, false);
        QVERIFY(!l->isVisible());
    }

    void menu()
    {
        auto w = zeigeFenster();
        // Captions, and "!" after one that has a shortcut or an access key.
        auto texte = [](const QList<QAction*>& actions) {
            QStringList t;
            for (QAction* a : actions) {
                const bool taste = !a->shortcut().isEmpty() || !QKeySequence::mnemonic(a->text()).isEmpty();
                t << a->text() + (taste ? QStringLiteral("!") : QString());
            }
            return t;
        };
        const QList<QAction*> leiste = w->menuBar()->actions();
        QCOMPARE(texte(leiste), (QStringList{"Spiel", "Einstellungen", "Ergebnisse", "Hilfe"}));
        QVERIFY(!leiste[1]->menu());
        QCOMPARE(texte(leiste[0]->menu()->actions()), (QStringList{"Start", "Neu", "Beenden"}));
        QCOMPARE(texte(leiste[2]->menu()->actions()),
                 (QStringList{"Statistik", "Highscore Fuchs", "Highscore Hennen"}));
        QCOMPARE(texte(leiste[3]->menu()->actions()), (QStringList{"Hilfe", "Info"}));
    }

    // Every place image of the cross lies over its crossing of the board's
    // lines, and so does every figure: at its design position before the
    // first game and on its start place after "Neu".
    void imagesLieOverTheCrossings()
    {
        auto w = zeigeFenster();
        const QImage bild = ui::brettBild().toImage();
        auto kreuzung = [](int n) { return QPoint(26 + 57 * (n % 7), 28 + 57 * (n / 7)); };
        auto nahe = [](QPoint a, QPoint b) { return std::abs(a.x() - b.x()) <= 4 && std::abs(a.y() - b.y()) <= 4; };
        for (int n = 0; n < 49; ++n) {
            const int x = n % 7, y = n / 7;
            const bool ecke = (x < 2 || x > 4) && (y < 2 || y > 4);
            QWidget* p = w->spielfeld()->platz(n);
            QCOMPARE(p->size(), QSize(32, 32));
            if (ecke)
                continue;
            QVERIFY2(nahe(p->geometry().center(), kreuzung(n)), qPrintable(QString::number(n)));
            QVERIFY(qGray(bild.pixel(kreuzung(n))) >= 140);
        }
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < 22; ++i) {
                const int platz = w->kol().figurPlatz()[i];
                QVERIFY(w->spielfeld()->figur(i)->isVisible());
                QVERIFY2(nahe(w->spielfeld()->figur(i)->geometry().center(), kreuzung(platz)),
                         qPrintable(QString::number(i)));
            }
            w->Neu_Click();
            for (int i = 0; i < 22; ++i)
                QCOMPARE(w->spielfeld()->figur(i)->pos(), w->spielfeld()->platz(w->kol().figurPlatz()[i])->pos());
        }
    }

    // Labels lie over figures, figures over places, a higher figure over a lower one.
    void drawingOrder()
    {
        auto w = zeigeFenster();
        ui::Spielfeld* b = w->spielfeld();
        const QPoint p17 = mitte(b->platz(17));
        QCOMPARE(b->childAt(p17), b->platz(17));
        w->placeFigure(2, platzLeft(17), platzTop(17));
        QCOMPARE(b->childAt(p17), b->figur(2));
        w->placeFigure(21, platzLeft(17), platzTop(17));
        QCOMPARE(b->childAt(p17), b->figur(21));
        b->label(Label::h_zug)->move(b->platz(17)->pos());
        w->showLabel(Label::h_zug, true);
        QCOMPARE(b->childAt(p17), b->label(Label::h_zug));
        QCOMPARE(b->childAt(QPoint(5, 405)), b->statusBar()->panel(1));
    }

    // ---- Dragging ----------------------------------------------------------

    void lockedBeforeTheFirstGame()
    {
        auto w = zeigeFenster();
        QVERIFY(gesperrt(*w));
        QSignalSpy drops(w->spielfeld(), &ui::Spielfeld::platzDragDrop);
        bool iconGezeigt = true;
        ziehe(*w, 5, mitte(w->spielfeld()->platz(17)), [&] { iconGezeigt = w->spielfeld()->ziehBild()->isVisible(); });
        QVERIFY(!iconGezeigt);
        QCOMPARE(drops.count(), 0);
        QCOMPARE(w->kol().figurPlatz()[5], 24);
        w->Timer1_Timer();
        QCOMPARE(w->kol().zugnummer(), 0);
        QCOMPARE(w->kol().pcZug(), 0);
    }

    void acceptedDrop()
    {
        auto w = zeigeFenster();
        w->Neu_Click();
        ui::Spielfeld* b = w->spielfeld();
        const QRect vorher = b->figur(5)->geometry();
        const QPoint ziel = mitte(b->platz(17)) + QPoint(5, -3);
        QPoint iconMitte;
        bool iconGezeigt = false;
        QRect figurUnterwegs;
        Meldungen meldungen;
        ziehe(*w, 5, ziel, [&] {
            iconGezeigt = b->ziehBild()->isVisible();
            iconMitte = b->ziehBild()->geometry().center();
            figurUnterwegs = b->figur(5)->geometry();
        });
        // The icon followed the pointer; the figure waited where it was.
        QVERIFY(iconGezeigt);
        QVERIFY((iconMitte - ziel).manhattanLength() <= 2);
        QCOMPARE(figurUnterwegs, vorher);
        QVERIFY(!b->ziehBild()->isVisible());

        // The user's own hen lands exactly on the place.
        QCOMPARE(w->kol().figurPlatz()[5], 17);
        QCOMPARE(b->figur(5)->pos(), b->platz(17)->pos());
        QCOMPARE(b->panelText(3), QStringLiteral("Punkte: 237"));
        QCOMPARE(w->kol().pcZug(), 2);
        QCOMPARE(meldungen.texte, QStringList());
    }

    void refusedDrop_data()
    {
        QTest::addColumn<int>("figur");
        QTest::addColumn<int>("platz");
        QTest::newRow("hen two places up") << 5 << 10;
        QTest::newRow("hen onto a corner place") << 16 << 36;
        QTest::newRow("hen diagonally off the lines") << 4 << 17;
        QTest::newRow("fox of the computer") << 0 << 9;
    }

    // The drop reaches the handler, whose move check refuses it: nothing changes.
    void refusedDrop()
    {
        QFETCH(int, figur);
        QFETCH(int, platz);
        auto w = zeigeFenster();
        w->Neu_Click();
        const QRect vorher = w->spielfeld()->figur(figur)->geometry();
        const int start = w->kol().figurPlatz()[figur];
        QSignalSpy drops(w->spielfeld(), &ui::Spielfeld::platzDragDrop);
        Meldungen meldungen;
        ziehe(*w, figur, platz);
        QCOMPARE(drops.count(), 1);
        QCOMPARE(drops[0], (QVariantList{platz, figur}));
        QCOMPARE(w->kol().figurPlatz()[figur], start);
        QCOMPARE(w->spielfeld()->figur(figur)->geometry(), vorher);
        QCOMPARE(w->kol().zugnummer(), 0);
        QCOMPARE(w->kol().pcZug(), 0);
        QCOMPARE(w->spielfeld()->panelText(3), QString());
        QCOMPARE(meldungen.texte, QStringList());
    }

    void dropOnACoveringControl_data()
    {
        QTest::addColumn<QString>("decke");
        QTest::newRow("another figure") << "figur";
        QTest::newRow("a label") << "label";
        QTest::newRow("the dragged figure itself") << "selbst";
    }

    // Hen 5 may step from place 24 to the empty place 17; while a control
    // covers place 17, a drop there lands on that control and does nothing.
    void dropOnACoveringControl()
    {
        QFETCH(QString, decke);
        auto w = zeigeFenster();
        w->Neu_Click();
        ui::Spielfeld* b = w->spielfeld();
        QSignalSpy drops(b, &ui::Spielfeld::platzDragDrop);
        const QPoint ziel = mitte(b->platz(17));
        if (decke == "figur") {
            w->placeFigure(21, platzLeft(17), platzTop(17));
        } else if (decke == "label") {
            b->label(Label::spr_msg)->move(b->platz(17)->pos() - QPoint(10, 10));
            w->showLabel(Label::spr_msg, true);
        } else {
            w->placeFigure(5, platzLeft(17), platzTop(17));
        }
        ziehe(*w, 5, ziel);
        QCOMPARE(drops.count(), 0);
        QCOMPARE(w->kol().figurPlatz()[5], 24);
        QCOMPARE(w->kol().zugnummer(), 0);

        // Uncovered, the same drop is a move.
        w->placeFigure(21, platzLeft(46), platzTop(46));
        w->showLabel(Label::spr_msg, false);
        w->placeFigure(5, platzLeft(24), platzTop(24));
        ziehe(*w, 5, ziel);
        QCOMPARE(w->kol().figurPlatz()[5], 17);
    }

    // ---- Jump sequence and right button -------------------------------------

    void rightButtonEndsAJumpSequence()
    {
        auto w = zeigeFenster();
        w->Neu_Click();
        Kol& k = w->kol();
        intern::PC(k) = 1; // the user plays the foxes from now on
        stelle(*w, {16, 18}, {21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34, 37});
        ui::Spielfeld* b = w->spielfeld();
        Meldungen meldungen;

        ziehe(*w, 0, 30); // over the hen on 23
        QCOMPARE(k.figurPlatz()[0], 30);
        QVERIFY(!b->figur(4)->isVisible());
        QVERIFY(b->label(Label::spr_msg)->isVisible());
        QCOMPARE(k.pcZug(), 0);
        w->Timer1_Timer();
        QCOMPARE(k.zugnummer(), 1);

        ziehe(*w, 0, 44); // and on over the hen on 37
        QCOMPARE(k.figurPlatz()[0], 44);
        QVERIFY(b->label(Label::spr_msg)->isVisible());
        QCOMPARE(k.pcZug(), 0);

        klicke(*w, 2, Qt::LeftButton); // the left button does not end it
        QCOMPARE(k.pcZug(), 0);
        klicke(*w, 2, Qt::RightButton); // a hen's figure will do
        QVERIFY(!b->label(Label::spr_msg)->isVisible());
        QVERIFY(!k.sprungAktiv());
        QCOMPARE(k.pcZug(), 1);
        QCOMPARE(meldungen.texte, QStringList());
    }

    void newGameEndsAJumpSequence()
    {
        auto w = zeigeFenster();
        w->Neu_Click();
        intern::PC(w->kol()) = 1;
        stelle(*w, {16, 18}, {21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34, 37});
        ziehe(*w, 0, 30);
        QVERIFY(w->kol().sprungAktiv());
        w->Neu_Click();
        QVERIFY(!w->spielfeld()->label(Label::spr_msg)->isVisible());
        klicke(*w, 2, Qt::RightButton);
        QCOMPARE(w->kol().pcZug(), 0);
    }

    // The fox's capture leaves eight hens: the game ends at once. The label
    // stays until the right button (on a locked figure) hides it, and the
    // hens' move made due by it is dropped by the next tick.
    void foxWinsByACapture()
    {
        auto w = zeigeFenster();
        w->Neu_Click();
        Kol& k = w->kol();
        intern::PC(k) = 1;
        stelle(*w, {16, 18}, {23, 24, 25, 26, 27, 28, 29, 31, 32});
        Meldungen meldungen;
        ziehe(*w, 0, 30);
        QCOMPARE(meldungen.texte, QStringList{"Der Fuchs hat gewonnen!"});
        QCOMPARE(k.ergebnis(), 2);
        QVERIFY(gesperrt(*w));
        QVERIFY(w->spielfeld()->label(Label::spr_msg)->isVisible());

        klicke(*w, 3, Qt::RightButton);
        QVERIFY(!w->spielfeld()->label(Label::spr_msg)->isVisible());
        const int positionen = k.zugnummer();
        w->Timer1_Timer();
        QCOMPARE(k.pcZug(), 0);
        QCOMPARE(k.zugnummer(), positionen);
        QCOMPARE(k.ergebnis(), 2);
        QCOMPARE(meldungen.texte.size(), 1);
    }

    // ---- Timer ---------------------------------------------------------------

    void tickMakesTheDueMoveThenNothing()
    {
        auto w = zeigeFenster();
        w->Neu_Click();
        Kol& k = w->kol();
        Meldungen meldungen;
        ziehe(*w, 5, 17);
        QCOMPARE(k.pcZug(), 2);
        w->Timer1_Timer();
        QCOMPARE(k.pcZug(), 0);
        QCOMPARE(k.zugnummer(), 2); // the user's position and the computer's
        QVERIFY(w->Timer1()->isActive());
        // The label stays only when the foxes found no move.
        QVERIFY(!w->spielfeld()->label(Label::f_zug)->isVisible() || (k.nachX() == 0 && k.nachY() == 0));
        w->Timer1_Timer();
        QCOMPARE(k.zugnummer(), 2);
    }

    void runningTimerMakesTheMove()
    {
        ui::KolWindow::setGlidePause(std::chrono::microseconds(0));
        KolWindow w;
        QVERIFY(w.Timer1()->isActive());
        QCOMPARE(w.Timer1()->interval(), 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Meldungen meldungen;
        w.Neu_Click();
        ziehe(w, 5, 17);
        QTRY_COMPARE_WITH_TIMEOUT(w.kol().zugnummer(), 2, 5000);
        QCOMPARE(w.kol().pcZug(), 0);
        QVERIFY(w.Timer1()->isActive());
    }

    // The user's hen fills the goal area while a fox move is still due. A tick
    // during the result message does nothing; the next one drops the move.
    void tickDuringAMessageBoxWaits()
    {
        auto w = zeigeFenster();
        w->Neu_Click();
        Kol& k = w->kol();
        stelle(*w, {21, 27}, {2, 3, 4, 9, 10, 11, 16, 18, 24});
        intern::pcZug(k) = 2;
        Meldungen meldungen;
        int pcZugImKasten = -1;
        int positionenImKasten = -1;
        meldungen.waehrend = [&](const QString&) {
            w->Timer1_Timer();
            pcZugImKasten = k.pcZug();
            positionenImKasten = k.zugnummer();
        };
        ziehe(*w, 10, 17);
        QCOMPARE(meldungen.texte, QStringList{"Die Hennen haben gewonnen!"});
        QCOMPARE(pcZugImKasten, 2);
        QCOMPARE(positionenImKasten, 1);
        QCOMPARE(k.ergebnis(), 1);
        QCOMPARE(k.pcZug(), 2);
        w->Timer1_Timer();
        QCOMPARE(k.pcZug(), 0);
        QCOMPARE(k.zugnummer(), 1);
        QCOMPARE(k.ergebnis(), 1);
        QCOMPARE(meldungen.texte.size(), 1);
    }

    // A tick while the user holds a figure waits too.
    void tickDuringADragWaits()
    {
        auto w = zeigeFenster();
        w->Neu_Click();
        Meldungen meldungen;
        ziehe(*w, 5, 17);
        QCOMPARE(w->kol().pcZug(), 2);
        ziehe(*w, 6, mitte(w->spielfeld()->platz(18)), [&] { w->Timer1_Timer(); });
        QCOMPARE(w->kol().pcZug(), 2);
        QCOMPARE(w->kol().zugnummer(), 1);
    }

    // ---- New game --------------------------------------------------------------

    void newGameDropsADueMove()
    {
        auto w = zeigeFenster();
        w->Neu_Click();
        Meldungen meldungen;
        ziehe(*w, 5, 17);
        QCOMPARE(w->kol().pcZug(), 2);
        w->start_Click();
        QCOMPARE(w->kol().pcZug(), 0);
        w->Timer1_Timer();
        QCOMPARE(w->kol().zugnummer(), 0);
        QCOMPARE(w->spielfeld()->figur(5)->pos(), w->spielfeld()->platz(24)->pos());
        QCOMPARE(leseStatistik().gestartet, 2);
        QCOMPARE(meldungen.texte, QStringList());
    }

    void newGameWithTheComputerPlayingTheHens()
    {
        einstellungen(1);
        auto w = zeigeFenster();
        Meldungen meldungen;
        w->Neu_Click();
        Kol& k = w->kol();
        QCOMPARE(k.zugnummer(), 1);
        QVERIFY(w->spielfeld()->panelText(3).startsWith(QStringLiteral("Punkte: ")));
        QCOMPARE(w->spielfeld()->panelText(1), QStringLiteral("PC spielt Hennen"));
        QCOMPARE(k.pcZug(), 0);
        QCOMPARE(leseStatistik().gestartet, 1);
        QVERIFY(!w->spielfeld()->label(Label::h_zug)->isVisible());
    }

    // The computer plays both sides: one command plays the whole game. The
    // computer's pieces glide, every step painted.
    void newGameWithTheComputerPlayingBothSides()
    {
        einstellungen(2);
        auto w = zeigeFenster();
        Meldungen meldungen;
        Maler maler(w->spielfeld()->figur(2));
        w->Neu_Click();
        Kol& k = w->kol();
        QVERIFY(k.ergebnis() != 0);
        QVERIFY(gesperrt(*w));
        QCOMPARE(k.pcZug(), 0);
        QVERIFY(!w->spielfeld()->label(Label::speichern_msg)->isVisible());
        QCOMPARE(w->spielfeld()->panelText(3), QStringLiteral("Punkte: "));
        const StatistikSatz s = leseStatistik();
        QCOMPARE(s.gestartet, 1);
        QCOMPARE(s.abgeschlossen, 1);
        const int positionen = k.zugnummer();
        w->Timer1_Timer();
        QCOMPARE(k.zugnummer(), positionen);
        for (const QString& t : meldungen.texte)
            QVERIFY2(t.startsWith(QStringLiteral("Der Fuchs hat gewonnen")) ||
                         t.startsWith(QStringLiteral("Die Hennen")) || t.startsWith(QStringLiteral("Remis")),
                     qPrintable(t));
    }

    // With both sides open to the user every move glides: 100 steps, each
    // painted before the next, ending where the steps lead.
    void glidePaintsEveryStep()
    {
        einstellungen(0);
        auto w = zeigeFenster();
        w->Neu_Click();
        intern::PC(w->kol()) = 2;
        Maler maler(w->spielfeld()->figur(5));
        ziehe(*w, 5, 17);
        QCOMPARE(w->kol().figurPlatz()[5], 17);
        QVERIFY2(maler.anzahl >= 100, qPrintable(QString::number(maler.anzahl)));
        // From Top 2760 to 1920 in steps of -8: 40 twips short.
        QCOMPARE(w->spielfeld()->figur(5)->pos(), QPoint(ui::px(2730), ui::px(1960)));
    }

    // ---- A long handler ------------------------------------------------------------

    // The computer plays a whole game inside "Neu". Meanwhile the window is
    // painted anew when the window system asks for it, while a key, a click
    // and a menu choice made during the game reach their handlers only after
    // it, in their order.
    void longGamePaintsButTakesNoInput()
    {
        einstellungen(2);
        auto w = zeigeFenster<Beobachtet>();
        Meldungen meldungen;
        w->Einstellungen_Click();
        const QPointer<ui::Einst> einst = w->einst();
        auto* uebernehmen = einst->findChild<QPushButton*>("ok");
        auto* spiel = w->findChild<QMenu*>("spiel");
        ui::Spielfeld* b = w->spielfeld();

        bool imSpiel = false;
        QStringList erreicht;
        auto merke = [&](const QString& was) { erreicht << was + (imSpiel ? QStringLiteral(" im Spiel") : QString()); };
        connect(uebernehmen, &QPushButton::clicked, [&] { merke("Übernehmen"); });
        connect(b, &ui::Spielfeld::figurMouseDown, [&](int knopf) { merke(QStringLiteral("Knopf %1").arg(knopf)); });
        connect(spiel, &QMenu::aboutToShow, [&] { merke("Spiel"); });

        Maler maler(b, QRect(0, 0, b->width(), b->statusBar()->y()));
        int schritte = 0;
        int ganzImSpiel = 0;
        bool einstImSpielOffen = true;
        w->beimGleiten = [&] {
            if (++schritte == 1) {
                maler.ganz = 0;
                // The window changes its size, as when the user drags its
                // border: the window system asks for all of it anew.
                w->windowHandle()->resize(w->size() + QSize(40, 30));
                // Through the event queue, as the window system delivers input:
                // Space on "Übernehmen", the right button on a fox, the left
                // one on the menu "Spiel" in the menu bar.
                for (QEvent::Type art : {QEvent::KeyPress, QEvent::KeyRelease})
                    QCoreApplication::postEvent(uebernehmen, new QKeyEvent(art, Qt::Key_Space, Qt::NoModifier, " "));
                const QPoint fuchs = mitte(b->figur(0)) - b->figur(0)->pos();
                schicke(b->figur(0), QEvent::MouseButtonPress, fuchs, Qt::RightButton);
                schicke(b->figur(0), QEvent::MouseButtonRelease, fuchs, Qt::RightButton);
                QAction* menue = w->menuBar()->actions().at(0);
                const QPoint ort = w->menuBar()->mapTo(w.get(), w->menuBar()->actionGeometry(menue).center());
                schicke(w->windowHandle(), QEvent::MouseButtonPress, ort, Qt::LeftButton);
                schicke(w->windowHandle(), QEvent::MouseButtonRelease, ort, Qt::LeftButton);
            }
            ganzImSpiel = maler.ganz;
            einstImSpielOffen = einstImSpielOffen && einst && einst->isVisible();
        };

        imSpiel = true;
        w->Neu_Click();
        imSpiel = false;
        QVERIFY(w->kol().ergebnis() != 0);
        QVERIFY2(schritte >= 200, qPrintable(QString::number(schritte)));
        QVERIFY(ganzImSpiel > 0);
        QCOMPARE(erreicht, QStringList());
        QVERIFY(einstImSpielOffen);
        QVERIFY(!spiel->isVisible());

        QTRY_COMPARE(erreicht, (QStringList{"Übernehmen", "Knopf 2", "Spiel"}));
        QTRY_VERIFY(!einst || !einst->isVisible());
        spiel->hide();
    }

    // Closing the main window during such a game ends the program there and
    // then, before the game has finished or written its end.
    void closingTheWindowDuringALongGameEndsAtOnce()
    {
        einstellungen(2);
        auto w = zeigeFenster<Beobachtet>();
        Meldungen meldungen;
        int schritte = 0;
        int endeBeiSchritt = -1;
        int code = -1;
        StatistikSatz stand;
        ProgrammEnde ende(false); // puts the old end back afterwards
        ui::programmEnde = [&](int c) {
            code = c;
            endeBeiSchritt = schritte;
            stand = leseStatistik();
        };
        w->beimGleiten = [&] {
            if (++schritte == 1)
                QCoreApplication::postEvent(w->windowHandle(), new QCloseEvent);
        };
        w->Neu_Click();
        QCOMPARE(code, 0);
        QVERIFY2(endeBeiSchritt >= 1 && endeBeiSchritt < 100, qPrintable(QString::number(endeBeiSchritt)));
        QCOMPARE(stand.gestartet, 1);
        QCOMPARE(stand.abgeschlossen, 0);
    }

    // The hens' list, closed by its title bar while the end of the game is
    // being stored, closes only after that handler: the end-of-game processing
    // still finds it open and only brings it forward, so the result keeps
    // waiting, as when the close came after the handler.
    void listClosedDuringTheEndClosesAfterIt()
    {
        auto w = zeigeFenster<Beobachtet>();
        w->Neu_Click();
        stelle(*w, {21, 27}, {2, 3, 4, 9, 10, 11, 16, 18, 24});
        Meldungen meldungen;
        w->highhe_Click();
        const QPointer<QWidget> liste = offeneListe("highh");
        QVERIFY(liste);
        bool offenBeimSpeichern = false;
        w->vorLabel = [&](Label l, bool sichtbar) {
            if (l == Label::speichern_msg && sichtbar)
                QCoreApplication::postEvent(liste->windowHandle(), new QCloseEvent);
            if (l == Label::speichern_msg && !sichtbar)
                offenBeimSpeichern = liste && liste->isVisible();
        };
        ziehe(*w, 10, 17);
        QCOMPARE(meldungen.texte, QStringList{"Die Hennen haben gewonnen!"});
        QVERIFY(offenBeimSpeichern);
        QVERIFY(w->kol().sw_spielende());
        QTRY_VERIFY(!offeneListe("highh"));
        QVERIFY(w->kol().sw_spielende());
    }

    // ---- End of the program ------------------------------------------------------

    void quittingWritesNothing_data()
    {
        QTest::addColumn<QString>("wie");
        QTest::newRow("Beenden") << "Beenden";
        QTest::newRow("title bar") << "close";
    }

    void quittingWritesNothing()
    {
        QFETCH(QString, wie);
        auto w = zeigeFenster();
        w->Neu_Click();
        Meldungen meldungen;
        ziehe(*w, 5, 17);
        w->Einstellungen_Click();
        const QStringList dateien = QDir::current().entryList(QDir::Files);
        const QByteArray statistik = leseDatei("KV.sta");
        const QByteArray ini = leseDatei("KV.INI");

        ProgrammEnde ende(false);
        if (wie == "Beenden")
            w->findChild<QAction*>("Beenden")->trigger();
        else
            w->close();
        QCOMPARE(ende.aufrufe, 1);
        QCOMPARE(ende.code, 0);
        QCOMPARE(QDir::current().entryList(QDir::Files), dateien);
        QCOMPARE(leseDatei("KV.sta"), statistik);
        QCOMPARE(leseDatei("KV.INI"), ini);
    }

    void fileErrorEndsTheProgram_data()
    {
        QTest::addColumn<bool>("beimStart");
        QTest::newRow("start-up") << true;
        QTest::newRow("new game") << false;
    }

    void fileErrorEndsTheProgram()
    {
        QFETCH(bool, beimStart);
        std::unique_ptr<KolWindow> w;
        if (!beimStart)
            w = zeigeFenster();
        QVERIFY(QDir::current().mkdir("KV.INI.neu"));
        QFile::remove("KV.INI");
        QVERIFY(QDir::current().rename("KV.INI.neu", "KV.INI"));
        Meldungen meldungen;
        ProgrammEnde ende(true);
        if (beimStart)
            QVERIFY_THROWS_EXCEPTION(Programmende, KolWindow{});
        else
            QVERIFY_THROWS_EXCEPTION(Programmende, w->Neu_Click());
        QCOMPARE(ende.code, 1);
        QCOMPARE(meldungen.texte.size(), 1);
        QVERIFY(meldungen.texte[0].startsWith(QStringLiteral("Fehler bei der Datei \"KV.INI\"")));
    }
};

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
