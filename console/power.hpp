// Powers as the console runtime's math library takes them: an exponent that
// is a whole number within the 32-bit range goes by repeated squaring and
// multiplication, so a square is the product rounded once and every power
// that binary64 holds exactly (10^22, 2^n, (-1)^n) comes out exact. Other
// exponents go to the C library's pow.
#pragma once

#include <cstdint>

namespace console {

// x to the integer power n by repeated squaring; a negative n gives 1 divided
// by the power of -n.
double pow(double x, std::int32_t n);

// x to the power y: pow(x, n) above when y is a whole number from
// -2147483648 to 2147483647, otherwise the C library's pow.
double pow(double x, double y);

}  // namespace console
