// Reads a number of days n and writes, on two lines, the total of n equal
// amounts of 100000 and the total 1 + 2 + 4 + ... + 2^(n-1) of n doubling
// amounts. Both are 32-bit: the first wraps, and the second is -2147483648
// once it no longer fits.
#include <cstdint>
#include <iostream>

#include "console/power.hpp"
#include "console/real_to_int.hpp"

int main() {
    std::int32_t b = 0;
    std::int32_t a = 0;
    // A count that a read at the end of input leaves unset is 0.
    std::int32_t n = 0;
    std::cin >> n;

    a = console::to_int32(console::pow(2.0, static_cast<double>(n)) - 1);
    b = n * 100000;
    std::cout << b << std::endl << a;
    return 0;
}
