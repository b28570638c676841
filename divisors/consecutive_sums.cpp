// Reads an integer x and writes every run of two or more consecutive positive
// integers that sums to x, one run a line, by increasing first term; "none"
// when there is no such run.
#include <cstdint>
#include <iostream>

int main() {
    // A target that a read at the end of input leaves unset is 0.
    std::int32_t x = 0;
    std::cin >> x;
    // A run's sum can reach 2x - 1 before it is compared with x.
    if (x > 1073741824) { std::cerr << PROGRAM_NAME ": sum " << x << " exceeds 1073741824\n"; return 1; }

    std::int32_t found = 0;
    for (std::int32_t i = 1; i < x; ++i) {
        std::int32_t s = 0;
        for (std::int32_t j = i; j <= x; ++j) {
            s += j;
            if (s == x) {
                for (std::int32_t k = i; k <= j; ++k) {
                    std::cout << k << ' ';
                }
                std::cout << std::endl;
                found = 1;
                break;
            }
            if (s > x) {
                break;
            }
        }
    }
    if (found == 0) {
        std::cout << "none";
    }
    return 0;
}
