// Reads a count n and writes 1! + 2! + ... + n! as a 32-bit sum: the running
// factorial is 64-bit, and its low 32 bits are added into a sum that wraps,
// so the result is the exact sum modulo 2^32.
#include <cstdint>
#include <iostream>

int main() {
    std::int32_t s = 0;
    // A count that a read at the end of input leaves unset is 0.
    std::int64_t n = 0;
    std::cin >> n;
    // A term number running while it is <= the largest value never stops.
    if (n == INT64_MAX) { std::cerr << "factorial_sum: count " << n << " is too large\n"; return 1; }

    std::int64_t a = 1;
    for (std::int64_t i = 1; i <= n; i = i + 1) {
        a = a * i;
        s = s + static_cast<std::int32_t>(a);
        // From 66! on the 64-bit factorial is 0 and adds nothing, so a count
        // near 2^63 ends here instead of running for centuries.
        if (a == 0) {
            break;
        }
    }
    std::cout << s;
    return 0;
}
