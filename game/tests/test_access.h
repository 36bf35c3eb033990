// The tests' one door into the core: what a test sets up before it acts, and
// the operations it runs on their own. What it checks afterwards it reads
// through the classes' public accessors.
#pragma once

#include "game/fox.h"
#include "game/kol.h"

namespace kolvara {

class KolTestAccess {
public:
    // ---- Kol
    static Gedaechtnis& gedaechtnis(Kol& kol) { return kol; }

    // ---- The computer fox's working state
    static std::array<std::int16_t, 81>& zugwert(Fuchsspieler& f) { return f.zugwert_; }
    static std::array<std::int16_t, 5>& fuchsPos(Fuchsspieler& f) { return f.fuchsPos_; }
    static Brett& pots(Fuchsspieler& f) { return f.pots_; }
};

} // namespace kolvara
