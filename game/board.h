// The board model the rules and the computer players work on: the lines of
// the cross and the three value tables. The board, the cell codes and a move
// are the types of types.h.
#pragma once

#include <cstdlib>

#include "game/types.h"

namespace kolvara {

// Whether x is even.
inline bool geradeZahl(std::int16_t x)
{
    return x == 0 || x % 2 == 0;
}

// Whether the step (a, b) from (x, y) is not (0, 0), stays inside the grid
// and runs along a board line: orthogonal steps everywhere, diagonal ones
// only from a cell whose x and y are both even or both odd. It looks at no
// cell and does not limit the step's length. Inline here: the move searches
// ask it most.
inline bool korrekt(std::int16_t x, std::int16_t y, std::int16_t a, std::int16_t b)
{
    if (std::abs(a) + std::abs(b) == 0)
        return false;
    if (x + a < 0 || x + a > 6 || y + b < 0 || y + b > 6)
        return false;
    return geradeZahl(x) == geradeZahl(y) || a == 0 || b == 0;
}

// Whether the fox on (x, y) could jump in direction (a, b) on Feld: the
// landing place lies in the grid (tested before any cell is read), the jump
// runs along a board line, it is empty and a hen stands between.
inline bool sprungFrei(const Brett& Feld, int x, int y, int a, int b)
{
    const int zx = x + 2 * a;
    const int zy = y + 2 * b;
    if (zx < 0 || zx > 6 || zy < 0 || zy > 6)
        return false;
    if (!(geradeZahl(static_cast<std::int16_t>(x)) == geradeZahl(static_cast<std::int16_t>(y)) || a == 0 || b == 0))
        return false;
    return Feld[zx][zy] == codeLeer && Feld[x + a][y + b] == codeHenne;
}

// Three constant tables by cell; cells outside the cross hold 0.
struct Wertetafeln {
    Brett beuteWert{};  // a hen as the fox's prey
    Brett hennenWert{}; // the position of a hen: the points and the hens' rating
    Brett fuchsWert{};  // the position of a fox
};

// The tables as the game fills them.
Wertetafeln wertetafeln();

} // namespace kolvara
