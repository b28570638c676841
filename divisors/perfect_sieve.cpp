// Reads a bound n and writes every perfect number from 2 to n, each followed
// by a space. A sieve over multiples first sums the divisors of every number
// up to n, so bounds of several million take one pass.
#include <cstdint>
#include <cstdlib>
#include <iostream>

const std::int64_t N = 10000005;

// vis[j]: the sum of the divisors of j from 2 to j / 2.
std::int64_t vis[N];
std::int64_t n;

void init() {
    std::cin >> n;
    // The sieve and the scan touch every element up to index n.
    if (n >= N) { std::cerr << "perfect_sieve: bound " << n << " exceeds " << N - 1 << '\n'; std::exit(1); }

    for (std::int64_t i = 2; i <= n; ++i) {
        for (std::int64_t j = 2 * i; j <= n; j += i) {
            vis[j] += i;
        }
    }
    for (std::int64_t k = 2; k <= n; ++k) {
        // The + 1 stands for the divisor 1.
        if (vis[k] + 1 == k) {
            std::cout << k << ' ';
        }
    }
}

int main() {
    for (std::int64_t t = 1; t > 0; --t) {
        init();
    }
    return 0;
}
