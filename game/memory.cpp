// The learning memory as the game uses it: the lookup of a position's credit
// and the store of a finished game into the file of the current strength.
#include "game/kol.h"
#include "game/position_key.h"

namespace kolvara {

Kol::LernZug::LernZug(Kol& kol) : kol_(kol)
{
    kol_.kv2_.zugBeginn();
    kol_.kv3_.zugBeginn();
}

Kol::LernZug::~LernZug()
{
    kol_.kv2_.zugEnde();
    kol_.kv3_.zugEnde();
}

std::int16_t Kol::erinnern(const Brett& Feld, std::int16_t figur)
{
    const Schluessel k = schluessel(Feld);
    std::int16_t c = 0;
    if (Staerke_ >= 1) {
        const Schluessel m = spiegel(k);
        const auto satz = lernSuche_ ? lernSuche_(lernDatei().name(), k, m) : lernDatei().suche(k, m);
        if (satz)
            c = figur == codeHenne ? satz->wertH : satz->wertF;
    }
    for (int j = 1; j <= 6; ++j)
        if (zugnummer_ >= j && sits_[static_cast<std::size_t>(zugnummer_ - j)].pos == k)
            c = -500;
    return c;
}

void Kol::speichern()
{
    neueZuege_ = lernDatei().merge(sits_.data(), zugnummer_);
}

LernDatei& Kol::lernDatei()
{
    return Staerke_ == 1 ? kv2_ : kv3_;
}

} // namespace kolvara
