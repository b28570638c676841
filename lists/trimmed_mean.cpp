// Reads a count and that many scores, drops one lowest and one highest score,
// and writes the sum of the others and their mean, each on a line of its own.
// The sum is a real number, so it is written with six significant digits;
// with two scores or fewer the mean divides zero by zero or by a negative
// count ("nan", "-0").
#include <algorithm>
#include <cstdint>
#include <iostream>

std::int32_t arr1[10086];

int main() {
    const std::int32_t capacity = 10086;

    std::int32_t n = 0;
    std::cin >> n;
    if (n > capacity) { std::cerr << "trimmed_mean: count " << n << " exceeds " << capacity << '\n'; return 1; }
    if (n < 0) { std::cerr << "trimmed_mean: count " << n << " is negative\n"; return 1; }

    // A score that the input no longer supplies keeps its start value 0.
    for (std::int32_t i = 0; i < n; ++i) {
        std::cin >> arr1[i];
    }
    std::sort(arr1, arr1 + n);

    double sum = 0.0;
    for (std::int32_t k = 1; k < n - 1; ++k) {
        sum += static_cast<double>(arr1[k]);
    }
    std::cout << sum << std::endl;
    std::cout << sum / static_cast<double>(n - 2) << std::endl;
    return 0;
}
