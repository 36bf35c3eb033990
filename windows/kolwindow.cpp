/*
 * Connects the game object kol_ with the widgets in both directions. User actions and timer ticks
 * enter through slots, nearly all of which pass a lambda to runHandler; the game answers through
 * the Screen methods, which update spielfeld_ and often call keepAlive so that the change becomes
 * visible while the handler still works. laufend_ counts the handlers in progress, and hold_ keeps
 * back input that arrives during such a repaint until the outermost handler has returned.
 */
#include "windows/kolwindow.h"

#include <thread>

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScopeGuard>

#include "results/results.h"
#include "ui/ui.h"
#include "windows/einst.h"
#include "windows/infowin.h"

namespace kolvara::ui {

// kol_ takes a reference to random_, which is therefore declared before it. It also gets this
// window as its Screen while spielfeld_ is still null, so the constructor of Kol must not call a
// Screen method that draws.
KolWindow::KolWindow()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      kol_(*this, random_)
{
    setObjectName(QStringLiteral("kol"));
    setWindowTitle(QStringLiteral("Kolvara"));
    setWindowIcon(QIcon(fuchsBild()));

    // The board keeps its place and size whatever size the window takes.
    auto* flaeche = new QWidget(this);
    weiss(flaeche);
    spielfeld_ = new Spielfeld(flaeche);
    setCentralWidget(flaeche);
    baueMenue();
    // The height is that of the menu bar plus the whole playing field, whose own height already
    // includes the status bar.
    resize(Spielfeld::breite, menuBar()->sizeHint().height() + Spielfeld::hoehe);

    // Brings the widgets to the state that kol_ already holds; later changes arrive through the
    // Screen methods.
    for (int i = 0; i < 22; ++i) {
        spielfeld_->placeFigure(i, kol_.figurLeft()[i], kol_.figurTop()[i]);
        spielfeld_->showFigure(i, kol_.figurSichtbar()[i]);
        spielfeld_->figur(i)->setDragMode(kol_.figurDragMode()[i]);
    }
    connect(spielfeld_, &Spielfeld::platzDragDrop, this, &KolWindow::platz_DragDrop);
    connect(spielfeld_, &Spielfeld::figurMouseDown, this, &KolWindow::figur_MouseDown);

    // Uses handler directly: the window is not visible yet, so keepAlive does nothing and no input
    // can be held that would need releasing. Timer1_ is created after the load, so no tick can
    // come in between.
    handler([this] { kol_.Form_Load(); });

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setInterval(500);
    connect(Timer1_, &QTimer::timeout, this, &KolWindow::Timer1_Timer);
    Timer1_->start();
}

KolWindow::~KolWindow() = default;

void KolWindow::baueMenue()
{
    QMenuBar* leiste = menuBar();
    // The menu parameter is generic because entries go both into a QMenu and, for "Einstellungen",
    // straight into the menu bar.
    auto eintrag = [this](auto* menue, const char* name, const QString& text, void (KolWindow::*slot)()) {
        QAction* a = menue->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };

    QMenu* spiel = leiste->addMenu(QStringLiteral("Spiel"));
    spiel->setObjectName(QStringLiteral("spiel"));
    eintrag(spiel, "start", QStringLiteral("Start"), &KolWindow::start_Click);
    eintrag(spiel, "Neu", QStringLiteral("Neu"), &KolWindow::Neu_Click);
    eintrag(spiel, "Beenden", QStringLiteral("Beenden"), &KolWindow::Beenden_Click);

    eintrag(leiste, "Einstellungen", QStringLiteral("Einstellungen"), &KolWindow::Einstellungen_Click);

    QMenu* erg = leiste->addMenu(QStringLiteral("Ergebnisse"));
    erg->setObjectName(QStringLiteral("erg"));
    eintrag(erg, "Stt", QStringLiteral("Statistik"), &KolWindow::Stt_Click);
    eintrag(erg, "highfu", QStringLiteral("Highscore Fuchs"), &KolWindow::highfu_Click);
    eintrag(erg, "highhe", QStringLiteral("Highscore Hennen"), &KolWindow::highhe_Click);

    QMenu* hilfe = leiste->addMenu(QStringLiteral("Hilfe"));
    hilfe->setObjectName(QStringLiteral("hilfe"));
    connect(hilfe, &QMenu::aboutToShow, this, &KolWindow::hilfe_Click);
    QAction* help = eintrag(hilfe, "help", QStringLiteral("Hilfe"), &KolWindow::help_Click);
    help->setProperty("HelpContextID", 1);
    eintrag(hilfe, "info", QStringLiteral("Info"), &KolWindow::info_Click);
}

template <class F> void KolWindow::handler(F&& f)
{
    // The destructor lowers the count again even if an exception leaves ausfuehren; a count that
    // stayed up would block the timer and the release of held input for good.
    struct Laeuft {
        int& n;
        explicit Laeuft(int& z) : n(z) { ++n; }
        ~Laeuft() { --n; }
    } laeuft(laufend_);
    ausfuehren(std::forward<F>(f));
}

template <class F> void KolWindow::runHandler(F f)
{
    if (hold_.active()) {
        // The lambda keeps its own copy of f, since the caller has long returned when the call is
        // finally made.
        hold_.later([this, f] { runHandler(f); });
        return;
    }
    // Runs after handler has lowered the count. For a handler started from another's message box
    // the count goes from 1 to 2 and back to 1, so nothing is released; only when the outer one
    // brings it to 0 is the held input handed on.
    const auto freigabe = qScopeGuard([this] {
        if (laufend_ == 0)
            hold_.release();
    });
    handler(f);
}

// Does nothing outside a handler, because runHandler is what releases held input: input held with
// no handler running would be left waiting.
void KolWindow::keepAlive()
{
    // A message box keeps the windows alive by itself.
    if (laufend_ == 0 || !isVisible() || QApplication::activeModalWidget())
        return;
    hold_.processEvents();
}

// ---- Handlers --------------------------------------------------------------

void KolWindow::Neu_Click()
{
    runHandler([this] { kol_.Neu_Click(); });
}

void KolWindow::start_Click()
{
    runHandler([this] { kol_.start_Click(); });
}

void KolWindow::platz_DragDrop(int Index, int figurIndex)
{
    runHandler([this, Index, figurIndex] {
        // Places run from 0 to 48 and figures from 0 to 21, so the narrowing loses nothing.
        kol_.platz_DragDrop(static_cast<std::int16_t>(Index), static_cast<std::int16_t>(figurIndex));
    });
}

void KolWindow::figur_MouseDown(int button)
{
    runHandler([this, button] { kol_.figur_MouseDown(button); });
}

void KolWindow::Timer1_Timer()
{
    // A tick inside another handler (in its message box or while it lets the
    // window repaint) or during a drag waits: the move that is due is made by
    // a later tick.
    if (laufend_ > 0 || spielfeld_->gezogen() >= 0 || QApplication::activeModalWidget())
        return;
    // Stopped while the handler runs, so a long move gathers no ticks; the restart leaves a full
    // 500 ms before the next one.
    Timer1_->stop();
    runHandler([this] { kol_.Timer1_Timer(); });
    Timer1_->start();
}

void KolWindow::Beenden_Click()
{
    programmEnde(0);
}

void KolWindow::Einstellungen_Click()
{
    runHandler([this] {
        // The pointer turns null once the window is deleted. Until then a second click brings the
        // existing window to the front instead of making another.
        if (einst_) {
            nachVorn(einst_);
            return;
        }
        einst_ = new Einst(kol_, this);
        zentrieren(einst_);
        einst_->show();
    });
}

void KolWindow::Stt_Click()
{
    runHandler([] { zeigeStatistik(); });
}

void KolWindow::highfu_Click()
{
    runHandler([this] { zeigeHighscore(Liste::highf, kol_); });
}

void KolWindow::highhe_Click()
{
    runHandler([this] { zeigeHighscore(Liste::highh, kol_); });
}

void KolWindow::help_Click()
{
    runHandler([this] {
        CommonDialog1_.HelpFile = QStringLiteral("KVhelp.hlp");
        CommonDialog1_.HelpCommand = HilfeSteuerung::cdlHelpContext;
        CommonDialog1_.HelpContext = 1;
        CommonDialog1_.ShowHelp(this);
    });
}

void KolWindow::hilfe_Click()
{
    // The menu title "Hilfe": choosing it opens its menu and does nothing else.
}

void KolWindow::info_Click()
{
    runHandler([this] {
        if (info_) {
            nachVorn(info_);
            return;
        }
        info_ = new info_win(this);
        zentrieren(info_);
        info_->show();
    });
}

// ---- Screen ----------------------------------------------------------------

void KolWindow::placeFigure(int i, int left, int top)
{
    // Neither this nor showFigure calls keepAlive, so the change appears with a later repaint.
    spielfeld_->placeFigure(i, left, top);
}

void KolWindow::glideFigure(int i, int left, int top)
{
    spielfeld_->glideFigure(i, left, top);
    // With the default pause of 2500 microseconds, the 100 steps of a glide take at least a
    // quarter of a second. A hidden window does not wait.
    if (glidePause_.count() > 0 && isVisible())
        std::this_thread::sleep_for(glidePause_);
    keepAlive();
}

void KolWindow::showFigure(int i, bool visible)
{
    spielfeld_->showFigure(i, visible);
}

void KolWindow::setDragMode(int i, int mode)
{
    spielfeld_->figur(i)->setDragMode(mode);
}

void KolWindow::showLabel(Label label, bool visible)
{
    spielfeld_->showLabel(label, visible);
    keepAlive();
}

void KolWindow::setPanel(int panel, const std::string& text)
{
    spielfeld_->setPanel(panel, QString::fromStdString(text));
    keepAlive();
}

void KolWindow::message(const std::string& text)
{
    meldung(this, QString::fromStdString(text));
    keepAlive(); // repaints what the box covered
}

void KolWindow::showHighscore(Liste liste)
{
    zeigeHighscore(liste, kol_);
    keepAlive();
}

// ---- Window ----------------------------------------------------------------

void KolWindow::showEvent(QShowEvent* event)
{
    // Show events also come when a minimised window is restored; the flag limits centring to the
    // first, so the user's own placement is kept.
    if (!gezeigt_) {
        gezeigt_ = true;
        zentrieren(this);
    }
    QMainWindow::showEvent(event);
}

void KolWindow::closeEvent(QCloseEvent* event)
{
    // The program has no handler of its own here: it ends, saving nothing,
    // also during a game that a handler is still playing.
    programmEnde(0);
    // An ignored close event leaves the window open; ending the program is up to programmEnde.
    event->ignore();
}

} // namespace kolvara::ui
