// Reads a non-negative integer, writes the sum of the factorials of its
// decimal digits on a line of its own, and then "yes" when the sum equals the
// number and "no" otherwise, also on a line of its own.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>

const std::int64_t N = 100005;

std::int64_t n;
std::int64_t S;
std::int64_t s = 1;
std::int64_t pr[N];
std::int64_t tp;

void init() {
    std::cin >> n;
    // A negative number's remainders by 10 are negative and would index the
    // table below its first entry.
    if (n < 0) { std::cerr << "factorion_check: number " << n << " is negative\n"; std::exit(1); }
    const std::int64_t number = n;

    pr[0] = 1;
    for (std::int64_t i = 1; i <= 9; ++i) {
        s *= i;
        ++tp;
        pr[tp] = s;
    }

    while (n != 0) {
        S += pr[n % 10];
        n /= 10;
    }

    std::cout << S << std::endl;
    if (S == number) {
        std::puts("yes");
    } else {
        std::puts("no");
    }
}

int main() {
    std::int64_t t = 1;
    while (t-- > 0) {
        init();
    }
    return 0;
}
