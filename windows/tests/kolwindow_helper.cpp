/*
 * Prepares a quiet main window for a test and plays the user's mouse on it, aiming at points taken
 * from the current geometry of figures and places.
 */
#include "windows/tests/kolwindow_helper.h"

#include <chrono>

#include "game/settings.h"

namespace kolvara::test {

void einstellungen(int pc, int staerke, int lernmodus, int einzelzug)
{
    schreibeEinstellungen({static_cast<std::int16_t>(pc), static_cast<std::int16_t>(staerke),
                           static_cast<std::int16_t>(lernmodus), static_cast<std::int16_t>(einzelzug)});
}

void zeige(ui::KolWindow& w)
{
    ui::KolWindow::setGlidePause(std::chrono::microseconds(0));
    w.Timer1()->stop();
    // setInterval leaves a stopped timer stopped; should a handler start it again, the next tick
    // is a day away.
    w.Timer1()->setInterval(std::chrono::hours(24));
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        qWarning("main window not exposed");
}

QPoint mitte(const QWidget* control)
{
    // geometry() is relative to the parent, so only a direct child of the board yields board
    // coordinates.
    return control->geometry().center();
}

void ziehe(ui::KolWindow& w, int figur, QPoint ziel, const std::function<void()>& unterwegs)
{
    ui::Spielfeld* feld = w.spielfeld();
    QWidget* f = feld->figur(figur);
    const QPoint start = mitte(f);
    // Sent to the board, the press reaches whatever control covers this point, which need not be
    // the figure.
    QTest::mousePress(feld, Qt::LeftButton, {}, start);
    QTest::mouseMove(feld, (start + ziel) / 2);
    QTest::mouseMove(feld, ziel);
    if (unterwegs)
        unterwegs();
    QTest::mouseRelease(feld, Qt::LeftButton, {}, ziel);
}

void ziehe(ui::KolWindow& w, int figur, int platz)
{
    ziehe(w, figur, mitte(w.spielfeld()->platz(platz)));
}

void klicke(ui::KolWindow& w, int figur, Qt::MouseButton button)
{
    ui::Spielfeld* feld = w.spielfeld();
    const QPoint wo = mitte(feld->figur(figur));
    QTest::mousePress(feld, button, {}, wo);
    QTest::mouseRelease(feld, button, {}, wo);
}

} // namespace kolvara::test
