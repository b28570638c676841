// Reads an integer n and writes the two different non-zero digits i < j for
// which the numbers ij and ji multiply to n (252 gives 12), or "no" on a line
// of its own when no pair does.
#include <cstdint>
#include <cstdio>
#include <iostream>

std::int64_t n;

void init() {
    std::cin >> n;
    for (std::int64_t i = 1; i <= 9; ++i) {
        for (std::int64_t j = i + 1; j <= 9; ++j) {
            if ((10 * i + j) * (10 * j + i) == n) {
                std::cout << i << j;
                return;
            }
        }
    }
    std::puts("no");
}

int main() {
    std::int64_t t = 1;
    while (t-- > 0) {
        init();
    }
    return 0;
}
