// What the tests of the windows share: a fresh working folder per test, an
// answerer for message boxes, a catcher for the program's end, and mouse
// drags on the board.
#pragma once

// Mouse events go through the window system as a user's would: to the widget
// under the pointer, and to the pressed widget while a button is held.
#ifndef QTEST_QPA_MOUSE_HANDLING
#define QTEST_QPA_MOUSE_HANDLING
#endif

#include <chrono>
#include <functional>
#include <memory>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "game/kol.h"
#include "windows/kolwindow.h"

namespace kolvara::test {

// Makes a fresh empty folder the working folder; the old one comes back at the end.
class ArbeitsOrdner {
public:
    ArbeitsOrdner();
    ~ArbeitsOrdner();
    QString pfad() const { return dir_.path(); }

private:
    QString alt_;
    QTemporaryDir dir_;
};

// While it lives, answers every application-modal window: a message box gets
// its text recorded and its OK pressed; any other modal window is closed and
// recorded as "<modal>". So no test waits on a box; a test checks `texte`
// afterwards, which fails when an expected box never appeared.
class Meldungen : public QObject {
public:
    Meldungen();
    ~Meldungen() override;

    QStringList texte;
    // Runs while a box is open, before its OK is pressed.
    std::function<void(const QString&)> waehrend;

private:
    void pruefe();
    QTimer timer_;
};

// Thrown by ui::programmEnde while a ProgrammEnde lives.
struct Programmende {
    int code;
};

// Replaces ui::programmEnde: records the code and either returns (the window
// then goes on) or throws Programmende (for ends that must not return).
class ProgrammEnde {
public:
    explicit ProgrammEnde(bool werfen);
    ~ProgrammEnde();
    int aufrufe = 0;
    int code = -1;

private:
    std::function<void(int)> alt_;
};

// Writes record 1 of "KV.INI".
void einstellungen(int pc, int staerke = 0, int lernmodus = 0, int einzelzug = 0);
QByteArray leseDatei(const QString& name);
void schreibeDatei(const QString& name, const QByteArray& inhalt);

// Shows a main window, with a glide that does not pause and a timer that
// ticks only when the test calls Timer1_Timer.
void zeige(ui::KolWindow& w);

// A main window (or one of a subclass) shown as `zeige` shows it.
template <class Fenster = ui::KolWindow> std::unique_ptr<Fenster> zeigeFenster()
{
    ui::KolWindow::setGleitPause(std::chrono::microseconds(0));
    auto w = std::make_unique<Fenster>();
    zeige(*w);
    return w;
}

// The centre of a control in the board's coordinates.
QPoint mitte(const QWidget* control);

// Presses the left button on figure i, moves the pointer to `ziel` (board
// coordinates) and releases it there. `unterwegs` runs while the button is held.
void ziehe(ui::KolWindow& w, int figur, QPoint ziel, const std::function<void()>& unterwegs = {});
// Drags figure i onto the centre of place n.
void ziehe(ui::KolWindow& w, int figur, int platz);
// Presses and releases a mouse button on figure i.
void klicke(ui::KolWindow& w, int figur, Qt::MouseButton button);

// Figure standing on place n, or -1.
int figurAuf(const Kol& kol, int platz);

} // namespace kolvara::test
