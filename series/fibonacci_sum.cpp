// Reads a count n and writes the sum of the first n Fibonacci numbers
// 1, 1, 2, 3, 5, ... The numbers and the sum are 32-bit and wrap; the sum
// starts with the first two numbers in it, so a count of 2 or below writes 2.
#include <cstdint>
#include <iostream>

int main() {
    const std::int32_t capacity = 10000;
    std::int32_t s[capacity] = {};
    std::int32_t k = 2;
    // A count that a read at the end of input leaves unset is 0.
    std::int32_t n = 0;
    std::cin >> n;
    if (n > capacity) { std::cerr << "fibonacci_sum: count " << n << " exceeds " << capacity << '\n'; return 1; }
    // The loop bound n - 1 must not wrap.
    if (n == INT32_MIN) { std::cerr << "fibonacci_sum: count " << n << " is too small\n"; return 1; }
    s[0] = 1;
    s[1] = 1;

    for (std::int32_t i = 2; i <= n - 1; i = i + 1) {
        s[i] = s[i - 1] + s[i - 2];
        k = k + s[i];
    }
    std::cout << k;
    return 0;
}
