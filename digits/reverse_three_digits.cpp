// Reads an integer and, when it has exactly three digits, writes the number
// with its digits in reverse order (120 gives 21); otherwise writes -1.
#include <cstdint>
#include <iostream>

int main() {
    std::int32_t number = 0;
    std::cin >> number;
    const std::int32_t hundreds = number / 100;
    const std::int32_t tens = number / 10 % 10;
    const std::int32_t units = number % 10;
    const std::int32_t reversed = 100 * units + 10 * tens + hundreds;

    if (hundreds <= 0 || hundreds > 9) {
        std::cout << -1;
    } else {
        std::cout << reversed;
    }
    return 0;
}
