// Reads a count and then the values, and writes the smallest value. The first
// value is read whatever the count; a value that the input no longer supplies
// repeats the last one read.
#include <cstdint>
#include <iostream>

int main() {
    std::int32_t n = 0;
    std::cin >> n;
    // i runs while i <= n, which every 32-bit i passes for this count.
    if (n == INT32_MAX) { std::cerr << "minimum: count " << n << " is too large\n"; return 1; }

    std::int32_t a = 0;
    std::cin >> a;
    std::int32_t min = a;
    for (std::int32_t i = 2; i <= n; ++i) {
        std::cin >> a;
        if (min >= a) {
            min = a;
        }
        // Once the input has ended or failed, a later read leaves a as it is
        // and cannot lower min; stopping here keeps a large count with few
        // values from taking seconds.
        if (!std::cin) {
            break;
        }
    }
    std::cout << min;
    return 0;
}
