// The windows of the results: the two high-score lists and the statistics window.
#pragma once

#include "game/kol.h"

namespace kolvara::ui {

// Shows the list `highf` or `highh`: created and loaded when it is not open,
// otherwise only raised and activated.
void zeigeHighscore(Liste liste, Kol& kol);

// Shows the statistics window `stat_form` in the same way.
void zeigeStatistik();

} // namespace kolvara::ui
