/*
 * Checks RoundValue and IntegerWidth with tables of named cases, each compared with a fixed
 * expected result. A row flows from its INSTANTIATE block through GetParam() into one
 * parameterised test body, so a new case needs just a new row. The rounding rows pin down what
 * binary doubles give, not what decimal arithmetic on paper would, and a separate loop test covers
 * values slightly below a grid point. The tests share no state and can run in any order.
 */
#include "numbers/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace qx {
namespace {

// Works for any case struct with a name member. GoogleTest builds the test name from the result,
// so names must be unique within an instantiation and hold no spaces or punctuation.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

struct RoundCase {
  const char* name;
  double value;
  int digits;
  // A plain int, so that rows can also pass codes outside the known set, such as 7 and -1.
  int code;
  double expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RoundCase; without it a failure prints the struct as raw bytes.
void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.name; }

class RoundValueTest : public ::testing::TestWithParam<RoundCase> {};

// Exact equality: the results are compared as the doubles that the double arithmetic gives.
TEST_P(RoundValueTest, GivesTheDoubleOfTheGridPoint) {
  const RoundCase& c = GetParam();
  EXPECT_EQ(RoundValue(c.value, c.digits, c.code), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    RoundUp, RoundValueTest,
    ::testing::Values(RoundCase{"DecimalBeyondRaises", 2.341, 2, ROUND_UP, 2.35},
                      RoundCase{"SecondDecimalBeyondIsIgnored", 2.3401, 2, ROUND_UP, 2.34},
                      RoundCase{"NoDecimalsSmallFraction", 2.05, 0, ROUND_UP, 2.0},
                      RoundCase{"NoDecimalsRaises", 2.1, 0, ROUND_UP, 3.0},
                      RoundCase{"DoubleBelowGridPointStays", 2.3, 1, ROUND_UP, 2.3},
                      RoundCase{"CarryIntoTens", 9.91, 1, ROUND_UP, 10.0},
                      RoundCase{"ProductJustBelowBoundary", 2.51, 1, ROUND_UP, 2.5},
                      RoundCase{"NegativeTowardPlusInfinity", -2.341, 1, ROUND_UP, -2.3},
                      RoundCase{"NegativeSecondDecimal", -2.391, 1, ROUND_UP, -2.4}),
    CaseName<RoundCase>);

// Halves go toward plus infinity, so -2.5 gives -2. The scaled double decides: 1.005 times 100
// lands just below 100.5 and falls to 1.00.
INSTANTIATE_TEST_SUITE_P(
    RoundHalfUp, RoundValueTest,
    ::testing::Values(RoundCase{"HalfGoesUp", 2.5, 0, ROUND_HALF_UP, 3.0},
                      RoundCase{"NegativeHalfGoesTowardPlusInfinity", -2.5, 0, ROUND_HALF_UP, -2.0},
                      RoundCase{"ProductBelowHalf", 1.005, 2, ROUND_HALF_UP, 1.00},
                      RoundCase{"ProductAboveHalf", 2.345, 2, ROUND_HALF_UP, 2.35},
                      RoundCase{"OrdinaryRoundingUp", 6.9498, 2, ROUND_HALF_UP, 6.95}),
    CaseName<RoundCase>);

// The value is first rounded to six decimals, then cut: 2.3499996 becomes 2.350000 and keeps 2.35,
// but 2.3499994 becomes 2.349999 and gives 2.34. 4.35 times 100 is slightly under 435, hence 4.34.
INSTANTIATE_TEST_SUITE_P(
    RoundTruncate, RoundValueTest,
    ::testing::Values(RoundCase{"CutsDecimals", 2.349, 2, ROUND_TRUNCATE, 2.34},
                      RoundCase{"SixPrintedDecimalsFirst", 2.3499996, 2, ROUND_TRUNCATE, 2.35},
                      RoundCase{"SeventhDecimalBelowHalf", 2.3499994, 2, ROUND_TRUNCATE, 2.34},
                      RoundCase{"ProductIsNotCorrected", 4.35, 2, ROUND_TRUNCATE, 4.34},
                      RoundCase{"ProductIsNotCorrectedOneDigit", 4.35, 1, ROUND_TRUNCATE, 4.3},
                      RoundCase{"NegativeTowardZero", -2.349, 2, ROUND_TRUNCATE, -2.34},
                      RoundCase{"FractionBelowSixDecimalsVanishes", 0.0000004, 6, ROUND_TRUNCATE,
                                0.0}),
    CaseName<RoundCase>);

INSTANTIATE_TEST_SUITE_P(Unchanged, RoundValueTest,
                         ::testing::Values(RoundCase{"CodeNone", 2.34567, 2, ROUND_NONE, 2.34567},
                                           RoundCase{"UnknownCode", 2.34567, 1, 7, 2.34567},
                                           RoundCase{"NegativeCode", -2.34567, 1, -1, -2.34567}),
                         CaseName<RoundCase>);

// Out-of-range digits are clamped to 0..15, so no power of ten is looked up out of its table.
INSTANTIATE_TEST_SUITE_P(
    DigitsClamped, RoundValueTest,
    ::testing::Values(RoundCase{"NegativeDigitsAreZeroUp", 2.1, -4, ROUND_UP, 3.0},
                      RoundCase{"NegativeDigitsAreZeroHalfUp", 2.5, -1, ROUND_HALF_UP, 3.0},
                      RoundCase{"HugeDigitsAreFifteenUp", 0.5, 1000, ROUND_UP, 0.5},
                      RoundCase{"HugeDigitsAreFifteenHalfUp", 0.5, 99999, ROUND_HALF_UP, 0.5},
                      RoundCase{"HugeDigitsAreFifteenTruncate", 0.25, 99999, ROUND_TRUNCATE, 0.25}),
    CaseName<RoundCase>);

// Rounding up and half up leave a value on the grid where it is, also when its double lies a
// few units of the last place below the grid point.  (Truncation does not: 4.35 gives 4.34.)
TEST(RoundValueGrid, GridValuesStayOnTheGrid) {
  for (double gridPoint : {2.3, 0.07, 1.15, 12345.6, -4.35, 4.35}) {
    double below = gridPoint;
    for (int ulps = 0; ulps <= 3; ++ulps) {
      for (int code : {ROUND_UP, ROUND_HALF_UP}) {
        EXPECT_EQ(RoundValue(below, 2, code), gridPoint)
            << gridPoint << " less " << ulps << " ulps, code " << code;
      }
      // Steps down after both codes have seen the same value, so the first pass tests the grid
      // point itself. For -4.35 the step leads away from zero.
      below = std::nextafter(below, -std::numeric_limits<double>::infinity());
    }
  }
}

struct WidthCase {
  const char* name;
  double value;
  // Counts characters, including a minus sign: -123.4 gives 4.
  int expected;
};

void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }

class IntegerWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(IntegerWidthTest, CountsTheIntegerPartAsPrinted) {
  EXPECT_EQ(IntegerWidth(GetParam().value), GetParam().expected);
}

// The sign depends on the truncated integer, so -0.5 has width 1 but -1.5 has width 2. The rows
// around the 32-bit limits and at 1e20 require exact widths beyond the range of int.
INSTANTIATE_TEST_SUITE_P(
    Widths, IntegerWidthTest,
    ::testing::Values(
        WidthCase{"Zero", 0.0, 1}, WidthCase{"Half", 0.5, 1}, WidthCase{"BelowTen", 9.99, 1},
        WidthCase{"Ten", 10.0, 2}, WidthCase{"HundredAndAHalf", 100.5, 3},
        WidthCase{"NegativeHalfIsZeroWithoutSign", -0.5, 1}, WidthCase{"NegativeZero", -0.0, 1},
        WidthCase{"NegativeOneAndAHalf", -1.5, 2}, WidthCase{"NegativeHundreds", -123.4, 4},
        WidthCase{"LargestInt", 2147483647.9, 10}, WidthCase{"JustBeyondInt", 2147483648.0, 10},
        WidthCase{"SmallestInt", -2147483648.5, 11},
        WidthCase{"BeyondSmallestInt", -2147483649.0, 11}, WidthCase{"TwentyOneDigits", 1e20, 21},
        WidthCase{"NegativeTwentyOneDigits", -1e20, 22},
        WidthCase{"LargestDouble", std::numeric_limits<double>::max(), 309},
        WidthCase{"NanIsPrintedAsZero", std::nan(""), 1},
        WidthCase{"InfinityIsPrintedAsZero", -std::numeric_limits<double>::infinity(), 1}),
    CaseName<WidthCase>);

}  // namespace
}  // namespace qx
