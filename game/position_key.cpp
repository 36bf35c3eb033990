/*
 * Packs a board into an 11-byte key, seven hen columns and then two fox slots, and derives the
 * mirror key from such a key alone.
 */
#include "game/position_key.h"

namespace kolvara {

Schluessel schluessel(const Brett& feld)
{
    Schluessel k{};
    for (int x = 0; x < 7; ++x) {
        int m = 0;
        for (int y = 0; y < 7; ++y)
            if (feld[x][y] == codeHenne)
                m |= 1 << y;
        // Hens on rows 0 and 2 give 64 + 1 + 4 = 69.
        k[x] = static_cast<std::uint8_t>(64 + m);
    }
    for (int i = 7; i < 11; ++i)
        k[i] = 64;
    int slot = 7;
    for (int x = 0; x < 7 && slot < 11; ++x)
        for (int y = 0; y < 7 && slot < 11; ++y)
            if (feld[x][y] == codeFuchs) {
                k[slot] = static_cast<std::uint8_t>(64 + x);
                k[slot + 1] = static_cast<std::uint8_t>(64 + y);
                slot += 2;
            }
    return k;
}

// Applied twice, this gives the first key back.
Schluessel spiegel(const Schluessel& k)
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

} // namespace kolvara
