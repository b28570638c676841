// Reads a bound and writes the sum of 1 - 1/5 + 1/9 - 1/13 + ..., taking every
// term whose magnitude is at least the bound. The sum is kept in single
// precision; each term is computed in double precision and rounded to single.
#include <cmath>
#include <cstdint>
#include <iostream>

#include "console/power.hpp"

int main() {
    float s = 0;
    float t = 1;
    // A bound that a read at the end of input leaves unset is 0.
    float e = 0;
    std::cin >> e;
    // From 2^-31 down the terms stay at or above the bound until 4 * i + 1
    // no longer fits in 32 bits.
    if (!(e > 0x1p-31f)) { std::cerr << "alternating_series: bound " << e << " is not above 2^-31\n"; return 1; }
    std::int32_t i = 1;

    while (std::fabs(t) >= e) {
        s = s + t;
        t = static_cast<float>(console::pow(-1.0, static_cast<double>(i)) / static_cast<double>(4 * i + 1));
        i = i + 1;
    }
    std::cout << s;
    return 0;
}
