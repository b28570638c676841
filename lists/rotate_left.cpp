// Reads a count and that many integers, rotates them left by one place and
// writes them with nothing between them. A value that the input no longer
// supplies repeats the last one read.
#include <cstdint>
#include <iostream>

int main() {
    const std::int32_t capacity = 100;
    std::int32_t s[capacity] = {};

    std::int32_t n = 0;
    std::cin >> n;
    if (n > capacity) { std::cerr << "rotate_left: count " << n << " exceeds " << capacity << '\n'; return 1; }
    // The first value moves to position n - 1, which needs at least one value.
    if (n <= 0) { std::cerr << "rotate_left: count " << n << " gives no list to rotate\n"; return 1; }

    std::int32_t a = 0;
    for (std::int32_t i = 0; i <= n - 1; ++i) {
        std::cin >> a;
        s[i] = a;
    }
    const std::int32_t b = s[0];
    for (std::int32_t j = 0; j <= n - 2; ++j) {
        s[j] = s[j + 1];
    }
    s[n - 1] = b;
    for (std::int32_t k = 0; k <= n - 1; ++k) {
        std::cout << s[k];
    }
    return 0;
}
