// Reads two integers and writes their greatest common divisor, by the
// Euclidean algorithm with the larger number first, and their product divided
// by it (the least common multiple for positive numbers). Everything is held
// in 32 bits, and the divisor keeps the sign that the last step leaves.
#include <cstdint>
#include <iostream>

int main() {
    // Numbers that a read at the end of input leaves unset are 0.
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::cin >> a >> b;
    if (a < b) {
        const std::int32_t t = a;
        a = b;
        b = t;
    }
    if (b == 0) { std::cerr << "gcd_lcm_euclid: the smaller number is 0\n"; return 1; }

    // The product wraps in 32 bits.
    const std::int32_t m = a * b;
    // Every remainder by -1 is 0, and a quotient by -1 is the negation: the
    // smallest value % -1 and / -1 would trap.
    std::int32_t c = b == -1 ? 0 : a % b;
    while (c != 0) {
        a = b;
        b = c;
        c = b == -1 ? 0 : a % b;
    }
    const std::int32_t x = b == -1 ? -m : m / b;
    std::cout << b << ' ' << x;
    return 0;
}
