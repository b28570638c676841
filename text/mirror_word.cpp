// Reads one word and writes it followed by its characters in reverse order.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <iomanip>
#include <iostream>

int main() {
    // The word and its mirror image share the buffer, so a word may fill
    // half of it.
    const std::int32_t N = 9989;
    const std::int32_t longest = N / 2;
    // Input without a word leaves the buffer empty.
    char word[N] = {};

    // The read stops after the longest word; one that goes on past that does
    // not fit twice.
    std::cin >> std::setw(longest + 1) >> word;
    const int next = std::cin.peek();
    if (next != EOF && !std::isspace(next)) { std::cerr << "mirror_word: word longer than " << longest << " characters\n"; return 1; }

    // A zero byte inside the word ends it here.
    std::int32_t p = 0;
    while (word[p] != '\0') {
        ++p;
    }
    p = p - 1;

    // The sources lie in the first half, which this loop never writes; the
    // first store replaces the terminating zero.
    for (std::int32_t j = p + 1; j <= 2 * p + 1; ++j) {
        word[j] = word[2 * p + 1 - j];
    }
    for (std::int32_t k = 0; k <= 2 * p + 1; ++k) {
        std::cout << word[k];
    }
    return 0;
}
