/*
 * Supplies uniform numbers, ranks drawn from them, and a time of day with its fraction.
 */
#include "game/random.h"

#include <bit>
#include <chrono>
#include <ctime>

namespace kolvara {

void StdRandom::seed(double s)
{
    // The bit pattern is the seed, so 0.25 and 0.5 differ where a conversion to a whole number
    // would make both 0.
    gen_.seed(std::bit_cast<std::uint64_t>(s));
}

double StdRandom::next()
{
    // 53 random bits give every double in [0, 1) on a grid of 2^-53.
    return static_cast<double>(gen_() >> 11) * 0x1.0p-53;
}

int zufallsRang(Random& random, int c)
{
    // With c = 4, u = 0.6 gives 2.4, cut to 2, so rank 3.
    const int r = static_cast<int>(random.next() * c) + 1;
    return r > c ? c : r;
}

double secondsSinceMidnight()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const double frac = duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + frac;
}

} // namespace kolvara
