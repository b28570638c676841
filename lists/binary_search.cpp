// Reads a count, that many integers in ascending order and a key, and
// searches for the key by halving the range: writes the position where it
// was found (from 0) or "no", a line end, and the number of probes.
#include <cstdint>
#include <iostream>

int main() {
    const std::int32_t capacity = 10000;
    std::int32_t list[capacity] = {};

    std::int32_t probes = 0;
    std::int32_t n = 0;
    std::cin >> n;
    if (n > capacity) { std::cerr << "binary_search: count " << n << " exceeds " << capacity << '\n'; return 1; }
    // The search range would end at n - 1, which does not fit in 32 bits here.
    if (n == INT32_MIN) { std::cerr << "binary_search: count " << n << " is too small\n"; return 1; }
    for (std::int32_t index = 0; index < n; ++index) {
        std::cin >> list[index];
    }
    std::int32_t x = 0;
    std::cin >> x;

    std::int32_t low = 0;
    std::int32_t high = n - 1;
    while (low <= high) {
        ++probes;
        const std::int32_t mid = (low + high) / 2;
        if (list[mid] > x) {
            high = mid - 1;
        } else if (list[mid] < x) {
            low = mid + 1;
        } else {
            std::cout << mid << std::endl << probes;
            return 0;
        }
    }
    std::cout << "no" << std::endl << probes;
    return 0;
}
