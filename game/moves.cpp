// The user's move check, the move execution for every mover, the drag lock.
#include "game/kol.h"
#include "game/recordfile.h"

#include <cstdlib>

namespace kolvara {

bool Kol::korrekterZug(std::int16_t x, std::int16_t y, std::int16_t x1, std::int16_t y1) const
{
    const auto a = static_cast<std::int16_t>(x1 - x);
    const auto b = static_cast<std::int16_t>(y1 - y);
    // The drop handler only passes cells of the grid.
    if (x < 0 || x > 6 || y < 0 || y > 6 || x1 < 0 || x1 > 6 || y1 < 0 || y1 > 6)
        return false;

    if (ps[x][y] == codeHenne && (PC == 0 || PC == 2)) {
        if (y1 <= y && std::abs(a) <= 1 && std::abs(b) <= 1 && ps[x1][y1] == codeLeer)
            return korrekt(x, y, a, b);
        return false;
    }
    if (ps[x][y] == codeFuchs && (PC == 1 || PC == 2)) {
        const bool sprungForm = (std::abs(a) == 0 || std::abs(a) == 2) && (std::abs(b) == 0 || std::abs(b) == 2);
        if (sprungForm && ps[x + a / 2][y + b / 2] == codeHenne && ps[x1][y1] == codeLeer &&
            (!sprungAktiv || (x == sprungX && y == sprungY)))
            return korrekt(x, y, a, b);
        if (std::abs(a) <= 1 && std::abs(b) <= 1 && !sprungAktiv && ps[x1][y1] == codeLeer)
            return korrekt(x, y, a, b);
    }
    return false;
}

void Kol::zug(bool normal)
{
    const std::int16_t i = figur_index(static_cast<std::int16_t>(7 * vonY + vonX)).value_or(0);
    const int ziel = 7 * nachY + nachX;

    // Screen: the user's own piece moves at once, every other move glides.
    const bool sofort = (ps[vonX][vonY] == codeFuchs && PC == 1) || (ps[vonX][vonY] == codeHenne && PC == 0);
    if (sofort) {
        figurLeft[i] = static_cast<std::int16_t>(platzLeft(ziel));
        figurTop[i] = static_cast<std::int16_t>(platzTop(ziel));
        screen.placeFigure(i, figurLeft[i], figurTop[i]);
    } else {
        std::int16_t L = figurLeft[i];
        std::int16_t T = figurTop[i];
        const auto dL = static_cast<std::int16_t>(roundHalfEven(platzLeft(ziel) - L, 100));
        const auto dT = static_cast<std::int16_t>(roundHalfEven(platzTop(ziel) - T, 100));
        for (int schritt = 0; schritt < 100; ++schritt) {
            L = static_cast<std::int16_t>(L + dL);
            T = static_cast<std::int16_t>(T + dT);
            figurLeft[i] = L;
            figurTop[i] = T;
            screen.glideFigure(i, L, T);
        }
    }

    // Model
    figurPlatz[i] = static_cast<std::int16_t>(ziel);
    ps[nachX][nachY] = ps[vonX][vonY];
    ps[vonX][vonY] = codeLeer;

    // Goal credit, also for a move inside the goal area
    if (ps[nachX][nachY] == codeHenne && nachX >= 2 && nachX <= 4 && nachY >= 0 && nachY <= 2)
        sanktion(1, -1, 0);

    if (!normal)
        return;
    const int dx = nachX - vonX;
    const int dy = nachY - vonY;
    if (std::abs(dx) == 2 || std::abs(dy) == 2) {
        if (PC == 1) {
            sprungAktiv = true;
            sprungX = nachX;
            sprungY = nachY;
            screen.showLabel(Label::spr_msg, true);
        }
        const int mx = vonX + dx / 2;
        const int my = vonY + dy / 2;
        ps[mx][my] = codeLeer;
        const std::int16_t j = figur_index(static_cast<std::int16_t>(7 * my + mx)).value_or(0);
        figurSichtbar[j] = false;
        screen.showFigure(j, false);
        figurPlatz[j] = 0;
        sanktion(-1, 1, 0);
    } else {
        sprungAktiv = false;
    }
}

void Kol::sperren(std::int16_t mode)
{
    for (int i = 0; i < 22; ++i) {
        figurDragMode[i] = mode;
        screen.setDragMode(i, mode);
    }
}

} // namespace kolvara
