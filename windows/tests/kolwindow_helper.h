// What the tests of the main window and its dialogs share besides the helpers
// of every Qt test: the settings file, a main window shown for a test, and
// mouse drags on the board.
#pragma once

// Mouse events go through the window system as a user's would: to the widget
// under the pointer, and to the pressed widget while a button is held.
#ifndef QTEST_QPA_MOUSE_HANDLING
#define QTEST_QPA_MOUSE_HANDLING
#endif

#include <chrono>
#include <functional>
#include <memory>

#include <QPoint>
#include <QtTest>

#include "game/kol.h"
#include "game/tests/test_access.h"
#include "ui/tests/test_helper.h"
#include "windows/kolwindow.h"

namespace kolvara::test {

// The door into the core, for setting up what a test needs.
using intern = KolTestAccess;

// Writes record 1 of "KV.INI".
void einstellungen(int pc, int staerke = 0, int lernmodus = 0, int einzelzug = 0);

// Shows a main window, with a glide that does not pause and a timer that
// ticks only when the test calls Timer1_Timer.
void zeige(ui::KolWindow& w);

// A main window (or one of a subclass) shown as `zeige` shows it.
template <class Fenster = ui::KolWindow> std::unique_ptr<Fenster> zeigeFenster()
{
    ui::KolWindow::setGlidePause(std::chrono::microseconds(0));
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

} // namespace kolvara::test
