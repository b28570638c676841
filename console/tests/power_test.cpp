/*
 * Checks both overloads of pow, with exact comparisons throughout, since the order of the
 * multiplications decides the last bit. Whole exponents are compared with products written out by
 * hand or with exactly known powers. Fractional and out-of-range exponents are compared with
 * std::pow or expected to give a not-a-number.
 */
#include "console/power.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

TEST(Power, SquareIsTheProductRoundedOnce) {
    // Exact ties between two binary64 values: the product rounds to even,
    // where the C library's pow may round the other way.
    for (const double r : {523420492.0, 264919786.0, 2001411056.0, 2147483647.0, 94906267.0}) {
        EXPECT_EQ(console::pow(r, 2.0), r * r) << "base " << r;
        EXPECT_EQ(console::pow(r, 2), r * r) << "base " << r;
    }
    // The exact square is 273969011445522064, halfway between two doubles 32 apart; the even one
    // ends in 048.
    EXPECT_EQ(console::pow(523420492.0, 2.0), 273969011445522048.0);
}

TEST(Power, PowersOfTenUpTo22AreExact) {
    double expected = 1.0;
    for (std::int32_t i = 0; i <= 22; ++i) {
        EXPECT_EQ(console::pow(10.0, static_cast<double>(i)), expected) << "exponent " << i;
        // 10^22 is 5^22 * 2^22, and 5^22 fits in the 53 bits of the significand.
        expected *= 10.0;  // exact up to 10^22
    }
    EXPECT_EQ(console::pow(10.0, 9.0), 1e9);
    EXPECT_EQ(console::pow(10.0, 10.0), 1e10);
}

TEST(Power, PowersOfTwoAndOfMinusOne) {
    EXPECT_EQ(console::pow(2.0, 31.0), 2147483648.0);
    EXPECT_EQ(console::pow(2.0, 1023.0), std::ldexp(1.0, 1023));
    EXPECT_EQ(console::pow(2.0, 1024.0), std::numeric_limits<double>::infinity());
    EXPECT_EQ(console::pow(2.0, -1022.0), std::ldexp(1.0, -1022));
    // The power of 1074 overflows before it is inverted.
    EXPECT_EQ(console::pow(2.0, -1074.0), 0.0);
    EXPECT_EQ(console::pow(-1.0, 7.0), -1.0);
    EXPECT_EQ(console::pow(-1.0, 8.0), 1.0);
    EXPECT_EQ(console::pow(-1.0, 2147483647.0), -1.0);
    // The magnitude 2^31 has a single set bit, reached after 31 squarings, the first of which
    // turns -1 into 1.
    EXPECT_EQ(console::pow(-1.0, -2147483648.0), 1.0);
}

TEST(Power, NegativeExponentDividesOneByThePower) {
    EXPECT_EQ(console::pow(3.0, -2), 1.0 / 9.0);
    EXPECT_EQ(console::pow(0.0, -1), std::numeric_limits<double>::infinity());
    // Exponent 3 is binary 11: the result takes x, then x squared, and is inverted last.
    EXPECT_EQ(console::pow(1.1, -3), 1.0 / (1.1 * (1.1 * 1.1)));
}

TEST(Power, RepeatedSquaringOrderOfProducts) {
    // 1.1^5 = x * (x^2)^2: the result takes x, then the squared square.
    const double x = 1.1;
    const double square = x * x;
    EXPECT_EQ(console::pow(x, 5), x * (square * square));
    EXPECT_EQ(console::pow(x, 0), 1.0);
    // With no bit set nothing is multiplied in, so even a not-a-number base gives 1.
    EXPECT_EQ(console::pow(std::numeric_limits<double>::quiet_NaN(), 0), 1.0);
}

TEST(Power, OtherExponentsGoToTheCLibrary) {
    EXPECT_EQ(console::pow(2.0, 0.5), std::pow(2.0, 0.5));
    EXPECT_EQ(console::pow(4.0, 1.0 / 3.0), std::pow(4.0, 1.0 / 3.0));
    // 2147483648 is whole but one past the 32-bit range.
    EXPECT_EQ(console::pow(1.0000001, 2147483648.0), std::pow(1.0000001, 2147483648.0));
    EXPECT_TRUE(std::isnan(console::pow(-8.0, 1.0 / 3.0)));
    EXPECT_TRUE(std::isnan(console::pow(2.0, std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
