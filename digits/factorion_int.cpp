// Reads an integer, writes the sum of the factorials of its decimal digits on
// a line of its own, and then "yes" when the sum equals the number and "no"
// otherwise. A negative number's digits are negative remainders, whose
// factorial product is empty, so each adds 1.
#include <cstdint>
#include <iostream>

int main() {
    std::int32_t sum = 0;
    std::int32_t n = 0;
    std::cin >> n;
    const std::int32_t nn = n;

    while (n != 0) {
        const std::int32_t s = n % 10;
        std::int32_t a = 1;
        for (std::int32_t i = 1; i <= s; ++i) {
            a *= i;
        }
        sum += a;
        n /= 10;
    }

    std::cout << sum << std::endl;
    if (nn == sum) {
        std::cout << "yes";
    } else {
        std::cout << "no";
    }
    return 0;
}
