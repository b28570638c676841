// Reads an integer, adds up the squares of its remainders by 10, 100, 1000
// and so on until a remainder is 0 or the number itself, and writes the
// number on a line of its own followed by "yes" when the sum equals it and
// "no" otherwise.
#include <cstdint>
#include <iostream>

#include "console/power.hpp"
#include "console/real_to_int.hpp"

int main() {
    std::int32_t n = 0;
    std::cin >> n;
    std::int32_t i = 1;
    const std::int32_t a = n;
    std::int32_t b = 1;
    std::int32_t c = 0;

    while (b != 0) {
        // From 10^10 on the power leaves 32 bits and converts to -2147483648.
        const std::int32_t divisor = console::to_int32(console::pow(10.0, i));
        b = a % divisor;
        // The square is added in binary64; a total beyond 32 bits converts to
        // -2147483648, and later squares are added to that.
        c = console::to_int32(static_cast<double>(c) + console::pow(static_cast<double>(b), 2.0));
        ++i;
        // A number whose last digit is not 0 never leaves a remainder of 0:
        // once the power of ten exceeds it, every remainder is the number
        // itself, so its square is counted once and the sum is complete.
        if (b == a) {
            break;
        }
    }

    std::cout << n << std::endl;
    if (c == n) {
        std::cout << "yes";
    } else {
        std::cout << "no";
    }
    return 0;
}
