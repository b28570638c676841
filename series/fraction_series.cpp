// Reads a term count and writes the sum of that many terms of
// 2/1 + 3/2 + 5/3 + 8/5 + ..., each numerator and each denominator the sum of
// the two before it. Everything is single precision, so the numerators and
// denominators drift from the Fibonacci numbers past 2^24 and overflow to
// infinity at the 185th term.
#include <cstdint>
#include <iostream>

int main() {
    // A count that a read at the end of input leaves unset is 0.
    std::int32_t p = 0;
    std::cin >> p;
    // A term number running while it is <= the largest value never stops.
    if (p == INT32_MAX) { std::cerr << "fraction_series: count " << p << " is too large\n"; return 1; }

    float a = 2;
    float b = 1;
    float m = 1;
    float x = 1;
    float t = 0;
    for (std::int32_t i = 1; i <= p; i = i + 1) {
        const float c = a / b;
        t = t + c;
        const float n = a;
        a = a + m;
        m = n;
        const float y = b;
        b = b + x;
        x = y;
    }
    std::cout << t;
    return 0;
}
