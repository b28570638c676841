/*
 * Runs to_int32 over a table of values around both ends of the 32-bit range, plus infinities, a
 * not-a-number and small fractions, then over a few floats.
 */
#include "console/real_to_int.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

struct ConversionCase {
    double value;
    std::int32_t expected;
};

class ToInt32Test : public testing::TestWithParam<ConversionCase> {};

TEST_P(ToInt32Test, TruncatesOrGivesTheSmallestValue) {
    EXPECT_EQ(console::to_int32(GetParam().value), GetParam().expected) << "value " << GetParam().value;
}

const double inf = std::numeric_limits<double>::infinity();

// The range applies to the truncated value: 2147483647.9 becomes 2147483647 and fits, while
// 2147483648.0 does not. INT32_MIN is ambiguous as a result, since -2147483648.9 truncates to it
// validly and -2147483649.0 gets it for being out of range.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, ToInt32Test,
    testing::Values(ConversionCase{2147483648.0, INT32_MIN}, ConversionCase{-2147483648.0, INT32_MIN},
                    ConversionCase{2147483647.9, 2147483647}, ConversionCase{2147483647.0, 2147483647},
                    ConversionCase{-2147483648.9, INT32_MIN}, ConversionCase{-2147483649.0, INT32_MIN},
                    ConversionCase{-2147483647.5, -2147483647},
                    ConversionCase{std::numeric_limits<double>::quiet_NaN(), INT32_MIN}, ConversionCase{inf, INT32_MIN},
                    ConversionCase{-inf, INT32_MIN}, ConversionCase{-0.5, 0}, ConversionCase{0.5, 0},
                    ConversionCase{-0.0, 0}, ConversionCase{-7.99, -7}, ConversionCase{7.99, 7},
                    ConversionCase{1e300, INT32_MIN}, ConversionCase{4294967296.0, INT32_MIN}));

TEST(ToInt32, FloatValuesWidenExactly) {
    // The largest float below 2^31, which is 2^31 - 128.
    EXPECT_EQ(console::to_int32(2147483520.0f), 2147483520);
    EXPECT_EQ(console::to_int32(2147483648.0f), INT32_MIN);
    EXPECT_EQ(console::to_int32(-3.75f), -3);
}

}  // namespace
