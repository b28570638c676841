// Reads a real number x and writes 2x + cos x for x up to -1, one over the
// cube root of (x + 1) squared between -1 and 1, and sin x squared from 1 up.
#include <cmath>
#include <iostream>

#include "console/power.hpp"

int main() {
    // A read at the end of input leaves x unset; it is then 0.
    double x = 0.0;
    std::cin >> x;

    const double third = 1.0 / 3.0;
    double y = 0.0;
    if (x <= -1.0) {
        y = (x + x) + std::cos(x);
    } else if (x > -1.0 && x < 1.0) {
        // x + 1 is positive here, so the power is never 0.
        y = 1.0 / console::pow((x + 1.0) * (1.0 + x), third);
    } else {
        y = console::pow(std::sin(x), 2);
    }
    std::cout << y;
    return 0;
}
