// The program's uniform random generator in [0, 1).
#pragma once

#include <cstdint>
#include <random>

namespace kolvara {

class Random {
public:
    virtual ~Random() = default;
    virtual void seed(double s) = 0;
    // The next uniform number u with 0 <= u < 1.
    virtual double next() = 0;
};

class StdRandom : public Random {
public:
    void seed(double s) override;
    double next() override;

private:
    std::mt19937_64 gen_{0};
};

// The rank r = floor(u * c) + 1 of the candidate chosen among c equal ones,
// from the next number u; never above c.
int zufallsRang(Random& random, int c);

// Seconds since local midnight, with their fraction: the seed at start-up.
double secondsSinceMidnight();

} // namespace kolvara
