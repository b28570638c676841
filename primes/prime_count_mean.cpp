// Reads two integers m and n and writes how many primes lie from m to n, both
// included, and their average; "no" when there is none.
#include <cstdint>
#include <iostream>

int main() {
    double b = 0.0;
    double c = 0.0;
    std::int32_t t = 0;
    // Ends that a read at the end of input leaves unset are 0.
    std::int32_t m = 0;
    std::int32_t n = 0;
    std::cin >> m >> n;
    // The candidate would have to pass the largest value to end the range.
    if (n == INT32_MAX) { std::cerr << "prime_count_mean: upper end " << n << " is too large\n"; return 1; }

    for (std::int32_t i = m; i <= n; ++i) {
        // 2 is prime by its own case, as no divisor below it is left to try;
        // it is the smallest prime, so nothing has been counted yet.
        if (i == 2) {
            b = 2.0;
            t = 1;
        }
        for (std::int32_t a = 2; a < i; ++a) {
            if (i % a == 0) {
                break;
            }
            if (i - 1 == a) {
                b += static_cast<double>(i);
                ++t;
            }
        }
    }

    if (b > 0.0) {
        c = b / static_cast<double>(t);
        std::cout << t << ' ' << c;
    } else {
        std::cout << "no";
    }
    return 0;
}
