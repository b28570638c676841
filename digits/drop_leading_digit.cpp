// Reads an integer and writes the number that its decimal digits form once
// the leading digit is taken away (1005 gives 5); numbers below 10 give 0.
#include <cstdint>
#include <iostream>

std::int32_t f(std::int32_t x) {
    std::int32_t digits[10] = {};
    std::int32_t count = 0;
    std::int32_t result = 0;
    if (x <= 9) {
        return 0;
    }
    while (x > 0) {
        digits[count] = x % 10;
        x /= 10;
        ++count;
    }
    for (std::int32_t k = count - 2; k >= 0; --k) {
        result = result * 10 + digits[k];
    }
    return result;
}

int main() {
    std::int32_t number = 0;
    std::cin >> number;
    const std::int32_t result = f(number);
    std::cout << result;
    return 0;
}
