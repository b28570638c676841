// Real-number output as the console runtime writes it: six significant digits,
// fixed or exponent notation by the decimal exponent, and an exponent of at
// least three digits unless PRINTF_EXPONENT_DIGITS asks for two.
#pragma once

#include <string>

namespace console {

// Formats value the way the stream's default floating-point notation does
// (%g semantics) with the given precision, then widens the exponent to at
// least exponent_digits digits. Every not-a-number is "nan", without a sign.
std::string format_real(double value, int precision, int exponent_digits);

// The exponent width that the environment asks for right now: 2 when
// PRINTF_EXPONENT_DIGITS is set and begins with 0, 1 or 2, otherwise 3.
int exponent_digits_from_environment();

}  // namespace console
