// Reads a term count n and a real number x and writes
// 1 + x - x^2/2! + x^3/3! - ... up to the term of x^n. The factorial is kept
// in 32 bits and wraps like any 32-bit product, so large counts divide by the
// wrapped value (and by 0 from the 34th term on).
#include <cstdint>
#include <iostream>

#include "console/power.hpp"

int main() {
    std::int32_t b = 1;
    double a = 1;
    double s = 1;
    // Values that a read at the end of input leaves unset are 0.
    std::int32_t n = 0;
    double x = 0;
    std::cin >> n >> x;
    // A term number running while it is <= the largest value never stops.
    if (n == INT32_MAX) { std::cerr << "power_series: count " << n << " is too large\n"; return 1; }

    for (std::int32_t i = 1; i <= n; i = i + 1) {
        b = b * i;
        const double sign = console::pow(-1.0, static_cast<double>(i + 1));
        // x^i by repeated squaring, from the lowest bit of i upward.
        double c = x;
        double power = (i & 1) != 0 ? x : 1.0;
        for (std::int32_t bits = i >> 1; bits != 0; bits >>= 1) {
            c = c * c;
            if ((bits & 1) != 0) {
                power = power * c;
            }
        }
        a = (power * sign) / static_cast<double>(b);
        s = s + a;
    }
    std::cout << s;
    return 0;
}
