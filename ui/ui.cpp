/*
 * Supplies the windows with message boxes, fatal-error endings, pictures, fonts and layout help.
 * Fatal errors take one path: a message box first, then the replaceable programmEnde, with an
 * abort behind it. Layout starts from design sizes in twips, which become pixels; widgets are then
 * enlarged where the font in use needs more room, since the substitute font can be wider than the
 * one designed for.
 */
#include "ui/ui.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

namespace kolvara::ui {

std::function<void(int)> programmEnde = [](int code) { std::_Exit(code); };

void meldung(QWidget* parent, const QString& text)
{
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("Kolvara"));
    box.setIcon(QMessageBox::NoIcon);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

namespace {

// Keeps its promise not to return even when programmEnde is replaced: a replacement may leave by
// throwing, but one that returns runs into the abort.
[[noreturn]] void fehlerEnde(const QString& text)
{
    meldung(nullptr, text);
    programmEnde(1);
    std::abort(); // programmEnde does not return
}

} // namespace

void dateiFehler(const FileError& fehler)
{
    fehlerEnde(QString::fromStdString(fehler.what()));
}

void speicherFehler()
{
    fehlerEnde(QStringLiteral("Nicht genug Speicher."));
}

int px(int twips)
{
    // For example, 100 twips are 6.67 pixels and give 7; 255 twips give exactly 17.
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect twips(int left, int top, int width, int height)
{
    // Each value is rounded on its own, so a right edge can differ by a pixel from the rounded
    // sum: left 7 and width 7 both give 0, while 14 twips would give 1.
    return QRect(px(left), px(top), px(width), px(height));
}

QPixmap brettBild()
{
    return QPixmap(QStringLiteral(":/kolvara/brett.png"));
}

QPixmap fuchsBild()
{
    return QPixmap(QStringLiteral(":/kolvara/fuchs.png"));
}

QPixmap henneBild()
{
    return QPixmap(QStringLiteral(":/kolvara/henne.png"));
}

QFont msSansSerif(double punkte, bool fett)
{
    // The first of these fonts that is installed; a missing family is not
    // left to the system's substitution, which may pick a much wider font.
    static const QString familie = [] {
        // Runs once, at the first call, and the result is kept for later ones; the application
        // object must exist by then.
        const QStringList installiert = QFontDatabase::families();
        for (const char* name : {"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans", "Nimbus Sans",
                                 "Helvetica", "DejaVu Sans"}) {
            const QString n = QString::fromLatin1(name);
            for (const QString& f : installiert) // also "Name [foundry]"
                if (f == n || f.startsWith(n + QLatin1String(" [")))
                    return f;
        }
        // An empty name means none was found; the font then keeps its default family and only the
        // style hint steers the choice.
        return QString();
    }();
    QFont font;
    if (!familie.isEmpty())
        font.setFamily(familie);
    font.setStyleHint(QFont::SansSerif);
    // 8.25 points become 8.25 * 96 / 72 = 11 pixels.
    font.setPixelSize(static_cast<int>(std::lround(punkte * 96.0 / 72.0)));
    font.setWeight(fett ? QFont::Bold : QFont::Normal);
    return font;
}

void breitGenug(QWidget* control, int rechts)
{
    // The limit applies to the growth only: a control at x 56 with `rechts` 276 grows to at most
    // 220 pixels, and one already wider keeps its width.
    const int noetig = std::min(control->sizeHint().width(), rechts - control->x());
    if (noetig > control->width())
        control->resize(noetig, control->height());
}

// Settles the width before the height, because the number of wrapped lines depends on the width. A
// single-line label that fits after widening is done and never wraps.
void passend(QLabel* label, int rechts, int unten)
{
    if (!label->wordWrap()) {
        breitGenug(label, rechts);
        if (label->sizeHint().width() <= label->width())
            return;
        label->setWordWrap(true);
    }
    const QFontMetrics fm = label->fontMetrics();
    const int flags = int(label->alignment()) | Qt::TextWordWrap;
    // Measures anew at each call, since the label's width may have changed in between. The huge
    // height leaves the text unbounded downwards, so the result shows its full height.
    auto noetig = [&] { return fm.boundingRect(QRect(0, 0, label->width(), 1 << 20), flags, label->text()); };
    if (noetig().width() > label->width())
        label->resize(std::min(noetig().width(), rechts - label->x()), label->height());
    if (noetig().height() > label->height())
        label->resize(label->width(), std::min(noetig().height(), unten - label->y()));
}

int leerraum(const QWidget* w)
{
    return std::max(2, w->fontMetrics().horizontalAdvance(u' '));
}

QLabel* label(QWidget* eltern, const QString& name, const QString& text, QRect lage)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(lage);
    return l;
}

void weiss(QWidget* fenster)
{
    QPalette pal = fenster->palette();
    pal.setColor(QPalette::Window, Qt::white);
    fenster->setPalette(pal);
    // Without this a child widget would not paint its palette's background.
    fenster->setAutoFillBackground(true);
}

void zentrieren(QWidget* fenster)
{
    QScreen* screen = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect frei = screen->availableGeometry();
    const QSize groesse = fenster->frameGeometry().size().expandedTo(fenster->size());
    fenster->move(frei.x() + (frei.width() - groesse.width()) / 2, frei.y() + (frei.height() - groesse.height()) / 2);
}

void nachVorn(QWidget* fenster)
{
    // Clears the minimised bit alone, so a maximised window comes back maximised.
    if (fenster->isMinimized())
        fenster->setWindowState(fenster->windowState() & ~Qt::WindowMinimized);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

} // namespace kolvara::ui
