// Reads two integers and writes their greatest common divisor, by the
// recursive Euclidean algorithm, and their product divided by it (the least
// common multiple for positive numbers). Everything is held in 64 bits, and
// the divisor keeps the sign that the last step leaves.
#include <cstdint>
#include <cstdlib>
#include <iostream>

std::int64_t gcd(std::int64_t a, std::int64_t b) {
    if (b == 0) {
        return a;
    }
    // Every remainder by -1 is 0; the smallest value % -1 would trap.
    return gcd(b, b == -1 ? 0 : a % b);
}

void init() {
    // Numbers that a read at the end of input leaves unset are 0.
    std::int64_t first = 0;
    std::int64_t second = 0;
    std::cin >> first >> second;
    // Only two zeros have the divisor 0.
    if (first == 0 && second == 0) { std::cerr << "gcd_lcm_rec: both numbers are 0\n"; std::exit(1); }

    const std::int64_t g = gcd(first, second);
    // The product wraps in 64 bits; divided by -1 it is negated, which wraps
    // the smallest value to itself where the division would trap.
    const std::int64_t product = first * second;
    const std::int64_t l = g == -1 ? -product : product / g;
    std::cout << g << ' ' << l;
}

int main() {
    for (std::int64_t t = 1; t > 0; --t) {
        init();
    }
    return 0;
}
