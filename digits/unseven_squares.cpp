// Reads an integer n and writes the sum of the squares of the numbers from 1
// to n that are neither multiples of 7 nor hold the digit 7 anywhere. The sum
// is 64-bit and wraps like any 64-bit sum (from n = 3959308 on).
#include <cstdint>
#include <cstdlib>
#include <iostream>

std::int64_t n;
std::int64_t s;

std::int64_t chk(std::int64_t x) {
    if (x % 7 == 0) {
        return 1;
    }
    while (x != 0) {
        if (x % 10 == 7) {
            return 1;
        }
        x = x / 10;
    }
    return 0;
}

void init() {
    std::cin >> n;
    // No 64-bit counter ever exceeds the largest value.
    if (n == INT64_MAX) { std::cerr << "unseven_squares: bound " << n << " is never passed\n"; std::exit(1); }
    for (std::int64_t i = 1; i <= n; ++i) {
        if (chk(i) == 0) {
            s += i * i;
        }
    }
    std::cout << s;
}

int main() {
    std::int64_t t = 1;
    while (t-- > 0) {
        init();
    }
    return 0;
}
