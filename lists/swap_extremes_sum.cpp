// Reads a count and that many integers, exchanges the first largest value
// with the first smallest one, and writes the list, each value followed by a
// space, then a line end, the sum of the values and a line end. The sum
// wraps in 32 bits.
#include <cstdint>
#include <iostream>

// Exchanges the first largest and the first smallest of the count values of
// a and returns their sum.
std::int32_t fun(std::int32_t* a, std::int32_t count) {
    std::int32_t largest = 0;
    std::int32_t smallest = 0;
    std::int32_t sum = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        if (a[i] > a[largest]) {
            largest = i;
        }
        if (a[i] < a[smallest]) {
            smallest = i;
        }
        sum += a[i];
    }
    const std::int32_t t = a[largest];
    a[largest] = a[smallest];
    a[smallest] = t;
    return sum;
}

int main() {
    const std::int32_t capacity = 50;
    std::int32_t list[capacity] = {};

    std::int32_t n = 0;
    std::cin >> n;
    if (n > capacity) { std::cerr << "swap_extremes_sum: count " << n << " exceeds " << capacity << '\n'; return 1; }
    for (std::int32_t i = 0; i < n; ++i) {
        std::cin >> list[i];
    }

    const std::int32_t sum = fun(list, n);
    for (std::int32_t i = 0; i < n; ++i) {
        std::cout << list[i] << ' ';
    }
    std::cout << std::endl << sum << std::endl;
    return 0;
}
