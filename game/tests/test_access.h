// The tests' one door into the core: what a test sets up before it acts, and
// the operations it runs on their own. What it checks afterwards it reads
// through the classes' public accessors.
#pragma once

#include "game/fox.h"
#include "game/hens.h"
#include "game/kol.h"
#include "game/mustjump.h"

namespace kolvara {

class KolTestAccess {
public:
    // ---- Kol
    static Gedaechtnis& gedaechtnis(Kol& kol) { return kol; }
    // The computer hens as the game holds them, for what a turn left in them.
    static const Hennenspieler& hennen(const Kol& kol) { return kol.hennen_; }

    // ---- The computer fox's working state
    static std::array<std::int16_t, 81>& zugwert(Fuchsspieler& f) { return f.zugwert_; }
    static std::array<std::int16_t, 5>& fuchsPos(Fuchsspieler& f) { return f.fuchsPos_; }
    static Brett& pots(Fuchsspieler& f) { return f.pots_; }

    // ---- The computer hens' working state
    static Brett& psfig(Hennenspieler& h) { return h.psfig_; }
    static std::array<std::array<std::int16_t, 2>, 101>& hstatus(Hennenspieler& h) { return h.hstatus_; }
    static std::array<Zug, 101>& hzuege(Hennenspieler& h) { return h.hzuege_; }

    // ---- The must-jump rule's working board
    static Brett& psfig(Sprungpflicht& s) { return s.psfig_; }
};

} // namespace kolvara
