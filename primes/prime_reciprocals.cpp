// Reads an integer n and writes the sum of the reciprocals 1/p of the primes
// p from 2 to n.
#include <cstdint>
#include <iostream>

// 1/k when k is prime, else 0.0: trial division that stops at the first
// divisor. 2 is prime by its own case, as no divisor below it is left to try.
double f(std::int32_t k) {
    double r = 0.0;
    if (k == 2) {
        r = 0.5;
    }
    for (std::int32_t d = 2; d < k; ++d) {
        if (k % d == 0) {
            break;
        }
        if (k - 1 == d) {
            r = 1.0 / static_cast<double>(k);
        }
    }
    return r;
}

int main() {
    // A bound that a read at the end of input leaves unset is 0.
    std::int32_t n = 0;
    std::cin >> n;
    // The candidate would have to pass the largest value to end the loop.
    if (n == INT32_MAX) { std::cerr << "prime_reciprocals: bound " << n << " is too large\n"; return 1; }

    double sum = 0.0;
    for (std::int32_t i = 1; i <= n; ++i) {
        const double term = f(i);
        sum = sum + term;
    }
    std::cout << sum;
    return 0;
}
