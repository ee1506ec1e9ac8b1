/*
 * Pins down, case by case, the text FormatFixed gives for a double. The rule under test rounds
 * twice, first to 17 significant digits and then to the asked decimals, with halves going away
 * from zero both times. Each table row passes through one parameterized test that compares the
 * whole text, padding and sign included. The tables are grouped by the part of the rule they
 * exercise, and a separate test covers the largest doubles, whose texts are built rather than
 * written out.
 */
#include "numbers/printing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace qx {
namespace {

struct PrintCase {
  // Becomes part of the test's name, so it must be unique within its table and hold only letters,
  // digits and underscores, as GoogleTest requires.
  const char* name;
  double value;
  int precision;
  int width;
  bool leftJustify;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PrintCase; without it a failure would show the struct's raw bytes.
void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }

class FormatFixedTest : public ::testing::TestWithParam<PrintCase> {};

TEST_P(FormatFixedTest, PrintsByTheRule) {
  const PrintCase& c = GetParam();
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

// These stay below the half even at 17 digits: 2.675 becomes 2.6749999999999998 and so prints
// 2.67. Adding 0.5 and cutting would fail on the last row, since that sum is already 1.0 in a
// double.
INSTANTIATE_TEST_SUITE_P(
    JustBelowHalves, FormatFixedTest,
    ::testing::Values(
        // 2.67499999999999982236431605997495353221893310546875
        PrintCase{"TwoSixSevenFiveIsBelowTheHalf", 2.675, 2, 0, false, "2.67"},
        // 0.124999999999999986122212192185543 rounds to 0.12499999999999999 first
        PrintCase{"DoubleBelowAnEighth", 0.12499999999999998612, 2, 0, false, "0.12"},
        // 1.00499999999999989341858963598497211933135986328125
        PrintCase{"OnePointZeroZeroFive", 1.005, 2, 0, false, "1.00"},
        // 0.4999999999999999444888487687421729788184165954589843750
        PrintCase{"DoubleBelowAHalf", 0.49999999999999994, 0, 0, false, "0"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    SeventeenDigitsFirst, FormatFixedTest,
    ::testing::Values(
        // 0.99499999999999999555910790149937 is 0.99500000000000000 at 17 digits.
        PrintCase{"ZeroNineNineFiveCarriesToOne", 0.995, 2, 0, false, "1.00"},
        // 2251799813685246.25 meets a half at the 17th digit itself.
        PrintCase{"HalfAtTheSeventeenthDigit", 2251799813685246.25, 1, 0, false,
                  "2251799813685246.3"},
        // 0.01100049999999999986166621 is 0.011000500000000000 at 17 digits.
        PrintCase{"SixDecimalsAfterSeventeenDigits", 0.0110005, 6, 0, false, "0.011001"},
        // 2^60 = 1152921504606846976
        PrintCase{"LargeIntegerKeepsSeventeenDigits", 1152921504606846976.0, 0, 0, false,
                  "1152921504606847000"},
        PrintCase{"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), 6, 0, false,
                  "0.000000"},
        PrintCase{"CarryIntoANewIntegerDigit", 9.996, 2, 0, false, "10.00"}),
    CaseName);

// The sign comes from the sign bit and not from a comparison, as -0.0 < 0 is false; it also stays
// when all printed digits are zero.
INSTANTIATE_TEST_SUITE_P(
    SignsAndZeros, FormatFixedTest,
    ::testing::Values(PrintCase{"Zero", 0.0, 6, 0, false, "0.000000"},
                      PrintCase{"NegativeZeroKeepsItsSign", -0.0, 6, 0, false, "-0.000000"},
                      PrintCase{"NegativeRoundingToZeroKeepsItsSign", -0.001, 2, 0, false, "-0.00"},
                      PrintCase{"TinyPositiveIsZero", 0.0004, 3, 0, false, "0.000"},
                      PrintCase{"NegativeWithoutDecimals", -12.4, 0, 0, false, "-12"}),
    CaseName);

// Width is a minimum that never cuts, and precision is held to 0..15. Unlike printf's, a negative
// width does not mean left-justified: 1.0 at width -5 stays "1.0" with no blanks after it.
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

TEST(FormatFixedRange, LargestDoubleKeepsSeventeenDigitsAndAllIntegerPlaces) {
  // The largest double has 309 integer digits: 17 are kept and 292 zeros hold the remaining
  // places.
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::max(), 0),
            "17976931348623157" + std::string(292, '0'));
  // Sign, 309 digits and ".0" make 312 characters, a length that any fixed buffer behind
  // FormatFixed has to hold.
  EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::max(), 1),
            "-17976931348623157" + std::string(292, '0') + ".0");
}

}  // namespace
}  // namespace qx
