// Reads five characters and writes each of them shifted by three: a lowercase
// letter moves three places on in the alphabet, x y z wrapping to a b c, and
// every other character moves three codes on.
#include <cstdint>
#include <iostream>

int main() {
    const std::int32_t k = 3;
    const std::int32_t threshold = 122 - k;

    // Characters that a read at the end of input leaves unset are 0.
    char s[5] = {};
    for (std::int32_t i = 0; i < 5; ++i) {
        std::cin >> s[i];
    }

    for (std::int32_t i = 0; i < 5; ++i) {
        // Compared as signed bytes, so 0x80 to 0xFF lie below the threshold;
        // the codes 123 to 127 above 'z' move back with the last letters.
        if (s[i] > threshold) {
            s[i] = static_cast<char>(s[i] - (26 - k));
        } else {
            // Kept in 8 bits: the top three byte values become the codes 0 to 2.
            s[i] = static_cast<char>(s[i] + k);
        }
        std::cout << s[i];
    }
    return 0;
}
