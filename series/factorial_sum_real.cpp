// Reads a count n and writes 1! + 2! + ... + n! in double precision, with a
// running factorial; from 171! on the factorial and the sum are infinite.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>

double t = 1.0;
double s;

void init() {
    // A count that a read at the end of input leaves unset is 0.
    std::int64_t n = 0;
    std::cin >> n;
    // A term number running while it is <= the largest value never stops.
    if (n == INT64_MAX) { std::cerr << "factorial_sum_real: count " << n << " is too large\n"; std::exit(1); }

    for (std::int64_t i = 1; i <= n; i = i + 1) {
        t = static_cast<double>(i) * t;
        s = s + t;
        // From 171! on the factorial and the sum are infinite and stay so, so
        // a count near 2^63 ends here instead of running for centuries.
        if (s == INFINITY) {
            break;
        }
    }
    std::cout << s;
}

int main() {
    for (std::int64_t k = 1; k > 0; --k) {
        init();
    }
    return 0;
}
