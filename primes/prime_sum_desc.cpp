// Reads a count and that many integers and writes the sum of the primes among
// them on a first line, then those primes in descending order, each followed
// by one space; a prime that occurs several times is added and listed each
// time.
#include <cstdint>
#include <iostream>

int main() {
    const std::int32_t capacity = 10000;
    // Values that a read at the end of input leaves unset are 0.
    std::int32_t a[capacity] = {};
    std::int32_t pr[capacity] = {};
    // 32 bits: a sum beyond them wraps.
    std::int32_t sum = 0;
    std::int32_t k = 0;

    std::int32_t n = 0;
    std::cin >> n;
    if (n > capacity) { std::cerr << "prime_sum_desc: count " << n << " exceeds " << capacity << '\n'; return 1; }
    // The last index n - 1 of this count wraps to the largest value.
    if (n == INT32_MIN) { std::cerr << "prime_sum_desc: count " << n << " is too small\n"; return 1; }
    for (std::int32_t i = 0; i <= n - 1; ++i) {
        std::cin >> a[i];
    }

    for (std::int32_t j = 0; j <= n - 1; ++j) {
        const std::int32_t v = a[j];
        // 2 is prime by its own case, as no divisor below it is left to try.
        if (v == 2) {
            sum += 2;
            pr[k] = v;
            ++k;
        }
        for (std::int32_t d = 2; v > d; ++d) {
            if (v % d == 0) {
                break;
            }
            if (v - 1 == d) {
                sum += v;
                pr[k] = v;
                ++k;
            }
        }
    }

    // Exchange sort, descending; equal values are never swapped.
    for (std::int32_t i = 0; i < k; ++i) {
        for (std::int32_t j = i + 1; j < k; ++j) {
            if (pr[i] < pr[j]) {
                const std::int32_t t = pr[i];
                pr[i] = pr[j];
                pr[j] = t;
            }
        }
    }

    std::cout << sum << '\n';
    for (std::int32_t i = 0; i < k; ++i) {
        std::cout << pr[i] << ' ';
    }
    return 0;
}
