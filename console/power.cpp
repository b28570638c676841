#include "console/power.hpp"

#include <cmath>

namespace console {

double pow(double x, std::int32_t n) {
    // The magnitude of the smallest exponent does not fit in 32 signed bits.
    std::uint32_t bits = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
    double result = 1.0;
    for (;;) {
        if ((bits & 1u) != 0) {
            result *= x;
        }
        bits >>= 1;
        if (bits == 0) {
            break;
        }
        x *= x;
    }
    return n < 0 ? 1.0 / result : result;
}

double pow(double x, double y) {
    if (y >= -2147483648.0 && y <= 2147483647.0 && y == std::trunc(y)) {
        return pow(x, static_cast<std::int32_t>(y));
    }
    return std::pow(x, y);
}

}  // namespace console
