// Reads a count and that many integers, exchanges the first largest value
// with the first smallest one, and writes the list, each value followed by a
// space. A value that the input no longer supplies repeats the last one read.
#include <cstdint>
#include <iostream>

int main() {
    const std::int32_t capacity = 100;
    std::int32_t s[capacity] = {};

    std::int32_t n = 0;
    std::cin >> n;
    if (n > capacity) { std::cerr << "swap_extremes: count " << n << " exceeds " << capacity << '\n'; return 1; }
    // The loops run while j <= n - 1, which does not fit in 32 bits here.
    if (n == INT32_MIN) { std::cerr << "swap_extremes: count " << n << " is too small\n"; return 1; }

    std::int32_t min = 0;
    std::int32_t max = 0;
    std::int32_t j = 0;
    std::int32_t a = 0;
    while (j <= n - 1) {
        std::cin >> a;
        s[j] = a;
        if (s[max] < s[j]) {
            max = j;
        }
        if (s[min] > s[j]) {
            min = j;
        }
        ++j;
    }
    const std::int32_t t = s[max];
    s[max] = s[min];
    s[min] = t;

    for (std::int32_t i = 0; i <= n - 1; ++i) {
        std::cout << s[i] << ' ';
    }
    return 0;
}
