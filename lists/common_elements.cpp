// Reads two lists of integers and writes the values of the first list that
// also occur in the second, each once, in the order of the first list;
// "no" when they have no value in common.
#include <cstdint>
#include <iostream>

int main() {
    const std::int32_t capacity = 100;
    std::int32_t a[capacity] = {};
    std::int32_t b[capacity] = {};
    std::int32_t result[capacity] = {};

    // A count that a read at the end of input leaves unset is 0.
    std::int32_t n = 0;
    std::cin >> n;
    if (n > capacity) { std::cerr << "common_elements: count " << n << " exceeds " << capacity << '\n'; return 1; }
    for (std::int32_t i = 0; i < n; ++i) {
        std::cin >> a[i];
    }
    std::int32_t m = 0;
    std::cin >> m;
    if (m > capacity) { std::cerr << "common_elements: count " << m << " exceeds " << capacity << '\n'; return 1; }
    for (std::int32_t j = 0; j < m; ++j) {
        std::cin >> b[j];
    }

    std::int32_t length = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t v = a[i];
        bool seen = false;
        for (std::int32_t k = 0; k < length; ++k) {
            if (result[k] == v) {
                seen = true;
                break;
            }
        }
        if (seen) {
            continue;
        }
        for (std::int32_t j = 0; j < m; ++j) {
            if (b[j] == v) {
                result[length] = v;
                ++length;
                break;
            }
        }
    }

    if (length == 0) {
        std::cout << "no";
    } else {
        for (std::int32_t k = 0; k < length; ++k) {
            std::cout << result[k] << ' ';
        }
    }
    return 0;
}
