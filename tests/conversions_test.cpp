/*
 * Checks the conversions between text and numbers: reading integers and doubles from the front of
 * a text, writing them back, swapping certain numbers for short codes, and wrapping 64-bit values
 * to 32 bits. The readers are driven by tables of named cases, each table feeding one
 * parameterized test that compares the result with the expected value. Plain tests cover
 * megabyte-long inputs, the code table in both directions, number formatting and wrapping. The
 * expectations together fix a contract without errors: text without a number reads as zero,
 * integers clamp at the 32-bit limits, and doubles overflow to infinity.
 */
#include "numbers/conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace qx {
namespace {

// Serves both case structs, since it needs only a name member. GoogleTest puts the result into the
// test's name, so a case name must be unique within its instantiation and hold only letters,
// digits and underscores.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct IntCase {
  const char* name;
  const char* text;
  std::int32_t expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// IntCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const IntCase& c, std::ostream* os) { *os << c.name; }

class TextToIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(TextToIntTest, ReadsTheLeadingInteger) {
  EXPECT_EQ(TextToInt(GetParam().text), GetParam().expected);
}

// Codes match only as a whole text and in exact case: "b" gives 11, but "B" gives 0 because it
// falls through to decimal reading and has no digits. "Jww " with a trailing blank fails the same
// way.
INSTANTIATE_TEST_SUITE_P(CodeTexts, TextToIntTest,
                         ::testing::Values(IntCase{"LetterA", "a", 10}, IntCase{"LetterB", "b", 11},
                                           IntCase{"LetterF", "f", 15},
                                           IntCase{"Jww", "Jww", 99999},
                                           IntCase{"UpperCaseBIsNoCode", "B", 0},
                                           IntCase{"UpperCaseAIsNoCode", "A", 0},
                                           IntCase{"LetterGIsNoCode", "g", 0},
                                           IntCase{"CodeMustBeTheWholeText", "Jww ", 0},
                                           IntCase{"LowerCaseJwwIsNoCode", "jww", 0},
                                           IntCase{"DigitsOfJww", "99999", 99999}),
                         CaseName<IntCase>);

// Reading skips leading white space, takes one optional sign and stops at the first character that
// is no digit, so "3.9" gives 3 and "0x10" gives 0. The digits must follow the sign directly: "-
// 4" gives 0.
INSTANTIATE_TEST_SUITE_P(
    Decimal, TextToIntTest,
    ::testing::Values(IntCase{"Digit", "7", 7}, IntCase{"LeadingWhiteSpace", " \t-42", -42},
                      IntCase{"PlusSign", "+5", 5}, IntCase{"DigitsThenLetters", "12abc", 12},
                      IntCase{"DecimalPointEnds", "3.9", 3}, IntCase{"Dummy", "Dummy", 0},
                      IntCase{"Empty", "", 0}, IntCase{"SignAlone", "-", 0},
                      IntCase{"SignThenBlank", "- 4", 0},
                      IntCase{"HexadecimalReadsItsZero", "0x10", 0},
                      IntCase{"LeadingZeros", "0009", 9}),
    CaseName<IntCase>);

// Digits beyond 32 bits clamp instead of overflowing.
INSTANTIATE_TEST_SUITE_P(
    Overflow, TextToIntTest,
    ::testing::Values(IntCase{"Largest", "2147483647", kMax},
                      IntCase{"OneBeyondLargest", "2147483648", kMax},
                      IntCase{"TwentyDigits", "99999999999999999999", kMax},
                      IntCase{"Smallest", "-2147483648", kMin},
                      IntCase{"OneBelowSmallest", "-2147483649", kMin},
                      IntCase{"ManyNegativeDigits", "-123456789012345678901234567890", kMin},
                      IntCase{"ManyZerosThenDigits", "0000000000000000000000000000012", 12}),
    CaseName<IntCase>);

// With 1048576 digits the value must stay clamped however many digits follow the one that passed
// the limit; an accumulator that kept growing would overflow.
TEST(TextToIntLong, AMegabyteOfDigitsClamps) {
  EXPECT_EQ(TextToInt(std::string(1 << 20, '9')), kMax);
  EXPECT_EQ(TextToInt("-" + std::string(1 << 20, '7')), kMin);
}

struct DoubleCase {
  const char* name;
  const char* text;
  double expected;
};

void PrintTo(const DoubleCase& c, std::ostream* os) { *os << c.name; }

class TextToDoubleTest : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(TextToDoubleTest, ReadsTheLeadingDecimalNumber) {
  const double value = TextToDouble(GetParam().text);
  EXPECT_EQ(value, GetParam().expected);
  // The comparison above treats 0.0 and -0.0 as equal, so the sign is checked separately. This is
  // what tells "-0", which keeps its sign, from "-", which must give a positive zero.
  EXPECT_EQ(std::signbit(value), std::signbit(GetParam().expected));
}

// Values are compared exactly, so rounding matters. 9007199254740993 is 2^53 + 1, halfway between
// two doubles, and the tie goes to the even one, 9007199254740992. A comma ends the number, so
// "3,5" is 3 whatever the locale.
INSTANTIATE_TEST_SUITE_P(
    Decimal, TextToDoubleTest,
    ::testing::Values(
        DoubleCase{"Plain", "12.5", 12.5},
        DoubleCase{"WhiteSpaceSignExponent", " \t-3.25e2xyz", -325.0},
        DoubleCase{"PlusSign", "+7", 7.0}, DoubleCase{"NoIntegerDigits", ".5", 0.5},
        DoubleCase{"NoFractionDigits", "5.", 5.0}, DoubleCase{"UpperCaseExponent", "1E3", 1000.0},
        DoubleCase{"NegativeExponent", "25e-2", 0.25},
        DoubleCase{"DigitsThenLetters", "12abc", 12.0},
        DoubleCase{"ExponentWithoutDigits", "1e", 1.0},
        DoubleCase{"ExponentSignWithoutDigits", "1e+", 1.0},
        DoubleCase{"SecondPointEnds", "1.2.3", 1.2},
        DoubleCase{"CommaIsNoDecimalPoint", "3,5", 3.0}, DoubleCase{"NegativeZero", "-0", -0.0},
        DoubleCase{"FifteenDigitInteger", "-999999999999999", -999999999999999.0},
        DoubleCase{"SixteenDigitsRoundToTheNearest", "9007199254740993", 9007199254740992.0},
        DoubleCase{"NearestDouble", "0.1", 0.1},
        DoubleCase{"ManyDigitsRoundOnce", "2.67499999999999982236431605997495", 2.675}),
    CaseName<DoubleCase>);

// The C library's strtod would accept "inf", "nan" and "0x1p3"; here such words give 0.0 and a
// hexadecimal text yields just its leading zero.
INSTANTIATE_TEST_SUITE_P(
    NoNumber, TextToDoubleTest,
    ::testing::Values(DoubleCase{"Dummy", "Dummy", 0.0}, DoubleCase{"Empty", "", 0.0},
                      DoubleCase{"SignAlone", "-", 0.0}, DoubleCase{"PointAlone", ".", 0.0},
                      DoubleCase{"SignPoint", "+.e5", 0.0}, DoubleCase{"Infinity", "inf", 0.0},
                      DoubleCase{"InfinityWord", "-Infinity", 0.0},
                      DoubleCase{"NotANumber", "nan", 0.0},
                      DoubleCase{"HexadecimalReadsItsZero", "0x10", 0.0},
                      DoubleCase{"HexadecimalFraction", "0x1p3", 0.0}),
    CaseName<DoubleCase>);

// Only an overflowing decimal text gives a value that is not finite, so callers can refuse it.
INSTANTIATE_TEST_SUITE_P(
    Range, TextToDoubleTest,
    ::testing::Values(DoubleCase{"OverflowIsInfinite", "1e400", kInfinity},
                      DoubleCase{"NegativeOverflow", "-1e400", -kInfinity},
                      DoubleCase{"OverflowByIntegerDigits", "1000e306", kInfinity},
                      DoubleCase{"HugeExponent", "1e99999999999999999999", kInfinity},
                      DoubleCase{"UnderflowIsZero", "1e-400", 0.0},
                      DoubleCase{"NegativeUnderflowIsNegativeZero", "-1e-400", -0.0},
                      DoubleCase{"UnderflowBehindZeros", "0.0001e-330", 0.0},
                      DoubleCase{"HugeNegativeExponent", "5e-99999999999999999999", 0.0},
                      DoubleCase{"ZeroWithHugeExponent", "0e99999", 0.0},
                      DoubleCase{"SubnormalIsKept", "1e-310", 1e-310},
                      DoubleCase{"LargestDouble", "1.7976931348623157e308",
                                 std::numeric_limits<double>::max()}),
    CaseName<DoubleCase>);

// Length alone must not decide the result: a 1 behind a megabyte of zeros underflows to 0.0, a
// megabyte of nines overflows, and a tiny last digit leaves 1.0 unchanged.
TEST(TextToDoubleLong, AMegabyteOfDigitsIsRead) {
  EXPECT_EQ(TextToDouble("0." + std::string(1 << 20, '0') + "1"), 0.0);
  EXPECT_EQ(TextToDouble(std::string(1 << 20, '9')), kInfinity);
  EXPECT_EQ(TextToDouble("1." + std::string(1 << 20, '0') + "1x"), 1.0);
}

// Every code is read back as the number it was written for, and only numbers above 9 get codes.
TEST(CodeTable, CodesAndNumbersAreInverse) {
  // The index is the number itself, so entry 10 must be "a" and entry 15 "f".
  const char* const texts[] = {"0", "1", "2", "3", "4", "5", "6", "7",
                               "8", "9", "a", "b", "c", "d", "e", "f"};
  for (std::int32_t number = 0; number <= 15; ++number) {
    EXPECT_EQ(IntToCodeText(number), texts[number]);
    EXPECT_EQ(TextToInt(IntToCodeText(number)), number);
  }
  EXPECT_EQ(IntToCodeText(99999), "Jww");
  EXPECT_EQ(TextToInt(IntToCodeText(99999)), 99999);
}

TEST(CodeTable, NumbersWithoutACodeKeepTheirDigits) {
  // 16 is the first number past "f", and 99998 sits just below the one large number that has a
  // code.
  EXPECT_EQ(IntToCodeText(16), "16");
  EXPECT_EQ(IntToCodeText(-3), "-3");
  EXPECT_EQ(IntToCodeText(99998), "99998");
  EXPECT_EQ(IntToCodeText(kMin), "-2147483648");
  // The digits are matched as text, not by value: read as a number, "010" would be 10 and turn
  // into "a".
  EXPECT_EQ(DigitsToCode("010"), "010");
  EXPECT_EQ(DigitsToCode("12"), "c");
  EXPECT_EQ(CodeToDigits("Jww"), "99999");
  EXPECT_EQ(CodeToDigits("C"), "C");
}

TEST(NumberTexts, IntegersAndSixDecimals) {
  EXPECT_EQ(IntToText(0), "0");
  // Unlike IntToCodeText, which gives "a" for 10, this writes plain digits.
  EXPECT_EQ(IntToText(10), "10");
  EXPECT_EQ(IntToText(kMax), "2147483647");
  EXPECT_EQ(IntToText(kMin), "-2147483648");
  EXPECT_EQ(DoubleToText(2.5), "2.500000");
  EXPECT_EQ(DoubleToText(2.3499996), "2.350000");
  // The value rounds to zero at six decimals, yet the minus sign stays in the text.
  EXPECT_EQ(DoubleToText(-0.0000004), "-0.000000");
  // 0.0110004999999999998617 is 0.011000500000000000 at 17 digits, so the half goes up.
  EXPECT_EQ(DoubleToText(0.0110005), "0.011001");
}

// The result is the value modulo 2^32, brought into the signed range: 2147483648 becomes
// -2147483648, and 2^32 + 7 becomes 7. The operands are widened to 64 bits before the arithmetic,
// since kMax + 1 in 32 bits would itself overflow.
TEST(Wrap32, WrapsAsTwosComplement) {
  EXPECT_EQ(Wrap32(5), 5);
  EXPECT_EQ(Wrap32(-1), -1);
  EXPECT_EQ(Wrap32(std::int64_t{kMax} + 1), kMin);
  EXPECT_EQ(Wrap32(std::int64_t{kMin} - 1), kMax);
  EXPECT_EQ(Wrap32(std::int64_t{1} << 32), 0);
  EXPECT_EQ(Wrap32((std::int64_t{1} << 32) + 7), 7);
  // The smallest 64-bit value is -2^63, a multiple of 2^32, so its low 32 bits are zero.
  EXPECT_EQ(Wrap32(std::numeric_limits<std::int64_t>::min()), 0);
}

}  // namespace
}  // namespace qx
