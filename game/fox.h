// The computer fox: a jump, continued as a chain by the same fox, if there is
// one; else a step towards places from which hens can be jumped; else any
// step onto an empty place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "game/board.h"
#include "game/memory.h"
#include "game/random.h"

namespace kolvara {

class KolTestAccess;

// The moves of one fox turn in the order made: a chain of jumps, one step or
// none. Each jump takes a hen, so a chain has at most 20.
class Fuchszuege {
public:
    void push_back(const Zug& zug) { zuege_[anzahl_++] = zug; }
    std::size_t size() const { return anzahl_; }
    const Zug& operator[](std::size_t i) const { return zuege_[i]; }
    const Zug* begin() const { return zuege_.data(); }
    const Zug* end() const { return zuege_.data() + anzahl_; }

private:
    std::array<Zug, 20> zuege_{};
    std::size_t anzahl_ = 0;
};

// Fox A and fox B are the first and the second fox met column by column, row
// by row within a column; a fox parked on (0, 0) is always fox A.
class Fuchsspieler {
public:
    Fuchsspieler(const Wertetafeln& tafeln, Random& random, Gedaechtnis& gedaechtnis);

    // One fox turn on Feld: every move made is written into Feld (a jump also
    // empties the jumped hen's place) and returned. Only a real turn
    // (`fiktiv` false) asks the learning memory; Feld is then a copy of the
    // live board, which the caller brings along move by move.
    Fuchszuege berechneFuchs(bool fiktiv, Brett& Feld);

    // The candidate with the highest value above 0, a random one among equals;
    // none when no value is above 0. In a real turn each candidate valued above
    // 0 first gets the learning credit of its position on Feld.
    std::optional<Zug> zugAuswahl(bool fiktiv, const Brett& Feld);
    // Applies candidate slot i to psProbe and adds the credit of that
    // position; a candidate stays eligible with at least 1.
    void psffigzug(std::int16_t i);
    // psProbe = the board of the real turn.
    void trans(const Brett& Feld);

    // ---- The candidate table: slot c at zugwert[5c .. 5c + 4] holds value,
    // from x, from y, to x, to y; slots 0..7 are fox A's, 8..15 fox B's, slot
    // i + k the move in direction k (column step outer, row step inner).
    void initzugwert();
    // fuchsPos = x, y of fox A and of fox B on Feld; a fox not found keeps its entries.
    void scanfuchs(const Brett& Feld);
    // The eight jumps of the fox on (x, y) into slots i..i + 7, with the goal bonus.
    void scan(std::int16_t x, std::int16_t y, const Brett& Feld, std::int16_t i);
    // The value of the jump in direction (a, b), its follow-up jumps included; 0 for none.
    std::int16_t issprung(std::int16_t x, std::int16_t y, std::int16_t a, std::int16_t b, const Brett& Feld) const;
    // The value of a follow-up jump from (x, y) in direction (a, b); 0 for none.
    std::int16_t is2sprung(std::int16_t x, std::int16_t y, std::int16_t a, std::int16_t b, const Brett& Feld) const;
    // z = 0: pots = the jump potential of the empty places of Feld; any other z:
    // pots spread one step over Feld. 1 when anything was added, else 0.
    std::int16_t scanpots(std::int16_t z, const Brett& Feld);
    // The steps of the fox on (x, y) onto places with potential into slots
    // i..i + 7; whether it wrote one.
    bool zugDa(std::int16_t x, std::int16_t y, std::int16_t i);
    // The steps of the fox on (x, y) onto empty places of Feld into slots i..i + 7.
    void zugLeer(std::int16_t x, std::int16_t y, std::int16_t i, const Brett& Feld);

    const std::array<std::int16_t, 81>& zugwert() const { return zugwert_; }
    const std::array<std::int16_t, 5>& fuchsPos() const { return fuchsPos_; }
    const Brett& pots() const { return pots_; }
    const Brett& psProbe() const { return psProbe_; }

private:
    friend class KolTestAccess;

    const Wertetafeln& tafeln_;
    Random& random_;
    Gedaechtnis& gedaechtnis_;
    // Working state, written by every search before it is read.
    std::array<std::int16_t, 5> fuchsPos_{};
    std::array<std::int16_t, 81> zugwert_{};
    Brett pots_{};
    Brett psProbe_{};
};

} // namespace kolvara
