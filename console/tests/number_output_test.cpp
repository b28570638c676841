/*
 * Checks the console's text for real numbers at two levels: format_real called directly, and
 * streams that carry the locale of std::cout. A table pins chosen values, and a run over random
 * bit patterns compares the result with the C library's own text. The environment variable is
 * state shared by the whole process, so tests that depend on it set or unset it first. Nothing is
 * printed to std::cout; its locale is copied to string streams whose text can be compared.
 */
#include "console/number_output.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <random>
#include <sstream>
#include <string>

namespace {

// One row of the table: the value, the least number of exponent digits, and the exact text
// expected at a precision of 6.
struct FormatCase {
    double value;
    int exponent_digits;
    const char* text;
};

class FormatRealTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatRealTest, WritesTheConsoleText) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(console::format_real(c.value, 6, c.exponent_digits), c.text) << "value " << c.value;
}

// Also used negated below: that flips the sign bit, which printf may show as "-nan" but the
// expected text leaves out.
const double nan_value = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// The ties show the rounding. 1000005 is 1.000005e6, halfway between 1.00000 and 1.00001, and goes
// to the even 1.00000, written "1e+006"; 1000015 goes up to 1.00002 and 1000025 down to the same
// 1.00002. 99999.95 is no tie, since its binary value lies slightly below the decimal one, giving
// 99999.9.
INSTANTIATE_TEST_SUITE_P(
    Rule, FormatRealTest,
    testing::Values(
        // Integers and fixed notation, trailing zeros and point dropped.
        FormatCase{0.0, 3, "0"}, FormatCase{240.0, 3, "240"}, FormatCase{-6.0, 3, "-6"},
        FormatCase{1.5, 3, "1.5"}, FormatCase{5.0 / 3.0, 3, "1.66667"}, FormatCase{100000.0, 3, "100000"},
        FormatCase{999999.0, 3, "999999"}, FormatCase{0.0001, 3, "0.0001"}, FormatCase{0.000123456, 3, "0.000123456"},
        // Six significant digits, round half to even on the exact binary value.
        FormatCase{1234567.0, 3, "1.23457e+006"}, FormatCase{1234567.0, 2, "1.23457e+06"},
        FormatCase{2.5e-5, 3, "2.5e-005"}, FormatCase{1000005.0, 3, "1e+006"}, FormatCase{1000015.0, 3, "1.00002e+006"},
        FormatCase{1000025.0, 3, "1.00002e+006"}, FormatCase{0.3, 3, "0.3"},
        // Fixed below 10^6, exponent from 10^6 up and below 10^-4.
        FormatCase{999999.5, 3, "1e+006"}, FormatCase{99999.95, 3, "99999.9"},
        FormatCase{0.0000999999, 3, "9.99999e-005"}, FormatCase{1e7, 3, "1e+007"}, FormatCase{1e7, 2, "1e+07"},
        FormatCase{-1e7, 3, "-1e+007"}, FormatCase{33554432.0, 3, "3.35544e+007"}, FormatCase{4037913.0, 3, "4.03791e+006"},
        // Exponents that need three digits anyway.
        FormatCase{1e100, 2, "1e+100"}, FormatCase{1e100, 3, "1e+100"}, FormatCase{DBL_MAX, 2, "1.79769e+308"},
        FormatCase{DBL_MIN, 3, "2.22507e-308"}, FormatCase{4.9406564584124654e-324, 3, "4.94066e-324"},
        FormatCase{1e-10, 3, "1e-010"}, FormatCase{1e-10, 2, "1e-10"},
        // Infinities, not-a-numbers, negative zero.
        FormatCase{inf, 3, "inf"}, FormatCase{-inf, 3, "-inf"}, FormatCase{nan_value, 3, "nan"},
        FormatCase{-nan_value, 3, "nan"}, FormatCase{-0.0, 3, "-0"}, FormatCase{-0.0, 2, "-0"},
        // A float is widened to double before it is written.
        FormatCase{static_cast<double>(0.1f), 3, "0.1"}, FormatCase{static_cast<double>(16777217.0f), 3, "1.67772e+007"}));

TEST(FormatReal, PrecisionOfZeroMeansOne) {
    // With one digit, 2.5 is a tie and goes to the even 2.
    EXPECT_EQ(console::format_real(2.5, 0, 3), "2");
    // The decimal exponent 3 is not below the precision 1, which is what makes %g choose exponent
    // notation.
    EXPECT_EQ(console::format_real(1234.0, 1, 3), "1e+003");
    EXPECT_EQ(console::format_real(1234.5678, 8, 3), "1234.5678");
}

// The environment variable, looked up at each conversion.
class ExponentSettingTest : public testing::Test {
protected:
    // The variable would otherwise outlive the test and change the exponent width in later ones of
    // the same process.
    void TearDown() override { unsetenv("PRINTF_EXPONENT_DIGITS"); }

    static std::string streamed(double value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }
};

TEST_F(ExponentSettingTest, UnsetGivesThreeDigits) {
    unsetenv("PRINTF_EXPONENT_DIGITS");
    EXPECT_EQ(console::exponent_digits_from_environment(), 3);
}

TEST_F(ExponentSettingTest, ValuesBeginningWithZeroOneOrTwoGiveTwoDigits) {
    // Only the first character counts, so "27" and "1x" are accepted although neither is the
    // number 0, 1 or 2.
    for (const char* value : {"2", "1x", "0", "27", "1"}) {
        setenv("PRINTF_EXPONENT_DIGITS", value, 1);
        EXPECT_EQ(console::exponent_digits_from_environment(), 2) << "value " << value;
    }
}

TEST_F(ExponentSettingTest, OtherValuesGiveThreeDigits) {
    // Leading blanks are not skipped: " 2" begins with a space and so gives three digits.
    for (const char* value : {"3", "", "9", " 2", "x2"}) {
        setenv("PRINTF_EXPONENT_DIGITS", value, 1);
        EXPECT_EQ(console::exponent_digits_from_environment(), 3) << "value \"" << value << '"';
    }
}

// The facet reads the environment inside each conversion, so one stream changes width between two
// values without a new imbue. The same number comes out with three, two and again three exponent
// digits.
TEST_F(ExponentSettingTest, StreamsFollowTheSettingAtEachConversion) {
    // The facet is installed on std::cout; give a string stream the same locale.
    std::ostringstream out;
    out.imbue(std::cout.getloc());
    unsetenv("PRINTF_EXPONENT_DIGITS");
    out << 1234567.0 << ' ';
    setenv("PRINTF_EXPONENT_DIGITS", "2", 1);
    out << 1234567.0 << ' ';
    setenv("PRINTF_EXPONENT_DIGITS", "3", 1);
    // 1234567 is below 2^24, so the float holds it exactly and the text matches that of the
    // double.
    out << 1234567.0f << ' ' << -0.0 << ' ' << -nan_value;
    EXPECT_EQ(out.str(), "1.23457e+006 1.23457e+06 1.23457e+006 -0 nan");
}

// The facet belongs to the locale imbued on std::cout, not to the global locale, so a newly made
// string stream still writes two digits.
TEST(StreamInstall, CoutUsesTheRuleWithoutAnyCall) {
    unsetenv("PRINTF_EXPONENT_DIGITS");
    std::ostringstream plain;
    plain << 1e7;
    std::ostringstream console_like;
    console_like.imbue(std::cout.getloc());
    console_like << 1e7;
    EXPECT_EQ(plain.str(), "1e+07");  // an ordinary stream is untouched
    EXPECT_EQ(console_like.str(), "1e+007");
}

// Once fixed or scientific is set, the facet passes the value to the base class. That is why 1e7
// keeps a two-digit exponent here even though the locale is the console's.
TEST(StreamInstall, OtherNotationsAreLeftToTheLibrary) {
    std::ostringstream out;
    out.imbue(std::cout.getloc());
    out << std::fixed << 1.5 << ' ' << std::scientific << 1e7;
    EXPECT_EQ(out.str(), "1.500000 1.000000e+07");
}

// Only the exponent's width may differ from the C library's %.6g.
std::string library_text(double value) {
    // The C library may write a sign before nan, and random patterns include not-a-numbers of both
    // signs; format_real drops it.
    if (std::isnan(value)) {
        return "nan";
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
}

// Undoes the widening to three digits. In "1e+007" the part from the e on has 5 characters and its
// first digit is 0, so the text becomes "1e+07"; "1e+100" begins with 1 and stays as it is.
std::string two_digit_exponent(std::string text) {
    const auto e = text.find('e');
    if (e != std::string::npos && text.size() - e == 5 && text[e + 2] == '0') {
        text.erase(e + 2, 1);
    }
    return text;
}

TEST(FormatRealProperty, AgreesWithTheCLibraryOnRandomBitPatterns) {
    // A fixed seed makes every run test the same values, so a failure can be repeated.
    std::mt19937_64 random(20261221);
    for (int k = 0; k < 200000; ++k) {
        const std::uint64_t bits = random();
        double value;
        // Copying the bytes reinterprets the bits, so subnormals, infinities and not-a-numbers can
        // turn up as well as ordinary values.
        std::memcpy(&value, &bits, sizeof value);
        const std::string expected = library_text(value);
        const std::string three = console::format_real(value, 6, 3);
        ASSERT_EQ(console::format_real(value, 6, 2), expected) << "bits " << bits;
        ASSERT_EQ(two_digit_exponent(three), expected) << "bits " << bits;
        const auto e = three.find('e');
        if (e != std::string::npos) {
            // Takes off the e and the sign: for "1e+007", 6 - 1 - 2 = 3 digits.
            ASSERT_GE(three.size() - e - 2, 3u) << "bits " << bits;
        }
    }
}

}  // namespace
