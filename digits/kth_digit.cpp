// Reads a number and a position k and writes the k-th decimal digit of the
// number counted from the right (1 is the units digit), or 0 when the number
// has fewer than k digits.
#include <cstdint>
#include <iostream>

std::int32_t digit(std::int32_t number, std::int32_t k) {
    std::int32_t digits[10] = {};
    std::int32_t count = 0;
    std::int32_t result = 0;
    while (number > 0) {
        digits[count] = number % 10;
        number /= 10;
        ++count;
    }
    if (k <= count) {
        result = digits[k - 1];
    }
    return result;
}

int main() {
    std::int32_t n = 0;
    std::int32_t k = 0;
    std::cin >> n >> k;
    // Positions count from 1; a smaller one would index before the first digit.
    if (k <= 0) { std::cerr << "kth_digit: position " << k << " is not positive\n"; return 1; }
    const std::int32_t result = digit(n, k);
    std::cout << result;
    return 0;
}
