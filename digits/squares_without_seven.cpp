// Reads an integer n and writes the sum of the squares of the numbers from 0
// to n that are not multiples of 7, do not end in 7 and do not lie from 70 to
// 79. The sum is 32-bit: each square is added in binary64 and the total is
// truncated back, so a total beyond 32 bits becomes -2147483648.
#include <cstdint>
#include <iostream>

#include "console/power.hpp"
#include "console/real_to_int.hpp"

int main() {
    std::int32_t sum = 0;
    std::int32_t n = 0;
    std::cin >> n;
    // No 32-bit counter ever exceeds the largest value.
    if (n == INT32_MAX) { std::cerr << "squares_without_seven: bound " << n << " is never passed\n"; return 1; }

    for (std::int32_t i = 0; i <= n; ++i) {
        if (i % 7 == 0) {
            continue;
        }
        if (i % 10 == 7) {
            continue;
        }
        if (i >= 70 && i <= 79) {
            continue;
        }
        sum = console::to_int32(static_cast<double>(sum) + console::pow(static_cast<double>(i), 2.0));
    }
    std::cout << sum;
    return 0;
}
