// Reads an integer a and writes the sum b of its proper divisors when the sum
// of the proper divisors of b is a again (an amicable pair, or a perfect
// number as its own partner), and "no" otherwise.
#include <cstdint>
#include <iostream>

std::int32_t f(std::int32_t v) {
    std::int32_t sum = 0;
    for (std::int32_t d = 1; d < v; ++d) {
        if (v % d == 0) {
            sum += d;
        }
    }
    return sum;
}

int main() {
    // A number that a read at the end of input leaves unset is 0.
    std::int32_t a = 0;
    std::cin >> a;
    const std::int32_t b = f(a);
    const std::int32_t c = f(b);
    if (a == c) {
        std::cout << b;
    } else {
        std::cout << "no";
    }
    return 0;
}
