// Reads a count, that many integers in ascending order and one more integer
// x, and writes the list with x inserted after every value not greater than
// it, each value followed by a space.
#include <cstdint>
#include <iostream>

int main() {
    const std::int32_t capacity = 10000;
    std::int32_t list[capacity] = {};

    std::int32_t n = 0;
    std::cin >> n;
    // The list must keep room for x.
    if (n > capacity - 1) { std::cerr << "sorted_insert: count " << n << " exceeds " << capacity - 1 << '\n'; return 1; }
    // The shift starts at n - 1, which does not fit in 32 bits here.
    if (n == INT32_MIN) { std::cerr << "sorted_insert: count " << n << " is too small\n"; return 1; }
    for (std::int32_t index = 0; index < n; ++index) {
        std::cin >> list[index];
    }
    std::int32_t x = 0;
    std::cin >> x;

    std::int32_t i = 0;
    while (i < n && list[i] <= x) {
        ++i;
    }
    for (std::int32_t j = n - 1; j >= i; --j) {
        list[j + 1] = list[j];
    }
    list[i] = x;

    for (std::int32_t k = 0; k < n + 1; ++k) {
        std::cout << list[k] << ' ';
    }
    return 0;
}
