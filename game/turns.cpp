// The computer's turns on the live board: the fox's, and the hens' with the
// must-jump rule before their search.
#include "game/kol.h"

namespace kolvara {

void Kol::zugfelder(const Zug& z)
{
    vonX_ = z.vonX;
    vonY_ = z.vonY;
    nachX_ = z.nachX;
    nachY_ = z.nachY;
}

void Kol::berechneFuchs()
{
    const LernZug lernZug(*this);
    screen_.showLabel(Label::f_zug, true);
    nachX_ = 0;
    nachY_ = 0;
    // The fox plays on a copy of ps, which its moves change as zug changes ps.
    Brett feld = ps_;
    for (const Zug& z : fuchs_.berechneFuchs(false, feld)) {
        zugfelder(z);
        zug(true);
        screen_.showLabel(Label::f_zug, false);
    }
}

void Kol::berechneHennen()
{
    const LernZug lernZug(*this);
    screen_.showLabel(Label::h_zug, true);

    // The must-jump rule runs first.
    if (zugnummer_ >= 2 && Einzelzug_ == 0) {
        if (sits_[static_cast<std::size_t>(zugnummer_ - 1)].sprung == 1)
            fuchsEinsetzen();
        else
            sitsTopsfig();
        if (fuchs_null_) {
            screen_.showLabel(Label::h_zug, false);
            return;
        }
    }

    const Zug z = hennen_.berechneHennen(ps_);
    zugfelder(z);
    if (z != Zug{})
        zug(true);

    screen_.showLabel(Label::h_zug, false);
}

void Kol::fuchsEinsetzen()
{
    const auto z = sprungpflicht_.fuchsEinsetzen(ps_, sits_[static_cast<std::size_t>(zugnummer_ - 1)].pos);
    if (!z)
        return;
    zugfelder(*z);
    screen_.message("Der ausgeschlossene Fuchs wird wieder eingesetzt");
    zug(false);
}

void Kol::sitsTopsfig()
{
    const auto v = sprungpflicht_.sitsTopsfig(ps_, sits_[static_cast<std::size_t>(zugnummer_ - 2)].pos,
                                              sits_[static_cast<std::size_t>(zugnummer_ - 1)].pos);
    if (!v)
        return;
    zugfelder(v->zug);
    screen_.message("Der Fuchs hätte springen können. Bis zum nächsten Sprung wird er vom Feld genommen.");
    if (!v->einFuchs) {
        zug(false);
    } else {
        fuchs_null_ = true;
        endecheck(codeFuchs);
    }
}

} // namespace kolvara
