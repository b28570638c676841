// Reads a count and that many integers and writes them in reverse order,
// each followed by a space.
#include <cstdint>
#include <iostream>

int main() {
    const std::int32_t capacity = 10000;
    std::int32_t s[capacity] = {};

    std::int32_t n = 0;
    std::cin >> n;
    if (n > capacity) { std::cerr << "reverse_list: count " << n << " exceeds " << capacity << '\n'; return 1; }
    // The swaps run while j <= (n - 1) / 2, which is 0 for the count 0 and
    // would swap position 0 with position -1.
    if (n == 0) { std::cerr << "reverse_list: count 0 gives no list to reverse\n"; return 1; }
    // n - 1 does not fit in 32 bits here.
    if (n == INT32_MIN) { std::cerr << "reverse_list: count " << n << " is too small\n"; return 1; }

    std::int32_t a = 0;
    for (std::int32_t i = 0; i <= n - 1; ++i) {
        std::cin >> a;
        s[i] = a;
    }
    for (std::int32_t j = 0; j <= (n - 1) / 2; ++j) {
        const std::int32_t b = s[j];
        s[j] = s[n - 1 - j];
        s[n - 1 - j] = b;
    }
    for (std::int32_t k = 0; k <= n - 1; ++k) {
        std::cout << s[k] << ' ';
    }
    return 0;
}
