// The game side of the main window's handlers: start-up, a new game, a drop,
// the right mouse button and the timer tick.
#include "game/kol.h"
#include "game/statistics.h"

namespace kolvara {

void Kol::Form_Load()
{
    init();
    random.seed(secondsSinceMidnight());
    sperren(0);
}

void Kol::Neu_Click()
{
    init();
    screen.showLabel(Label::spr_msg, false);
    pcZug = 0;
    spielGezaehlt();

    for (int i = 0; i < 22; ++i) {
        figurLeft[i] = static_cast<std::int16_t>(platzLeft(figurPlatz[i]));
        figurTop[i] = static_cast<std::int16_t>(platzTop(figurPlatz[i]));
        screen.placeFigure(i, figurLeft[i], figurTop[i]);
        figurSichtbar[i] = true;
        screen.showFigure(i, true);
        figurDragMode[i] = 1;
        screen.setDragMode(i, 1);
    }

    if (PC == 1) {
        berechneHennen();
        endecheck(codeHenne);
    } else if (PC == 2) {
        for (;;) {
            berechneHennen();
            if (fuchs_null)
                break;
            if (endecheck(codeHenne))
                break;
            berechneFuchs();
            if (endecheck(codeFuchs))
                break;
        }
    }
}

void Kol::platz_DragDrop(std::int16_t Index, std::int16_t figurIndex)
{
    if (figurIndex < 0 || figurIndex > 21 || Index < 0 || Index > 48)
        return;
    // A drag begun before the figures were locked makes no move.
    if (figurDragMode[figurIndex] == 0)
        return;
    const std::int16_t p = figurPlatz[figurIndex];
    vonX = static_cast<std::int16_t>(p % 7);
    vonY = static_cast<std::int16_t>(p / 7);
    nachX = static_cast<std::int16_t>(Index % 7);
    nachY = static_cast<std::int16_t>(Index / 7);
    if (!korrekterZug(vonX, vonY, nachX, nachY))
        return;
    zug(true);
    const bool e = endecheck(ps[nachX][nachY]);
    if (!e && Einzelzug == 0) {
        if (PC == 1 && !sprungAktiv)
            pcZug = 1;
        else if (PC == 0)
            pcZug = 2;
    }
}

void Kol::figur_MouseDown(int button)
{
    if (button == 2 && sprungAktiv) {
        sprungAktiv = false;
        screen.showLabel(Label::spr_msg, false);
        pcZug = 1;
    }
}

void Kol::spielGezaehlt()
{
    aendereStatistik(zaehleStart);
}

void Kol::Timer1_Timer()
{
    if (pcZug == 1) {
        pcZug = 0;
        if (ergebnis != 0)
            return;
        berechneHennen();
        if (!fuchs_null)
            endecheck(codeHenne);
    } else if (pcZug == 2) {
        pcZug = 0;
        if (ergebnis != 0)
            return;
        berechneFuchs();
        endecheck(codeFuchs);
    }
}

} // namespace kolvara
