// Reads an integer and writes its octal digits as a decimal number (8 gives
// 10); numbers of 0 or below give 0. From 295600128 on that number leaves 32
// bits and wraps like any 32-bit arithmetic.
#include <cstdint>
#include <iostream>

std::int32_t f(std::int32_t x) {
    std::int32_t digits[11] = {};
    std::int32_t count = 0;
    while (x > 0) {
        digits[count] = x % 8;
        x /= 8;
        ++count;
    }
    std::int32_t result = 0;
    for (std::int32_t k = count - 1; k >= 0; --k) {
        result = result * 10 + digits[k];
    }
    return result;
}

int main() {
    std::int32_t number = 0;
    std::cin >> number;
    std::cout << f(number);
    return 0;
}
