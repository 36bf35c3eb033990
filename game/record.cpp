// The game record and the position key.
#include "game/kol.h"

#include <cstdlib>

namespace kolvara {

Schluessel Kol::schluessel(const Brett& feld)
{
    Schluessel k{};
    for (int x = 0; x < 7; ++x) {
        int m = 0;
        for (int y = 0; y < 7; ++y)
            if (feld[x][y] == 2)
                m |= 1 << y;
        k[x] = static_cast<std::uint8_t>(64 + m);
    }
    // Foxes in scan order: column by column, row by row within a column.
    // A missing fox leaves its two characters at 64.
    for (int i = 7; i < 11; ++i)
        k[i] = 64;
    int slot = 7;
    for (int x = 0; x < 7 && slot < 11; ++x)
        for (int y = 0; y < 7 && slot < 11; ++y)
            if (feld[x][y] == 3) {
                k[slot] = static_cast<std::uint8_t>(64 + x);
                k[slot + 1] = static_cast<std::uint8_t>(64 + y);
                slot += 2;
            }
    return k;
}

Schluessel Kol::spiegel(const Schluessel& k)
{
    Schluessel m{};
    for (int c = 0; c < 7; ++c)
        m[c] = k[6 - c];
    m[7] = k[9];
    m[8] = k[10];
    m[9] = k[7];
    m[10] = k[8];
    return m;
}

void Kol::pstoSits()
{
    Situation& s = sits[static_cast<std::size_t>(zugnummer)];
    s.pos = schluessel(ps);
    s.wertF = 0;
    s.wertH = 0;
    s.sprung = (std::abs(vonX - nachX) == 2 || std::abs(vonY - nachY) == 2) ? 1 : 0;
    ++zugnummer;
}

void Kol::sanktion(int H, int F, int q)
{
    auto gib = [&](int r) {
        Situation& s = sits[static_cast<std::size_t>(r)];
        s.wertF = static_cast<std::int16_t>(s.wertF + F);
        s.wertH = static_cast<std::int16_t>(s.wertH + H);
    };
    if (q == 1) {
        for (int r = 0; r < zugnummer; ++r)
            gib(r);
    } else {
        for (int r = zugnummer - 1; r >= zugnummer - 5 && r >= 1; --r)
            gib(r);
    }
}

} // namespace kolvara
