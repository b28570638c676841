// Conversion of a real number to a 32-bit integer as the console runtime
// does it: truncation toward zero, and -2147483648 for a not-a-number and for
// every value whose truncation lies outside the 32-bit range.
#pragma once

#include <cstdint>

namespace console {

std::int32_t to_int32(double value);

}  // namespace console
