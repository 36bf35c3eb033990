// Small pieces every window of the program shares.
#pragma once

#include <functional>
#include <new>

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

#include "game/recordfile.h"

class QLabel;
class QWidget;

namespace kolvara::ui {

// A game message: application-modal box titled "Kolvara", no icon, one OK.
// Returns when it is closed.
void meldung(QWidget* parent, const QString& text);

// Reports a failed file operation in a message box and ends the program after OK.
[[noreturn]] void dateiFehler(const FileError& fehler);
// Reports that memory ran out in the same way, and ends the program after OK.
[[noreturn]] void speicherFehler();

// Runs f: a file operation that fails in it, or memory that runs out, is
// reported by dateiFehler or speicherFehler, and the program ends.
template <class F> void ausfuehren(F&& f)
{
    try {
        f();
    } catch (const FileError& fehler) {
        dateiFehler(fehler);
    } catch (const std::bad_alloc&) {
        speicherFehler();
    }
}

// How the program ends after a file error or when memory ran out, on
// "Beenden" and when the main window is closed; tests replace it.
extern std::function<void(int)> programmEnde;

// Twips to pixels, 15 twips to a pixel, to the nearest pixel.
int px(int twips);
QRect twips(int left, int top, int width, int height);

// The program's pictures: the board, the fox icon and the hen icon.
QPixmap brettBild();
QPixmap fuchsBild();
QPixmap henneBild();

// "MS Sans Serif" at a size in points (at 96 dpi), or a similar sans-serif
// font where it is missing. The windows are laid out in pixels, so the size
// is set in pixels too.
QFont msSansSerif(double punkte, bool fett = false);

// Widens a label or check box whose text needs more room in the font in use
// than its design width gives, but not past the x `rechts` of its parent;
// Left, Top and Height stay.
void breitGenug(QWidget* control, int rechts = 1 << 20);

// Makes room for a label's text in the font in use, keeping Left and Top: a
// label that wraps its text grows downwards as far as its lines need, and
// widens only for a word longer than its width; one on a single line widens,
// and where that is not enough it wraps at its blanks and grows downwards.
// It grows neither past the x `rechts` nor past the y `unten` of its parent.
void passend(QLabel* label, int rechts, int unten);

// The width of a blank in the widget's font: the least room between two texts.
int leerraum(const QWidget* w);

// A label with its object name, caption and place, its text at the top left.
QLabel* label(QWidget* eltern, const QString& name, const QString& text, QRect lage);

// Fills the widget's background with white.
void weiss(QWidget* fenster);

// Centres a top-level window on its screen.
void zentrieren(QWidget* fenster);

// Brings an open window to the front, restored if it was minimised.
void nachVorn(QWidget* fenster);

} // namespace kolvara::ui
