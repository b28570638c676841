// Reads an integer and writes the smallest number that its decimal digits
// can be rearranged into; zeros go to the front and vanish from the value.
// Zero and negative numbers give 0.
#include <cstdint>
#include <iostream>

int main() {
    std::int32_t digits[10] = {};
    std::int32_t count = 0;
    std::int32_t result = 0;
    std::int32_t number = 0;
    std::cin >> number;

    while (number > 0) {
        digits[count] = number % 10;
        number = number / 10;
        ++count;
    }

    for (std::int32_t i = 0; i < count - 1; ++i) {
        for (std::int32_t j = i + 1; j < count; ++j) {
            if (digits[j] < digits[i]) {
                const std::int32_t t = digits[i];
                digits[i] = digits[j];
                digits[j] = t;
            }
        }
    }

    // The ascending arrangement never exceeds the number read, so it fits.
    for (std::int32_t k = 0; k < count; ++k) {
        result = result * 10 + digits[k];
    }
    std::cout << result;
    return 0;
}
