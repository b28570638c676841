// Reads two two-digit numbers a and b and writes the four-digit number made
// of the tens of a, the tens of b, the units of b and the units of a (45 and
// 12 give 4125). Other numbers go through the same formula, in 32-bit
// arithmetic that wraps.
#include <cstdint>
#include <iostream>

std::int32_t f(std::int32_t a, std::int32_t b) {
    const std::int32_t units_a = a % 10;
    const std::int32_t tens_a = a / 10;
    const std::int32_t units_b = b % 10;
    const std::int32_t tens_b = b / 10;
    return tens_a * 1000 + tens_b * 100 + units_b * 10 + units_a;
}

int main() {
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::cin >> a >> b;
    const std::int32_t result = f(a, b);
    std::cout << result;
    return 0;
}
