// Placeholder until the results windows exist.
#include "results/results.h"

namespace kolvara::ui {
void zeigeHighscore(Liste, Kol&) {}
void zeigeStatistik() {}
} // namespace kolvara::ui
