// The position key of a board, as the game record and the learning files
// keep it, and its mirror key.
#pragma once

#include "game/types.h"

namespace kolvara {

// Characters 1..7: 64 + the hen mask of columns 0..6 (bit y for a hen on row
// y); characters 8..11: 64 + x and 64 + y of the first and of the second fox
// met column by column, row by row within a column. A missing fox gives two
// characters 64, and so does a fox parked on (0, 0), which is always the first.
Schluessel schluessel(const Brett& feld);

// The hen columns reflected left to right and the two foxes swapped; each
// fox's own characters stay as they are.
Schluessel spiegel(const Schluessel& k);

} // namespace kolvara
