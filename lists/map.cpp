// Marks the integers of a first list and answers each integer of a second
// list with "Yes" when it was marked and "No" otherwise, one line each.
#include <cstdint>
#include <iostream>
#include <map>

std::map<std::int32_t, std::int32_t> s;

int main() {
    // Values that a read at the end of input leaves unset are 0.
    std::int32_t n = 0;
    std::cin >> n;
    // A counter running from 1 while it is <= the largest value never ends.
    if (n == INT32_MAX) { std::cerr << "map: count " << n << " is too large\n"; return 1; }
    for (std::int32_t i = 1; i <= n; ++i) {
        std::int32_t x = 0;
        std::cin >> x;
        s[x] = 1;
        // Once the input has ended or failed, no later read takes a value:
        // the query count stays 0 and nothing is written, however many passes
        // follow. Stopping here keeps a large count with few values from
        // taking seconds.
        if (!std::cin) {
            break;
        }
    }

    std::int32_t m = 0;
    std::cin >> m;
    if (m == INT32_MAX) { std::cerr << "map: count " << m << " is too large\n"; return 1; }
    for (std::int32_t j = 1; j <= m; ++j) {
        std::int32_t y = 0;
        std::cin >> y;
        if (s[y] == 1) {
            std::cout << "Yes\n";
        } else {
            std::cout << "No\n";
        }
    }
    return 0;
}
