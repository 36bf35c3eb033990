// Types shared by the whole game core.
#pragma once

#include <array>
#include <cstdint>

namespace kolvara {

// A board: [x][y], x the column 0..6 from the left, y the row 0..6 from the top;
// index 7 exists in both directions and is never used. A cell holds 0 when it
// is no place of the board, else one of the cell codes.
using Brett = std::array<std::array<std::int16_t, 8>, 8>;

inline constexpr std::uint8_t codeLeer = 1;
inline constexpr std::uint8_t codeHenne = 2;
inline constexpr std::uint8_t codeFuchs = 3;

// Position key: 7 hen masks (one per column, bit y set for a hen on row y),
// then x and y of the first and of the second fox; every byte is 64 + value.
using Schluessel = std::array<std::uint8_t, 11>;

// A value taken as a 16-bit signed integer: wraps like the game's counters.
inline std::int16_t i16(int v)
{
    return static_cast<std::int16_t>(v);
}
// A value held to the 16-bit signed range instead of wrapping.
inline std::int16_t saettigen(int v)
{
    return i16(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

// A move from (vonX, vonY) to (nachX, nachY); all four 0 is no move.
struct Zug {
    std::int16_t vonX = 0;
    std::int16_t vonY = 0;
    std::int16_t nachX = 0;
    std::int16_t nachY = 0;
    bool operator==(const Zug&) const = default;
};

struct Situation {
    Schluessel pos{};
    std::int16_t wertF = 0;
    std::int16_t wertH = 0;
    std::int16_t sprung = 0;
};

} // namespace kolvara
