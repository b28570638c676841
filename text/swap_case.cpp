// Reads one character and writes a letter in the other case, a digit as the
// square of its value, and any other character as it is.
#include <cstdint>
#include <iostream>

#include "console/power.hpp"
#include "console/real_to_int.hpp"

int main() {
    // Input without a character leaves a at 0, which is written back as it is.
    char a = 0;
    std::cin >> a;

    // Compared as signed bytes: 0x80 to 0xFF are negative, fall below every
    // range and are written back unchanged.
    if (a > 96 && a <= 122) {
        const char b = static_cast<char>(a - 32);
        std::cout << b;
    } else if (a > 64 && a <= 90) {
        const char b = static_cast<char>(a + 32);
        std::cout << b;
    } else if (a > 47 && a <= 57) {
        const std::int32_t c = a - 48;
        const std::int32_t d = console::to_int32(console::pow(static_cast<double>(c), 2.0));
        std::cout << d;
    } else {
        std::cout << a;
    }
    return 0;
}
