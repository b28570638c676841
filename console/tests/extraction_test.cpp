// Pins down what the library's formatted extraction does at its edges, which
// the programs rely on; a change in the library would show here.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <sstream>

namespace {

// Overflow is told apart from bad text by the stored value: the extreme on the side of the sign,
// with the fail flag set in both cases.
TEST(Extraction, IntegerBeyondItsTypeStoresTheExtremeAndFails) {
    std::istringstream in("2147483648 5");
    std::int32_t v = 7;
    in >> v;
    EXPECT_EQ(v, INT32_MAX);
    EXPECT_TRUE(in.fail());

    std::istringstream low("-2147483649");
    low >> v;
    EXPECT_EQ(v, INT32_MIN);
    EXPECT_TRUE(low.fail());

    std::istringstream wide("99999999999999999999");
    std::int64_t w = 7;
    wide >> w;
    EXPECT_EQ(w, INT64_MAX);
    EXPECT_TRUE(wide.fail());
}

TEST(Extraction, TextThatFormsNoValueStoresZeroAndFails) {
    std::istringstream in("abc");
    std::int32_t v = 7;
    in >> v;
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(in.fail());

    // The sign alone is taken as the start of a number, but the space ends it before a digit, so
    // the 5 is not reached.
    std::istringstream sign("- 5");
    v = 7;
    sign >> v;
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(sign.fail());

    std::istringstream real("x");
    double d = 7;
    real >> d;
    EXPECT_EQ(d, 0.0);
    EXPECT_TRUE(real.fail());
}

// A target keeps its value when the stream gives up before conversion starts: only whitespace is
// left, or an earlier extraction failed or reached the end. In "x 5" the first target is still set
// to 0, because its own conversion ran and failed.
TEST(Extraction, EndedOrFailedStreamLeavesLaterTargetsUnchanged) {
    std::istringstream in("  \n\t");
    std::int32_t v = 7;
    in >> v;
    EXPECT_EQ(v, 7);
    EXPECT_TRUE(in.fail());

    std::istringstream failed("x 5");
    std::int32_t first = 1;
    std::int32_t second = 2;
    failed >> first >> second;
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);

    std::istringstream ended("5");
    ended >> first >> second;
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 2);
    char c = 'q';
    ended >> c;
    EXPECT_EQ(c, 'q');
}

TEST(Extraction, ReadingStopsAtTheFirstCharacterThatCannotContinue) {
    std::istringstream in("12abc -3.5e2x");
    std::int32_t v = 0;
    in >> v;
    EXPECT_EQ(v, 12);
    EXPECT_FALSE(in.fail());
    char c = 0;
    in >> c;
    EXPECT_EQ(c, 'a');
    // Drops "bc"; the next extraction skips the space itself and takes "-3.5e2", leaving the x.
    in.ignore(2);
    double d = 0;
    in >> d;
    EXPECT_EQ(d, -350.0);
    in >> c;
    EXPECT_EQ(c, 'x');
}

// The stored value is the largest finite one, not infinity, so a caller must look at the fail flag
// to notice the overflow.
TEST(Extraction, RealBeyondTheLargestFiniteValueStoresItWithItsSign) {
    std::istringstream in("1e400");
    double d = 0;
    in >> d;
    EXPECT_EQ(d, DBL_MAX);
    EXPECT_TRUE(in.fail());

    std::istringstream neg("-1e400");
    neg >> d;
    EXPECT_EQ(d, -DBL_MAX);

    std::istringstream single("1e39");
    float f = 0;
    single >> f;
    EXPECT_EQ(f, FLT_MAX);
    EXPECT_TRUE(single.fail());
}

TEST(Extraction, SinglePrecisionIsRoundedFromTheTextDirectly) {
    // Rounding through double first would give 1.0f: the text lies just above
    // the half-way point between 1 and the next float.
    std::istringstream in("1.000000059604644775390625000001");
    float f = 0;
    in >> f;
    // This is 1 + 2^-23, the float after 1. A double would lose the final 1 of the text, leaving
    // the exact tie 1 + 2^-24, which rounds to even, 1.0f.
    EXPECT_EQ(f, 1.00000011920928955078125f);
}

TEST(Extraction, CharactersSkipWhitespaceAndAreSigned) {
    std::istringstream in(" \v\f\ra\n\xE9");
    char a = 0;
    char b = 0;
    in >> a >> b;
    EXPECT_EQ(a, 'a');
    // The byte 0xE9 is 233 unsigned, and 233 - 256 = -23 as a signed char.
    EXPECT_EQ(b, static_cast<char>(-23));
    EXPECT_LT(b, 0);
}

TEST(Extraction, WordsRunToWhitespaceIncludingZeroBytes) {
    // The length is given because a plain C string would end at the zero byte.
    std::istringstream in(std::string("ab\0cd ef", 8));
    char word[16] = {};
    in >> word;
    EXPECT_EQ(std::string(word, 5), std::string("ab\0cd", 5));
    EXPECT_EQ(word[5], '\0');
}

// Four chars hold three letters and the terminator, so 'd' stays in the stream for the next read.
TEST(Extraction, WordIntoAnArrayStopsAtItsCapacity) {
    std::istringstream in("abcdefgh");
    char word[4] = {};
    in >> word;
    EXPECT_EQ(std::string(word), "abc");
    EXPECT_EQ(in.peek(), 'd');
}

}  // namespace
