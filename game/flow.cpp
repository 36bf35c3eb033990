// The game side of the main window's handlers: start-up, a new game, a drop,
// the right mouse button and the timer tick.
#include "game/kol.h"
#include "game/statistics.h"

namespace kolvara {

void Kol::Form_Load()
{
    init();
    random_.seed(secondsSinceMidnight());
    sperren(0);
}

// init must come first, as PC_ and the places in figurPlatz_ are read below. With PC_ 1 the
// computer's hens open, with PC_ 2 the computer plays both sides to the end within this call, and
// with PC_ 0 the board waits for the user's hens.
void Kol::Neu_Click()
{
    init();
    screen_.showLabel(Label::spr_msg, false);
    pcZug_ = 0;
    spielGezaehlt();

    for (int i = 0; i < 22; ++i) {
        figurLeft_[i] = static_cast<std::int16_t>(platzLeft(figurPlatz_[i]));
        figurTop_[i] = static_cast<std::int16_t>(platzTop(figurPlatz_[i]));
        screen_.placeFigure(i, figurLeft_[i], figurTop_[i]);
        figurSichtbar_[i] = true;
        screen_.showFigure(i, true);
        figurDragMode_[i] = 1;
        screen_.setDragMode(i, 1);
    }

    if (PC_ == 1) {
        berechneHennen();
        endecheck(codeHenne);
    } else if (PC_ == 2) {
        for (;;) {
            berechneHennen();
            if (fuchs_null_)
                break;
            if (endecheck(codeHenne))
                break;
            berechneFuchs();
            if (endecheck(codeFuchs))
                break;
        }
    }
}

// Index is the place dropped on, split into column and row: 23 gives column 23 % 7 = 2 and row 23
// / 7 = 3.
void Kol::platz_DragDrop(std::int16_t Index, std::int16_t figurIndex)
{
    if (figurIndex < 0 || figurIndex > 21 || Index < 0 || Index > 48)
        return;
    // A drag begun before the figures were locked makes no move.
    if (figurDragMode_[figurIndex] == 0)
        return;
    const std::int16_t p = figurPlatz_[figurIndex];
    vonX_ = static_cast<std::int16_t>(p % 7);
    vonY_ = static_cast<std::int16_t>(p / 7);
    nachX_ = static_cast<std::int16_t>(Index % 7);
    nachY_ = static_cast<std::int16_t>(Index / 7);
    if (!korrekterZug(vonX_, vonY_, nachX_, nachY_))
        return;
    zug(true);
    // After the move the target cell holds the code of the figure that moved, which tells
    // endecheck whose turn it was.
    const bool e = endecheck(ps_[nachX_][nachY_]);
    // The reply is only noted here and played by Timer1_Timer. While the user's fox is in a jump
    // chain no reply is noted, and figur_MouseDown passes the turn on when the user ends the
    // chain.
    if (!e && Einzelzug_ == 0) {
        if (PC_ == 1 && !sprungAktiv_)
            pcZug_ = 1;
        else if (PC_ == 0)
            pcZug_ = 2;
    }
}

void Kol::figur_MouseDown(int button)
{
    if (button == 2 && sprungAktiv_) {
        sprungAktiv_ = false;
        screen_.showLabel(Label::spr_msg, false);
        pcZug_ = 1;
    }
}

void Kol::spielGezaehlt()
{
    aendereStatistik(zaehleStart);
}

// Plays the noted reply, 1 for the hens and 2 for the fox. The request is cleared before the
// search, so each one is played once, and it is dropped if the game has a result by then.
void Kol::Timer1_Timer()
{
    if (pcZug_ == 1) {
        pcZug_ = 0;
        if (ergebnis_ != 0)
            return;
        berechneHennen();
        if (!fuchs_null_)
            endecheck(codeHenne);
    } else if (pcZug_ == 2) {
        pcZug_ = 0;
        if (ergebnis_ != 0)
            return;
        berechneFuchs();
        endecheck(codeFuchs);
    }
}

} // namespace kolvara
