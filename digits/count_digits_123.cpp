// Reads an integer and writes how many of its decimal digits are 1, 2 and 3,
// separated by spaces. Zero and negative numbers count no digits.
#include <cstdint>
#include <iostream>

// The number of decimal digits of x equal to value; none when x is 0 or
// below. A positive 32-bit value has at most ten digits.
std::int32_t count_digit(std::int32_t x, std::int32_t value) {
    std::int32_t digits[10] = {};
    std::int32_t count = 0;
    std::int32_t matches = 0;
    while (x > 0) {
        digits[count] = x % 10;
        x = x / 10;
        ++count;
    }
    for (std::int32_t k = 0; k < count; ++k) {
        if (digits[k] == value) {
            ++matches;
        }
    }
    return matches;
}

std::int32_t f1(std::int32_t x) {
    return count_digit(x, 1);
}

std::int32_t f2(std::int32_t x) {
    return count_digit(x, 2);
}

std::int32_t f3(std::int32_t x) {
    return count_digit(x, 3);
}

int main() {
    std::int32_t number = 0;
    std::cin >> number;
    const std::int32_t ones = f1(number);
    const std::int32_t twos = f2(number);
    const std::int32_t threes = f3(number);
    std::cout << ones << ' ' << twos << ' ' << threes;
    return 0;
}
