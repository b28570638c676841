// Reads a bound n and writes every perfect number from 1 to n, each followed
// by a space: the numbers that equal the sum of their divisors below them.
#include <cstdint>
#include <iostream>

int main() {
    std::int32_t n = 0;
    std::cin >> n;
    // The candidate runs while it is <= n, so at the largest value it never ends.
    if (n == INT32_MAX) { std::cerr << "perfect_upto: bound " << n << " is too large\n"; return 1; }

    for (std::int32_t i = 1; i <= n; ++i) {
        std::int32_t a = 0;
        for (std::int32_t o = 1; o < i; ++o) {
            if (i % o == 0) {
                a += o;
            }
        }
        if (a == i) {
            std::cout << a << ' ';
        }
    }
    return 0;
}
