// Reads an integer and writes its largest decimal digit; a number below 10,
// negative numbers included, is written as it is.
#include <cstdint>
#include <iostream>

int main() {
    std::int32_t n = 0;
    std::cin >> n;
    std::int32_t a = 0;
    std::int32_t max = 0;

    if (n <= 9) {
        max = n;
    } else {
        // The walk starts from the units digit, 0 included, so 90 gives 9.
        a = n % 10;
        max = a;
        while (n > 0) {
            a = n % 10;
            if (a >= max) {
                max = a;
            }
            n /= 10;
        }
    }
    std::cout << max;
    return 0;
}
