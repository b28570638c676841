// Reads two positive integers and writes their greatest common divisor and
// their least common multiple, each found by counting: down from the smaller
// number for the divisor, up from the larger number for the multiple.
#include <cstdint>
#include <iostream>

std::int32_t f1(std::int32_t smaller, std::int32_t larger) {
    std::int32_t result = 0;
    for (std::int32_t i = smaller; i > 0; --i) {
        if (smaller % i == 0 && larger % i == 0) {
            result = i;
            break;
        }
    }
    return result;
}

std::int32_t f2(std::int32_t smaller, std::int32_t larger) {
    std::int32_t result = 0;
    for (std::int32_t i = larger; i > 0; ++i) {
        if (i % smaller == 0 && i % larger == 0) {
            result = i;
            break;
        }
    }
    return result;
}

int main() {
    // Numbers that a read at the end of input leaves unset are 0.
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::cin >> first >> second;

    std::int32_t smaller = first;
    std::int32_t larger = second;
    if (first > second) {
        smaller = second;
        larger = first;
    }
    if (smaller < 1) { std::cerr << "gcd_lcm_search: number " << smaller << " is below 1\n"; return 1; }

    const std::int32_t divisor = f1(smaller, larger);
    // The upward count would pass the largest value before reaching a
    // multiple beyond it.
    const std::int64_t lcm = std::int64_t{smaller} / divisor * larger;
    if (lcm > INT32_MAX) { std::cerr << "gcd_lcm_search: multiple " << lcm << " exceeds " << INT32_MAX << '\n'; return 1; }
    const std::int32_t multiple = f2(smaller, larger);
    std::cout << divisor << ' ' << multiple;
    return 0;
}
