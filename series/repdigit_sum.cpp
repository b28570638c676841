// Reads a digit a and a term count n and writes a + aa + aaa + ... of n terms
// (for 2 and 3: 2 + 22 + 222). A term beyond 32 bits counts as -2147483648,
// and the sum wraps like any 32-bit sum.
#include <cstdint>
#include <iostream>

#include "console/power.hpp"
#include "console/real_to_int.hpp"

int main() {
    // Values that a read at the end of input leaves unset are 0.
    std::int32_t a = 0;
    std::int32_t n = 0;
    std::cin >> a >> n;
    // A term number running while it is <= the largest value never stops.
    if (n == INT32_MAX) { std::cerr << "repdigit_sum: count " << n << " is too large\n"; return 1; }
    std::int32_t c = 0;

    for (std::int32_t i = 1; i <= n; i = i + 1) {
        const double p = console::pow(10.0, static_cast<double>(i));
        const std::int32_t b = console::to_int32((p - 1) * static_cast<double>(a) / 9);
        c = c + b;
    }
    std::cout << c;
    return 0;
}
