// The computer's turns on the live board: the fox's, and the hens' with the
// must-jump rule before their search.
#include "game/kol.h"

namespace kolvara {

void Kol::zugfelder(const Zug& z)
{
    vonX = z.vonX;
    vonY = z.vonY;
    nachX = z.nachX;
    nachY = z.nachY;
}

void Kol::berechneFuchs()
{
    const LernZug lernZug(*this);
    screen.showLabel(Label::f_zug, true);
    nachX = 0;
    nachY = 0;
    // The copy changes as every move changes ps.
    Brett feld = ps;
    for (const Zug& z : fuchs_.berechneFuchs(false, feld)) {
        zugfelder(z);
        zug(true);
        screen.showLabel(Label::f_zug, false);
    }
}

void Kol::berechneHennen()
{
    const LernZug lernZug(*this);
    screen.showLabel(Label::h_zug, true);

    // The must-jump rule runs first.
    if (zugnummer >= 2 && Einzelzug == 0) {
        if (sits[static_cast<std::size_t>(zugnummer - 1)].sprung == 1)
            fuchsEinsetzen();
        else
            sitsTopsfig();
        if (fuchs_null) {
            screen.showLabel(Label::h_zug, false);
            return;
        }
    }

    const Zug z = hennen_.berechneHennen(ps);
    zugfelder(z);
    if (z != Zug{})
        zug(true);

    screen.showLabel(Label::h_zug, false);
}

void Kol::fuchsEinsetzen()
{
    const auto z = sprungpflicht_.fuchsEinsetzen(ps, sits[static_cast<std::size_t>(zugnummer - 1)].pos);
    if (!z)
        return;
    zugfelder(*z);
    screen.message("Der ausgeschlossene Fuchs wird wieder eingesetzt");
    zug(false);
}

void Kol::sitsTopsfig()
{
    const auto v = sprungpflicht_.sitsTopsfig(ps, sits[static_cast<std::size_t>(zugnummer - 2)].pos,
                                              sits[static_cast<std::size_t>(zugnummer - 1)].pos);
    if (!v)
        return;
    zugfelder(v->zug);
    screen.message("Der Fuchs hätte springen können. Bis zum nächsten Sprung wird er vom Feld genommen.");
    if (!v->einFuchs) {
        zug(false);
    } else {
        fuchs_null = true;
        endecheck(codeFuchs);
    }
}

} // namespace kolvara
