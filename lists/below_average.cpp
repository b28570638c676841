// Reads positive scores up to the first value that is 0 or below, writes
// their average on a line of its own, then the scores strictly below it in
// reading order, each followed by a space. Without scores the average is
// "nan".
#include <cstdint>
#include <iostream>

int main() {
    const std::int32_t capacity = 1000;
    std::int32_t list[capacity] = {};

    std::int32_t count = 0;
    double sum = 0.0;
    // A read at the end of input leaves its target as it was, so the target
    // is 0 before each read: the end of input ends the scores like a 0.
    std::int32_t value = 0;
    std::cin >> value;
    while (value > 0) {
        if (count == capacity) { std::cerr << "below_average: more than " << capacity << " scores\n"; return 1; }
        list[count] = value;
        sum += static_cast<double>(value);
        ++count;
        value = 0;
        std::cin >> value;
    }

    sum /= static_cast<double>(count);
    std::cout << sum << std::endl;
    for (std::int32_t i = 0; i < count; ++i) {
        if (sum > static_cast<double>(list[i])) {
            std::cout << list[i] << ' ';
        }
    }
    return 0;
}
