// Reads a year and a month and writes the number of days of that month,
// February by the Gregorian leap-year rule. A month outside 1 to 12 has 30.
#include <cstdint>
#include <iostream>

int main() {
    // Values that a read at the end of input leaves unset are 0.
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::cin >> year >> month;

    const std::int32_t february = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        std::cout << 31;
        break;
    case 2:
        std::cout << february;
        break;
    default:
        std::cout << 30;
        break;
    }
    return 0;
}
