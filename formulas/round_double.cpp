// Reads a real number in double precision and writes it rounded to an
// integer: an exact half rounds up, and a negative number that is not whole
// gives its truncation plus 1.
#include <cstdint>
#include <iostream>

#include "console/real_to_int.hpp"

int main() {
    // A read at the end of input leaves x unset; it is then 0.
    double x = 0.0;
    std::cin >> x;

    // Out of the 32-bit range n is -2147483648, and d is then far from 0 to 0.5.
    const std::int32_t n = console::to_int32(x);
    const double d = x - static_cast<double>(n);
    if (d < 0.5 && d >= 0.0) {
        std::cout << n;
    } else {
        // From 2147483647.5 up, n + 1 wraps to -2147483648.
        std::cout << n + 1;
    }
    std::cout << std::endl;
    return 0;
}
