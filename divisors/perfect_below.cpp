// Reads a bound n and writes every perfect number below n, each followed by a
// space: the numbers that equal the sum of their divisors below them.
#include <cstdint>
#include <iostream>

int main() {
    // A bound that a read at the end of input leaves unset is 0.
    std::int32_t n = 0;
    std::cin >> n;

    for (std::int32_t i = 1; i < n; ++i) {
        std::int32_t s = 0;
        for (std::int32_t j = 1; j < i; ++j) {
            if (i % j == 0) {
                s += j;
            }
        }
        if (s == i) {
            std::cout << i << ' ';
        }
    }
    return 0;
}
