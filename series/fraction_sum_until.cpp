// Reads a limit q and adds 2/1 + 3/2 + 4/3 + ... in single precision until the
// sum is greater than q, then writes that sum; 0 for a negative limit.
#include <cstdint>
#include <iostream>

int main() {
    float a = 2;
    float b = 1;
    float s = 0;
    // A limit that a read at the end of input leaves unset is 0.
    float q = 0;
    std::cin >> q;
    // At 2^25 adding a term of about 1 no longer changes a single-precision
    // sum, so a limit from there up is never passed.
    if (q >= 33554432.0f) { std::cerr << "fraction_sum_until: limit " << q << " is not below 33554432\n"; return 1; }

    for (std::int32_t i = 1; q >= s; i = i + 1) {
        const float t = a / b;
        s = s + t;
        a = static_cast<float>(i + 2);
        b = static_cast<float>(i + 1);
    }
    std::cout << s;
    return 0;
}
