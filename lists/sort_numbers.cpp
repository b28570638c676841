// Reads a count n and then n + 1 integers, and writes them in ascending
// order, each followed by a space.
// The values are read with scanf from the same input as the count; a value
// that the input no longer supplies keeps its start value 0 and is sorted
// with the others.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>

std::int32_t a[1000005];

int main() {
    const std::int32_t capacity = 1000005;

    // A count that a read at the end of input leaves unset is 0.
    std::int32_t n = 0;
    std::cin >> n;
    // n + 1 values fill positions 0 to n; -1 is the empty list.
    if (n > capacity - 1) { std::cerr << "sort_numbers: count " << n << " exceeds " << capacity - 1 << '\n'; return 1; }
    if (n < -1) { std::cerr << "sort_numbers: count " << n << " is below -1\n"; return 1; }

    for (std::int32_t i = 0; i <= n; ++i) {
        std::scanf("%d", &a[i]);
    }
    std::sort(a, a + n + 1);
    for (std::int32_t j = 0; j <= n; ++j) {
        std::cout << a[j] << ' ';
    }
    return 0;
}
