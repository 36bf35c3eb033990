// The must-jump rule: a fox that could have jumped and stepped instead is
// parked on place 0 until the next fox jump; a second offence ends the game.
// The rule works from the keys of the last two records, `vorher` (before the
// fox's last move) and `letzte` (after it).
#pragma once

#include <optional>

#include "game/board.h"

namespace kolvara {

class KolTestAccess;

class Sprungpflicht {
public:
    // An offence: the fox to take off, from its place in the latest position
    // to (0, 0), and whether the earlier position shows a parked fox already,
    // so that this offence ends the game instead.
    struct Verstoss {
        Zug zug;
        bool einFuchs = false;
    };

    // The check after a fox step: the foxes of `vorher` among the hens of ps
    // on psfig; whether either of them could have jumped there.
    std::optional<Verstoss> sitsTopsfig(const Brett& ps, const Schluessel& vorher, const Schluessel& letzte);
    // The re-insertion after a fox jump: the move from (0, 0) onto the first
    // empty place of rows 2 to 6, column by column; none when `letzte` shows
    // no parked fox.
    std::optional<Zug> fuchsEinsetzen(const Brett& ps, const Schluessel& letzte) const;
    // Whether the fox on (x, y) could jump on psfig.
    bool isjump(std::int16_t x, std::int16_t y) const;

    const Brett& psfig() const { return psfig_; }

private:
    friend class KolTestAccess;

    Brett psfig_{};
};

} // namespace kolvara
