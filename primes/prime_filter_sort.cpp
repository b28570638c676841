// Reads a count and that many integers and writes the primes among them in
// ascending order, each followed by one space; a prime that occurs several
// times is written each time.
#include <cstdint>
#include <iostream>

// 1.0 when exactly two of the integers from 1 up to x divide x, else 0.0.
// Every candidate divisor is tried.
float fun(std::int32_t x) {
    std::int32_t count = 0;
    for (std::int32_t d = 1; d <= x; ++d) {
        if (x % d == 0) {
            ++count;
        }
    }
    if (count == 2) {
        return 1.0f;
    }
    return 0.0f;
}

// Sorts the values before the first 0 ascending (bubble sort, every pass over
// the whole list) and returns their number.
std::int32_t f(std::int32_t* a) {
    std::int32_t length = 0;
    while (a[length] != 0) {
        ++length;
    }
    for (std::int32_t pass = 0; pass < length - 1; ++pass) {
        for (std::int32_t j = 0; j < length - 1; ++j) {
            if (a[j] >= a[j + 1]) {
                const std::int32_t t = a[j];
                a[j] = a[j + 1];
                a[j + 1] = t;
            }
        }
    }
    return length;
}

int main() {
    const std::int32_t capacity = 100;
    // Values that a read at the end of input leaves unset are 0.
    std::int32_t a[capacity] = {};
    std::int32_t pr[capacity];
    std::int32_t k = 0;

    std::int32_t n = 0;
    std::cin >> n;
    if (n > capacity) { std::cerr << "prime_filter_sort: count " << n << " exceeds " << capacity << '\n'; return 1; }
    for (std::int32_t i = 0; i < n; ++i) {
        std::cin >> a[i];
        // The divisor loop of this value would have to pass the largest value.
        if (a[i] == INT32_MAX) { std::cerr << "prime_filter_sort: value " << a[i] << " is too large\n"; return 1; }
    }

    for (std::int32_t i = 0; i < capacity; ++i) {
        pr[i] = 0;
    }
    for (std::int32_t i = 0; i < n; ++i) {
        if (fun(a[i]) == 1.0f) {
            // The list needs a 0 after its last prime to end it.
            if (k == capacity - 1) { std::cerr << "prime_filter_sort: more than " << capacity - 1 << " primes\n"; return 1; }
            pr[k] = a[i];
            ++k;
        }
    }

    const std::int32_t length = f(pr);
    for (std::int32_t i = 0; i < length; ++i) {
        std::cout << pr[i] << ' ';
    }
    return 0;
}
