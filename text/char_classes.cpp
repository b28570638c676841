// Reads one word and writes how many of its characters are letters, how many
// are decimal digits and how many are anything else.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <iostream>

int main() {
    const std::int32_t N = 9997;
    // Input without a word leaves the buffer empty.
    char word[N] = {};
    std::int32_t letters = 0;
    std::int32_t digits = 0;
    std::int32_t others = 0;
    std::int32_t length = 0;

    // The read stops when the buffer is full; a word that goes on past that
    // is longer than the buffer holds.
    std::cin >> word;
    const int next = std::cin.peek();
    if (next != EOF && !std::isspace(next)) { std::cerr << "char_classes: word longer than " << N - 1 << " characters\n"; return 1; }

    // A zero byte inside the word ends it here.
    while (word[length] != '\0') {
        ++length;
    }

    // Compared as signed bytes: 0x80 to 0xFF fall below every range.
    for (std::int32_t i = 0; i < length; ++i) {
        const char c = word[i];
        if ((c > 64 && c <= 90) || (c > 96 && c <= 122)) {
            ++letters;
        } else if (c > 47 && c <= 57) {
            ++digits;
        } else {
            ++others;
        }
    }
    std::cout << letters << ' ' << digits << ' ' << others;
    return 0;
}
