// The user's move check, the move execution for every mover, the drag lock.
#include "game/kol.h"
#include "game/recordfile.h"

#include <cstdlib>

namespace kolvara {

// Only a move that passes the tests on cells and distance here goes on to korrekt, as start cell
// and offsets. PC_ settles which pieces may be moved: 0 the hens, 1 the foxes, 2 both.
bool Kol::korrekterZug(std::int16_t x, std::int16_t y, std::int16_t x1, std::int16_t y1) const
{
    const auto a = static_cast<std::int16_t>(x1 - x);
    const auto b = static_cast<std::int16_t>(y1 - y);
    // The drop handler only passes cells of the grid.
    if (x < 0 || x > 6 || y < 0 || y > 6 || x1 < 0 || x1 > 6 || y1 < 0 || y1 > 6)
        return false;

    if (ps_[x][y] == codeHenne && (PC_ == 0 || PC_ == 2)) {
        // A hen goes one cell at most and never to a larger y. The empty target also rules out a
        // zero move, since the hen itself fills the start cell.
        if (y1 <= y && std::abs(a) <= 1 && std::abs(b) <= 1 && ps_[x1][y1] == codeLeer)
            return korrekt(x, y, a, b);
        return false;
    }
    if (ps_[x][y] == codeFuchs && (PC_ == 1 || PC_ == 2)) {
        // A jump covers 0 or 2 cells on each axis, over a hen halfway: (2, 2) to (4, 4) needs one
        // on (3, 3). While sprungAktiv_ is set, only the fox on (sprungX_, sprungY_) may jump and
        // no fox may step.
        const bool sprungForm = (std::abs(a) == 0 || std::abs(a) == 2) && (std::abs(b) == 0 || std::abs(b) == 2);
        if (sprungForm && ps_[x + a / 2][y + b / 2] == codeHenne && ps_[x1][y1] == codeLeer &&
            (!sprungAktiv_ || (x == sprungX_ && y == sprungY_)))
            return korrekt(x, y, a, b);
        if (std::abs(a) <= 1 && std::abs(b) <= 1 && !sprungAktiv_ && ps_[x1][y1] == codeLeer)
            return korrekt(x, y, a, b);
    }
    return false;
}

void Kol::zug(bool normal)
{
    const std::int16_t i = figur_index(static_cast<std::int16_t>(7 * vonY_ + vonX_)).value_or(0);
    const int ziel = 7 * nachY_ + nachX_;

    // Screen: the user's own piece moves at once, every other move glides.
    const bool sofort = (ps_[vonX_][vonY_] == codeFuchs && PC_ == 1) || (ps_[vonX_][vonY_] == codeHenne && PC_ == 0);
    if (sofort) {
        figurLeft_[i] = static_cast<std::int16_t>(platzLeft(ziel));
        figurTop_[i] = static_cast<std::int16_t>(platzTop(ziel));
        screen_.placeFigure(i, figurLeft_[i], figurTop_[i]);
    } else {
        std::int16_t L = figurLeft_[i];
        std::int16_t T = figurTop_[i];
        const auto dL = static_cast<std::int16_t>(roundHalfEven(platzLeft(ziel) - L, 100));
        const auto dT = static_cast<std::int16_t>(roundHalfEven(platzTop(ziel) - T, 100));
        for (int schritt = 0; schritt < 100; ++schritt) {
            L = static_cast<std::int16_t>(L + dL);
            T = static_cast<std::int16_t>(T + dT);
            figurLeft_[i] = L;
            figurTop_[i] = T;
            screen_.glideFigure(i, L, T);
        }
    }

    // Model
    figurPlatz_[i] = static_cast<std::int16_t>(ziel);
    // The board changes only now because the test for `sofort` reads the piece from the start
    // cell.
    ps_[nachX_][nachY_] = ps_[vonX_][vonY_];
    ps_[vonX_][vonY_] = codeLeer;

    // Goal credit, also for a move inside the goal area
    if (ps_[nachX_][nachY_] == codeHenne && nachX_ >= 2 && nachX_ <= 4 && nachY_ >= 0 && nachY_ <= 2)
        sanktion(1, -1, 0);

    // Without `normal`, a distance of two is no jump: (0, 0) to (0, 2) takes no hen and leaves the
    // jump state alone.
    if (!normal)
        return;
    const int dx = nachX_ - vonX_;
    const int dy = nachY_ - vonY_;
    if (std::abs(dx) == 2 || std::abs(dy) == 2) {
        if (PC_ == 1) {
            // korrekterZug reads these three to hold the user to further jumps with this fox; a
            // normal one-cell move clears the flag below.
            sprungAktiv_ = true;
            sprungX_ = nachX_;
            sprungY_ = nachY_;
            screen_.showLabel(Label::spr_msg, true);
        }
        // A jump from (2, 4) to (4, 4) clears (3, 4), which is place 31.
        const int mx = vonX_ + dx / 2;
        const int my = vonY_ + dy / 2;
        ps_[mx][my] = codeLeer;
        const std::int16_t j = figur_index(static_cast<std::int16_t>(7 * my + mx)).value_or(0);
        figurSichtbar_[j] = false;
        screen_.showFigure(j, false);
        figurPlatz_[j] = 0;
        sanktion(-1, 1, 0);
    } else {
        sprungAktiv_ = false;
    }
}

void Kol::sperren(std::int16_t mode)
{
    for (int i = 0; i < 22; ++i) {
        figurDragMode_[i] = mode;
        screen_.setDragMode(i, mode);
    }
}

} // namespace kolvara
