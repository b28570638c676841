// Reads an integer n and writes the sum of the reciprocals 1/p of the primes
// p from 2 to n.
#include <cstdint>
#include <iostream>

int main() {
    // A bound that a read at the end of input leaves unset is 0.
    std::int32_t n = 0;
    std::cin >> n;
    // The candidate would have to pass the largest value to end the loop.
    if (n == INT32_MAX) { std::cerr << "prime_reciprocal_sum: bound " << n << " is too large\n"; return 1; }

    double sum = 0.0;
    for (std::int32_t i = 2; i <= n; ++i) {
        // 2 is prime by its own case, as no divisor below it is left to try;
        // it comes first, so the sum is still empty.
        if (i == 2) {
            sum = 0.5;
        }
        for (std::int32_t j = 2; j < i; ++j) {
            if (i % j == 0) {
                break;
            }
            if (i - 1 == j) {
                const double term = 1.0 / static_cast<double>(i);
                sum = sum + term;
            }
        }
    }
    std::cout << sum;
    return 0;
}
