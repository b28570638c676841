// Reads a real number x and writes 3 sqrt(2 + |x|) + 1 for x up to -1,
// x to the fifth plus 1 above -1 up to 10, and sqrt((x + 1) / (2x x)) above 10.
#include <cmath>
#include <iostream>

int main() {
    // A read at the end of input leaves x unset; it is then 0.
    double x = 0.0;
    std::cin >> x;

    double y = 0.0;
    if (x <= -1.0) {
        y = 3.0 * std::sqrt(2.0 + std::abs(x)) + 1.0;
    } else if (x > -1.0 && x <= 10.0) {
        y = x * x * x * x * x + 1.0;
    } else {
        // For a very large x the denominator overflows and the result is 0.
        y = std::sqrt((x + 1.0) / ((x + x) * x));
    }
    std::cout << y;
    return 0;
}
