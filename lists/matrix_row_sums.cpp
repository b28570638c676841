// Reads a row count n, a column count m and then a matrix row by row, and
// writes the sum of each row, each followed by a space. The matrix read has
// n - 1 rows of m - 1 values; row sums wrap in 32 bits.
#include <cstdint>
#include <iostream>

const std::int32_t N = 1000;
std::int32_t matrix[N][N];

int main() {
    // The last row and column read are n - 2 and m - 2.
    const std::int32_t largest_count = N + 1;

    std::int32_t n = 0;
    std::cin >> n;
    if (n > largest_count) { std::cerr << "matrix_row_sums: row count " << n << " exceeds " << largest_count << '\n'; return 1; }
    // The bound n - 1 does not fit in 32 bits here; the same for m.
    if (n == INT32_MIN) { std::cerr << "matrix_row_sums: row count " << n << " is too small\n"; return 1; }
    std::int32_t m = 0;
    std::cin >> m;
    if (m > largest_count) { std::cerr << "matrix_row_sums: column count " << m << " exceeds " << largest_count << '\n'; return 1; }
    if (m == INT32_MIN) { std::cerr << "matrix_row_sums: column count " << m << " is too small\n"; return 1; }

    std::int32_t sum = 0;
    for (std::int32_t i = 0; i < n - 1; ++i) {
        for (std::int32_t j = 0; j < m - 1; ++j) {
            std::cin >> matrix[i][j];
        }
    }
    for (std::int32_t i = 0; i < n - 1; ++i) {
        for (std::int32_t j = 0; j < m - 1; ++j) {
            sum += matrix[i][j];
        }
        std::cout << sum << ' ';
        sum = 0;
    }
    return 0;
}
