// Reads two counted lists of integers and writes, in ascending order, one
// entry for each pair of equal values, one from each list, each followed by a
// space; "no" when the lists have no value in common.
#include <cstdint>
#include <iostream>

int main() {
    const std::int32_t capacity = 1000;
    std::int32_t first[capacity] = {};
    std::int32_t second[capacity] = {};
    std::int32_t result[capacity] = {};
    std::int32_t k = 0;

    std::int32_t n = 0;
    std::cin >> n;
    if (n > capacity) { std::cerr << "common_sorted: count " << n << " exceeds " << capacity << '\n'; return 1; }
    for (std::int32_t i = 0; i < n; ++i) {
        std::cin >> first[i];
    }
    std::int32_t m = 0;
    std::cin >> m;
    if (m > capacity) { std::cerr << "common_sorted: count " << m << " exceeds " << capacity << '\n'; return 1; }
    for (std::int32_t j = 0; j < m; ++j) {
        std::cin >> second[j];
    }

    // The outer loop runs over the shorter list; either way every equal pair
    // adds the value once.
    if (n <= m) {
        for (std::int32_t i = 0; i < n; ++i) {
            for (std::int32_t j = 0; j < m; ++j) {
                if (first[i] == second[j]) {
                    if (k == capacity) { std::cerr << "common_sorted: more than " << capacity << " equal pairs\n"; return 1; }
                    result[k] = first[i];
                    ++k;
                }
            }
        }
    } else {
        for (std::int32_t i = 0; i < m; ++i) {
            for (std::int32_t j = 0; j < n; ++j) {
                if (second[i] == first[j]) {
                    if (k == capacity) { std::cerr << "common_sorted: more than " << capacity << " equal pairs\n"; return 1; }
                    result[k] = first[j];
                    ++k;
                }
            }
        }
    }
    if (k <= 0) {
        std::cout << "no";
        return 0;
    }

    for (std::int32_t i = 0; i < k; ++i) {
        for (std::int32_t j = i + 1; j < k; ++j) {
            if (result[j] < result[i]) {
                const std::int32_t t = result[i];
                result[i] = result[j];
                result[j] = t;
            }
        }
    }
    for (std::int32_t i = 0; i < k; ++i) {
        std::cout << result[i] << ' ';
    }
    return 0;
}
