// Reads a count and that many integers and writes the primes among them in
// ascending order, each followed by one space; a prime that occurs several
// times is written each time.
#include <cstdint>
#include <iostream>

// 1 when x is prime, else 0: trial division that stops at the first divisor.
// 2 is prime by its own case, as no divisor below it is left to try.
std::int32_t f(std::int32_t x) {
    std::int32_t r = 0;
    if (x == 2) {
        r = 1;
    }
    for (std::int32_t d = 2; d < x; ++d) {
        if (x % d == 0) {
            return r;
        }
        if (d == x - 1) {
            r = 1;
        }
    }
    return r;
}

// Exchange sort, ascending; equal values are never swapped.
void change(std::int32_t* a, std::int32_t count) {
    for (std::int32_t i = 0; i < count - 1; ++i) {
        for (std::int32_t j = i + 1; j < count; ++j) {
            if (a[j] < a[i]) {
                const std::int32_t t = a[i];
                a[i] = a[j];
                a[j] = t;
            }
        }
    }
}

int main() {
    const std::int32_t capacity = 1000;
    // Values that a read at the end of input leaves unset are 0.
    std::int32_t a[capacity] = {};
    std::int32_t pr[10000] = {};
    std::int32_t k = 0;

    std::int32_t n = 0;
    std::cin >> n;
    if (n > capacity) { std::cerr << "primes_sorted: count " << n << " exceeds " << capacity << '\n'; return 1; }
    for (std::int32_t i = 0; i < n; ++i) {
        std::cin >> a[i];
    }

    for (std::int32_t j = 0; j < n; ++j) {
        if (f(a[j]) == 1) {
            pr[k] = a[j];
            ++k;
        }
    }
    change(pr, k);
    for (std::int32_t m = 0; m < k; ++m) {
        std::cout << pr[m] << ' ';
    }
    return 0;
}
