// The main window `kol`: the board with its figures, the menu, the status bar
// and the timer. It owns the game and shows it; its handlers run the game's
// flow and report a failed file operation before the program ends.
#pragma once

#include <chrono>

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include "game/kol.h"
#include "ui/ui.h"
#include "windows/einst.h"
#include "windows/help.h"
#include "windows/infowin.h"
#include "windows/inputhold.h"
#include "windows/spielfeld.h"

namespace kolvara::ui {

class KolWindow : public QMainWindow, public Screen {
    Q_OBJECT
public:
    KolWindow();
    ~KolWindow() override;

    Kol& kol() { return kol_; }
    Spielfeld* spielfeld() const { return spielfeld_; }
    QTimer* Timer1() const { return Timer1_; }
    HilfeSteuerung& CommonDialog1() { return CommonDialog1_; }
    // The secondary windows of this window while they are open.
    Einst* einst() const { return einst_; }
    info_win* info() const { return info_; }

    // The pause after each of a glide's 100 steps.
    static void setGlidePause(std::chrono::microseconds pause) { glidePause_ = pause; }

    // Screen
    void placeFigure(int i, int left, int top) override;
    void glideFigure(int i, int left, int top) override;
    void showFigure(int i, bool visible) override;
    void setDragMode(int i, int mode) override;
    void showLabel(Label label, bool visible) override;
    void setPanel(int panel, const std::string& text) override;
    void message(const std::string& text) override;
    void showHighscore(Liste liste) override;

public slots:
    void Neu_Click();
    void start_Click();
    void Beenden_Click();
    void Einstellungen_Click();
    void Stt_Click();
    void highfu_Click();
    void highhe_Click();
    void help_Click();
    void hilfe_Click();
    void info_Click();
    void platz_DragDrop(int Index, int figurIndex);
    void figur_MouseDown(int button);
    void Timer1_Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs one handler: marks it as running and reports a file error or
    // memory running out.
    template <class F> void handler(F&& f);
    // Runs a handler through `handler`. One called while the window repaints
    // itself inside another comes after that one, like the user's input, which
    // is handed on when the outermost handler has returned.
    template <class F> void runHandler(F f);
    // Inside a handler: repaints what changed and answers the window system.
    void keepAlive();
    void baueMenue();

    StdRandom random_;
    Kol kol_;
    Spielfeld* spielfeld_ = nullptr;
    QTimer* Timer1_ = nullptr;
    HilfeSteuerung CommonDialog1_;
    QPointer<Einst> einst_;
    QPointer<info_win> info_;
    int laufend_ = 0; // handlers running (one inside another's message box)
    InputHold hold_{this};
    bool gezeigt_ = false;

    static inline std::chrono::microseconds glidePause_{2500};
};

} // namespace kolvara::ui
