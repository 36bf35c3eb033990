/*
 * Builds the surroundings a window test runs in and plays the user there. The guard objects act on
 * state the whole process shares: the working folder, the open modal windows and
 * `ui::programmEnde`. ArbeitsOrdner and ProgrammEnde put the old value back when they are
 * destroyed, so they must live as long as the code that relies on them. Files are opened by the
 * name given, so relative names land in the folder an ArbeitsOrdner has set. The mouse helpers aim
 * at a control's centre in board coordinates and send their events to the board.
 */
#include "test_helper.h"

#include <chrono>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include "game/settings.h"
#include "windows/ui.h"

namespace kolvara::test {

ArbeitsOrdner::ArbeitsOrdner() : alt_(QDir::currentPath())
{
    QDir::setCurrent(dir_.path());
}

ArbeitsOrdner::~ArbeitsOrdner()
{
    // Runs before the member `dir_` is destroyed, so the process has already left the temporary
    // folder when QTemporaryDir removes it.
    QDir::setCurrent(alt_);
}

Meldungen::Meldungen()
{
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &Meldungen::pruefe);
    timer_.start();
}

Meldungen::~Meldungen() = default;

void Meldungen::pruefe()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    timer_.stop(); // `waehrend` may run handlers that open boxes of their own
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        texte << box->text();
        if (waehrend)
            waehrend(box->text());
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->close();
    } else {
        texte << QStringLiteral("<modal>");
        modal->close();
    }
    timer_.start();
}

ProgrammEnde::ProgrammEnde(bool werfen) : alt_(ui::programmEnde)
{
    ui::programmEnde = [this, werfen](int c) {
        // Both fields are set before the throw, so they hold the result whichever way the end
        // goes. The lambda keeps `this` and must not be called after this object is gone.
        ++aufrufe;
        code = c;
        if (werfen)
            throw Programmende{c};
    };
}

ProgrammEnde::~ProgrammEnde()
{
    ui::programmEnde = alt_;
}

void einstellungen(int pc, int staerke, int lernmodus, int einzelzug)
{
    schreibeEinstellungen({static_cast<std::int16_t>(pc), static_cast<std::int16_t>(staerke),
                           static_cast<std::int16_t>(lernmodus), static_cast<std::int16_t>(einzelzug)});
}

QByteArray leseDatei(const QString& name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void schreibeDatei(const QString& name, const QByteArray& inhalt)
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(inhalt), inhalt.size());
}

void zeige(ui::KolWindow& w)
{
    ui::KolWindow::setGleitPause(std::chrono::microseconds(0));
    w.Timer1()->stop();
    // Stopping alone would leave the short interval for a later start; with 24 hours, a restarted
    // timer does not fire within a test.
    w.Timer1()->setInterval(std::chrono::hours(24));
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        qWarning("main window not exposed");
}

QPoint mitte(const QWidget* control)
{
    return control->geometry().center();
}

void ziehe(ui::KolWindow& w, int figur, QPoint ziel, const std::function<void()>& unterwegs)
{
    ui::Brett* brett = w.brett();
    QWidget* f = brett->figur(figur);
    const QPoint start = mitte(f);
    QTest::mousePress(brett, Qt::LeftButton, {}, start);
    QTest::mouseMove(brett, (start + ziel) / 2);
    QTest::mouseMove(brett, ziel);
    if (unterwegs)
        unterwegs();
    QTest::mouseRelease(brett, Qt::LeftButton, {}, ziel);
}

void ziehe(ui::KolWindow& w, int figur, int platz)
{
    ziehe(w, figur, mitte(w.brett()->platz(platz)));
}

void klicke(ui::KolWindow& w, int figur, Qt::MouseButton button)
{
    ui::Brett* brett = w.brett();
    const QPoint wo = mitte(brett->figur(figur));
    QTest::mousePress(brett, button, {}, wo);
    QTest::mouseRelease(brett, button, {}, wo);
}

int figurAuf(const Kol& kol, int platz)
{
    for (int i = 0; i < 22; ++i)
        if (kol.figurPlatz[i] == platz)
            return i;
    return -1;
}

} // namespace kolvara::test
