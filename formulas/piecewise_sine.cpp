// Reads a real number x and writes sin x + 1 for x up to 0, x squared plus
// 3 / x between 0 and 10, and the square root of 4 + x from 10 up.
#include <cmath>
#include <iostream>

double y(double x) {
    double result = 0.0;
    if (x <= 0.0) {
        result = std::sin(x) + 1.0;
    } else if (x > 0.0 && x < 10.0) {
        result = (x * x) + (3.0 / x);
    } else {
        result = std::sqrt(4.0 + x);
    }
    return result;
}

int main() {
    // A read at the end of input leaves x unset; it is then 0.
    double x = 0.0;
    std::cin >> x;
    std::cout << y(x);
    return 0;
}
