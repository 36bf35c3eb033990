// The game record: recording a position and crediting the records.
#include "game/kol.h"
#include "game/position_key.h"

#include <cstdlib>

namespace kolvara {

void Kol::pstoSits()
{
    Situation& s = sits_[static_cast<std::size_t>(zugnummer_)];
    s.pos = schluessel(ps_);
    s.wertF = 0;
    s.wertH = 0;
    // The flag comes from the last move's coordinates, so they must still belong to the move that
    // led to this position.
    s.sprung = (std::abs(vonX_ - nachX_) == 2 || std::abs(vonY_ - nachY_) == 2) ? 1 : 0;
    ++zugnummer_;
}

void Kol::sanktion(int H, int F, int q)
{
    auto gib = [&](int r) {
        Situation& s = sits_[static_cast<std::size_t>(r)];
        s.wertF = static_cast<std::int16_t>(s.wertF + F);
        s.wertH = static_cast<std::int16_t>(s.wertH + H);
    };
    if (q == 1) {
        for (int r = 0; r < zugnummer_; ++r)
            gib(r);
    } else {
        // The last five records at most, never record 0: with zugnummer_ = 8 records 7 to 3, with
        // 3 records 2 and 1.
        for (int r = zugnummer_ - 1; r >= zugnummer_ - 5 && r >= 1; --r)
            gib(r);
    }
}

} // namespace kolvara
