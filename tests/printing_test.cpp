/*
 * Checks the text FormatFixed gives for single doubles against texts fixed in advance. Rows of
 * PrintCase, grouped into suites by the rule they exercise, all pass through one parameterized
 * body that formats the value and compares the whole string, blanks included. The expectations pin
 * a two-step rounding: first to 15 significant digits, then to the wanted decimals, with halves
 * going away from zero. The largest double has a test of its own, because its long run of zeros is
 * built at run time. Rows share no state, so their order does not matter.
 */
#include "numbers/printing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace qx {
namespace {

// Rows fill this aggregate by position, and precision and width are both int, so swapping the two
// still compiles and only changes what is tested. The pointers own nothing; string literals
// outlive the copies gtest keeps.
struct PrintCase {
  // Becomes part of the test's name through CaseName, so gtest needs it unique within its suite
  // and made of letters, digits and underscores only.
  const char* name;
  double value;
  int precision;
  // The least length of the whole text, with sign and point counted; zero or a negative number
  // adds no blanks.
  int width;
  bool leftJustify;
  const char* expected;
};

// gtest finds this by argument-dependent lookup, so it has to stay in PrintCase's namespace;
// without it a failure would show the row as raw bytes.
void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }

class FormatFixedTest : public ::testing::TestWithParam<PrintCase> {};

TEST_P(FormatFixedTest, PrintsByTheRule) {
  const PrintCase& c = GetParam();
  // The result is a std::string, so the comparison with the char pointer is by content, not by
  // address.
  EXPECT_EQ(FormatFixed(c.value, c.precision, c.width, c.leftJustify), c.expected);
}

std::string CaseName(const ::testing::TestParamInfo<PrintCase>& info) { return info.param.name; }

// Expected texts are worked out by hand from the doubles' exact values.
INSTANTIATE_TEST_SUITE_P(
    ExactHalves, FormatFixedTest,
    ::testing::Values(PrintCase{"EighthGoesUp", 0.125, 2, 0, false, "0.13"},
                      PrintCase{"OneAndAnEighthGoesUp", 1.125, 2, 0, false, "1.13"},
                      PrintCase{"ThreeEighthsGoUp", 0.375, 2, 0, false, "0.38"},
                      PrintCase{"TwoAndAHalfToThree", 2.5, 0, 0, false, "3"},
                      PrintCase{"NegativeHalfAwayFromZero", -1.125, 2, 0, false, "-1.13"},
                      PrintCase{"NegativeTwoAndAHalf", -2.5, 0, 0, false, "-3"},
                      PrintCase{"HalfOfOneDecimalLiftsZero", 0.5, 0, 0, false, "1"}),
    CaseName);

// A double just below a decimal half prints as the decimal it stands for.
INSTANTIATE_TEST_SUITE_P(
    FifteenDigitsFirst, FormatFixedTest,
    ::testing::Values(
        // 2.67499999999999982236431605997495353221893310546875 is 2.67500000000000 at 15 digits.
        PrintCase{"TwoSixSevenFiveStandsForTheHalf", 2.675, 2, 0, false, "2.68"},
        // 1.00499999999999989341858963598497211933135986328125
        PrintCase{"OnePointZeroZeroFive", 1.005, 2, 0, false, "1.01"},
        // 2.2749999999999994671...
        PrintCase{"DifferenceOfCoordinates", 9.1 - 6.825, 2, 0, false, "2.28"},
        PrintCase{"DoubleBelowAHalf", 0.49999999999999994, 0, 0, false, "1"},
        PrintCase{"DecimalBelowAHalf", 0.49999999999999, 0, 0, false, "0"},
        PrintCase{"DecimalBelowTheHalfOfTheLastDecimal", 2.67499999999999, 2, 0, false, "2.67"},
        // 0.99499999999999999555910790149937 is 0.995000000000000 at 15 digits.
        PrintCase{"ZeroNineNineFiveCarriesToOne", 0.995, 2, 0, false, "1.00"},
        // Exact halves at the 16th digit go up, where rounding to even would not.
        PrintCase{"HalfAtTheSixteenthDigit", 123456789012344.5, 0, 0, false, "123456789012345"},
        PrintCase{"OddHalfAtTheSixteenthDigit", 123456789012345.5, 0, 0, false, "123456789012346"},
        // 0.01100049999999999986166621 is 0.0110005000000000 at 15 digits.
        PrintCase{"SixDecimalsAfterFifteenDigits", 0.0110005, 6, 0, false, "0.011001"},
        // 2^60 = 1152921504606846976
        PrintCase{"LargeIntegerKeepsFifteenDigits", 1152921504606846976.0, 0, 0, false,
                  "1152921504606850000"},
        PrintCase{"FifteenDigitsOfAThird", 1000.0 / 3.0, 15, 0, false, "333.333333333333000"},
        PrintCase{"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), 6, 0, false,
                  "0.000000"},
        PrintCase{"CarryIntoANewIntegerDigit", 9.996, 2, 0, false, "10.00"}),
    CaseName);

// The sign follows the value, not the rounded digits: -0.001 at two decimals leaves only zeros,
// yet prints "-0.00".
INSTANTIATE_TEST_SUITE_P(
    SignsAndZeros, FormatFixedTest,
    ::testing::Values(PrintCase{"Zero", 0.0, 6, 0, false, "0.000000"},
                      PrintCase{"NegativeZeroKeepsItsSign", -0.0, 6, 0, false, "-0.000000"},
                      PrintCase{"NegativeRoundingToZeroKeepsItsSign", -0.001, 2, 0, false, "-0.00"},
                      PrintCase{"TinyPositiveIsZero", 0.0004, 3, 0, false, "0.000"},
                      PrintCase{"NegativeWithoutDecimals", -12.4, 0, 0, false, "-12"}),
    CaseName);

// Rounding comes before padding: 9.996 at two decimals grows to "10.00", five characters, which a
// width of 4 does not cut. "-1.5" has four characters, so a width of 6 puts two blanks before the
// sign.
INSTANTIATE_TEST_SUITE_P(
    WidthAndPrecision, FormatFixedTest,
    ::testing::Values(PrintCase{"WidthPadsOnTheLeft", 2.5, 0, 2, false, " 3"},
                      PrintCase{"LeftJustifiedPadsOnTheRight", 12.0, 0, 3, true, "12 "},
                      PrintCase{"WidthCountsTheSign", -1.5, 1, 6, false, "  -1.5"},
                      PrintCase{"LongerThanWidthIsPrintedWhole", 9.996, 2, 4, false, "10.00"},
                      PrintCase{"NegativeWidthAddsNothing", 1.0, 1, -5, false, "1.0"},
                      PrintCase{"PrecisionAboveFifteenIsClamped", 0.1, 40, 0, false,
                                "0.100000000000000"},
                      PrintCase{"NegativePrecisionIsZero", 2.4, -3, 0, false, "2"},
                      PrintCase{"FifteenDecimals", 1.0 / 3.0, 15, 0, false, "0.333333333333333"}),
    CaseName);

// Not-finite values come only from a fault upstream; the host must never read "nan" or "inf".
INSTANTIATE_TEST_SUITE_P(
    NotFinite, FormatFixedTest,
    ::testing::Values(PrintCase{"NanPrintsZero", std::nan(""), 2, 0, false, "0.00"},
                      PrintCase{"InfinityPrintsZero", std::numeric_limits<double>::infinity(), 0, 3,
                                false, "  0"},
                      PrintCase{"NegativeInfinityPrintsZero",
                                -std::numeric_limits<double>::infinity(), 1, 0, false, "0.0"}),
    CaseName);

TEST(FormatFixedRange, LargestDoubleKeepsFifteenDigitsAndAllIntegerPlaces) {
  // The value is about 1.7976931348623157e308, which has 309 integer digits. The sixteenth digit,
  // 5 with more behind it, lifts the fifteenth from 1 to 2, and 294 zeros fill the remaining
  // places.
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::max(), 0),
            "179769313486232" + std::string(294, '0'));
  // Sign, 309 integer digits, point and one decimal make 312 characters.
  EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::max(), 1),
            "-179769313486232" + std::string(294, '0') + ".0");
}

}  // namespace
}  // namespace qx
