// Reads a term count n and writes the sum of the first n terms of
// 1/(1*2) - 1/(2*3) + 1/(3*4) - ..., which approaches 2 ln 2 - 1. The
// denominator is a 32-bit product and wraps from the 46341st term on.
#include <cstdint>
#include <iostream>

#include "console/power.hpp"

double f(std::int32_t i) {
    const double sign = console::pow(-1.0, i + 1);
    const double denominator = static_cast<double>((i + 1) * i);
    return sign / denominator;
}

int main() {
    // A count that a read at the end of input leaves unset is 0.
    std::int32_t n = 0;
    std::cin >> n;
    // A term number running while it is <= the largest value never stops.
    if (n == INT32_MAX) { std::cerr << "alternating_fraction_sum: count " << n << " is too large\n"; return 1; }

    double sum = 0;
    for (std::int32_t i = 1; i <= n; i = i + 1) {
        sum = sum + f(i);
    }
    std::cout << sum;
    return 0;
}
