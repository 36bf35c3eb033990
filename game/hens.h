// The computer hens: every legal hen step is tried on the working board, the
// fox answers it there, and the resulting positions are rated and compared.
#pragma once

#include <array>
#include <cstdint>

#include "game/board.h"
#include "game/fox.h"
#include "game/memory.h"
#include "game/random.h"

namespace kolvara {

class KolTestAccess;

class Hennenspieler {
public:
    // The hens' search asks `fuchs` for the fox's answer to every candidate.
    Hennenspieler(const Wertetafeln& tafeln, Random& random, Gedaechtnis& gedaechtnis, Fuchsspieler& fuchs);

    // The search of a hens' turn on the live board ps, once the must-jump rule
    // has run: rates the position before the move, tries every hen step with
    // the fox's simulated answer and chooses one; Zug{} when there is none.
    Zug berechneHennen(const Brett& ps);

    // psfig = ps.
    void psTopsfig(const Brett& ps);
    // Row i of hstatus = {P, S} of the position on psfig: ten times the hens'
    // learning credit plus the hens' values, or plus the values of the empty
    // places a hen could step onto without a fox to capture it there.
    void hstatusScan(std::int16_t i);
    // 1 when a hen on psfig could step onto (x, y), else 0.
    std::int16_t hzugmoglich(std::int16_t x, std::int16_t y) const;
    // 1 when a fox on psfig could capture a hen on (x, y), else 0.
    std::int16_t hbedroht(std::int16_t x, std::int16_t y) const;
    // The chosen one of the candidates 1 .. i - 1 in three stages: the
    // position value against that of row 0, then the safety value; Zug{} for none.
    Zug hzugauswahl(std::int16_t i);

    const Brett& psfig() const { return psfig_; }
    // Row k: {P, S}; row 0 the position before the move, row k candidate k.
    const std::array<std::array<std::int16_t, 2>, 101>& hstatus() const { return hstatus_; }
    // Row k: candidate k; row 0 is no move and never written.
    const std::array<Zug, 101>& hzuege() const { return hzuege_; }

private:
    friend class KolTestAccess;

    const Wertetafeln& tafeln_;
    Random& random_;
    Gedaechtnis& gedaechtnis_;
    Fuchsspieler& fuchs_;
    // Working state, written by every turn before it is read.
    Brett psfig_{};
    std::array<std::array<std::int16_t, 2>, 101> hstatus_{};
    std::array<Zug, 101> hzuege_{};
};

} // namespace kolvara
