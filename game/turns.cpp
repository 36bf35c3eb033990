// The computer's turns on the live board.
#include "game/kol.h"

namespace kolvara {

void Kol::berechneFuchs()
{
    const LernZug lernZug(*this);
    screen.showLabel(Label::f_zug, true);
    nachX = 0;
    nachY = 0;
    // The copy changes as every move changes ps.
    Brett feld = ps;
    for (const Zug& z : fuchs_.berechneFuchs(false, feld)) {
        vonX = z.vonX;
        vonY = z.vonY;
        nachX = z.nachX;
        nachY = z.nachY;
        zug(true);
        screen.showLabel(Label::f_zug, false);
    }
}

} // namespace kolvara
