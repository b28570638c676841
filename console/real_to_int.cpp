/*
 * Truncates before it checks the range, so the final cast only meets a whole number that int32_t
 * can hold.
 */
#include "console/real_to_int.hpp"

#include <cmath>

namespace console {

std::int32_t to_int32(double value) {
    if (std::isnan(value)) {
        return INT32_MIN;
    }
    const double whole = std::trunc(value);
    if (whole < -2147483648.0 || whole > 2147483647.0) {
        return INT32_MIN;
    }
    return static_cast<std::int32_t>(whole);
}

}  // namespace console
