// Reads characters up to the first '0' and writes the sum of their codes.
#include <cstdint>
#include <iostream>

int main() {
    std::int32_t a = 0;
    char t = 0;
    std::cin >> t;
    // The end of input ends the sum as a '0' would: a read there leaves t
    // unchanged, and the loop would never end.
    while (std::cin && t != '0') {
        // Codes are signed bytes, so 0x80 to 0xFF add -128 to -1; the sum
        // wraps in 32 bits.
        a += t;
        std::cin >> t;
    }
    std::cout << a;
    return 0;
}
