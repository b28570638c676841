// Reads a year and a month and writes the number of days of that month,
// February by the Gregorian leap-year rule. A month outside 1 to 12 has 31.
#include <cstdint>
#include <iostream>

int main() {
    // Values that a read at the end of input leaves unset are 0.
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::cin >> a >> b;

    const bool leap = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
    std::int32_t c = 0;
    if (b == 2) {
        c = leap ? 29 : 28;
    } else if (b == 4 || b == 6 || b == 9 || b == 11) {
        c = 30;
    } else {
        c = 31;
    }
    std::cout << c;
    return 0;
}
