// What the computer players ask of the learning memory.
#pragma once

#include <cstdint>

#include "game/types.h"

namespace kolvara {

class Gedaechtnis {
public:
    // The credit of the position on Feld for the hens (`figur` = codeHenne)
    // or the foxes (any other code): 0 when the memory knows none, -500 when
    // the position repeats one of the last six recorded positions.
    virtual std::int16_t erinnern(const Brett& Feld, std::int16_t figur) = 0;

protected:
    ~Gedaechtnis() = default;
};

} // namespace kolvara
