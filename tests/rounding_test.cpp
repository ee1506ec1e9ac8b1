/*
 * Checks decimal rounding of doubles and the width of a printed integer part. Tables of named
 * cases run through parameterised tests that demand exact equality, one for RoundValue and one for
 * IntegerWidth. Two sampling tests then compare RoundValue with a second route to the answer:
 * integer arithmetic on a known mantissa and scale, or the digit string from
 * SignificantDigitsExact, cut and turned back into a double. Behind the expected values stands one
 * rule: a double counts as the decimal it shows at 15 significant digits.
 */
#include "numbers/rounding.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "numbers/decimal_digits.h"

namespace qx {
namespace {

// GoogleTest takes only letters, digits and underscores in a test name and wants each name once
// per instantiation, so a new row needs a name of its own.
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

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.name; }

class RoundValueTest : public ::testing::TestWithParam<RoundCase> {};

// Exact equality: each result must be the double nearest its decimal.
TEST_P(RoundValueTest, GivesTheDoubleOfTheGridPoint) {
  const RoundCase& c = GetParam();
  EXPECT_EQ(RoundValue(c.value, c.digits, c.code), c.expected);
}

// The decimal each value stands for decides, whatever binary noise its double carries.
INSTANTIATE_TEST_SUITE_P(
    RoundHalfUp, RoundValueTest,
    ::testing::Values(
        RoundCase{"HalfModuleLeg", 0.455, 2, ROUND_HALF_UP, 0.46},
        RoundCase{"OnePointZeroZeroFive", 1.005, 2, ROUND_HALF_UP, 1.01},
        RoundCase{"TwoSixSevenFive", 2.675, 2, ROUND_HALF_UP, 2.68},
        // 2.2749999999999995 and 41.404999999999994 in double.
        RoundCase{"DifferenceOfCoordinates", 9.1 - 6.825, 2, ROUND_HALF_UP, 2.28},
        RoundCase{"AreaOfHalfModules", 4.55 * 9.1, 2, ROUND_HALF_UP, 41.41},
        RoundCase{"DecimalJustBelowTheHalf", 2.27499999999999, 2, ROUND_HALF_UP, 2.27},
        RoundCase{"DecimalJustAboveTheHalf", 2.27500000000001, 2, ROUND_HALF_UP, 2.28},
        RoundCase{"OrdinaryRoundingUp", 6.9498, 2, ROUND_HALF_UP, 6.95},
        RoundCase{"HalfWithoutDecimals", 2.5, 0, ROUND_HALF_UP, 3.0},
        RoundCase{"NegativeHalfAwayFromZero", -2.5, 0, ROUND_HALF_UP, -3.0},
        RoundCase{"NegativeDifference", 6.825 - 9.1, 2, ROUND_HALF_UP, -2.28},
        RoundCase{"CarryIntoANewDigit", 9.995, 2, ROUND_HALF_UP, 10.0},
        RoundCase{"HalfAtTheFifteenthDecimal", 5e-16, 15, ROUND_HALF_UP, 1e-15},
        RoundCase{"FifteenDigitsLeaveNothingToRound", 123456789012345.67, 2, ROUND_HALF_UP,
                  123456789012346.0},
        RoundCase{"HugeValue", 1e300, 2, ROUND_HALF_UP, 1e300},
        RoundCase{"LargestDoubleStaysFinite", std::numeric_limits<double>::max(), 0, ROUND_HALF_UP,
                  std::numeric_limits<double>::max()}),
    CaseName<RoundCase>);

// Rounding up moves away from zero as soon as the dropped part, read at 15 significant digits,
// isn't zero: 2.3401 at two decimals drops 01 and gives 2.35, and -2.341 at one decimal gives
// -2.4. The sum 0.1 + 0.2 reads as 0.3, so nothing is dropped and it stays.
INSTANTIATE_TEST_SUITE_P(
    RoundUp, RoundValueTest,
    ::testing::Values(RoundCase{"RaisesAtTheNextDecimal", 2.51, 1, ROUND_UP, 2.6},
                      RoundCase{"RaisesAtAnyLaterDecimal", 2.3401, 2, ROUND_UP, 2.35},
                      RoundCase{"NoDecimalsRaiseASmallFraction", 2.05, 0, ROUND_UP, 3.0},
                      RoundCase{"OnTheGridStays", 2.3, 1, ROUND_UP, 2.3},
                      // 0.30000000000000004 in double.
                      RoundCase{"ComputedGridValueStays", 0.1 + 0.2, 1, ROUND_UP, 0.3},
                      RoundCase{"CarryIntoTens", 9.91, 1, ROUND_UP, 10.0},
                      RoundCase{"NegativeAwayFromZero", -2.341, 1, ROUND_UP, -2.4},
                      RoundCase{"TinyValueRaisesToOneUnit", 1e-20, 2, ROUND_UP, 0.01},
                      RoundCase{"ZeroStays", 0.0, 2, ROUND_UP, 0.0}),
    CaseName<RoundCase>);

// The two rows next to 8 mark the border of the 15-digit reading. The double just below 8.0 reads
// as 8.00000000000000 and stays 8.0, while 7.99999999999999 has 15 digits of its own and is cut to
// 7.99. Multiplying and cutting alone would fail on 4.35, because 4.35 * 100 is 434.99999999999994
// in double.
INSTANTIATE_TEST_SUITE_P(
    RoundTruncate, RoundValueTest,
    ::testing::Values(
        RoundCase{"HalfModuleSide", 4.35, 2, ROUND_TRUNCATE, 4.35},
        RoundCase{"HalfModuleSideOneDigit", 4.35, 1, ROUND_TRUNCATE, 4.3},
        RoundCase{"DoubleJustBelowEight", std::nextafter(8.0, 0.0), 2, ROUND_TRUNCATE, 8.0},
        RoundCase{"DecimalJustBelowEight", 7.99999999999999, 2, ROUND_TRUNCATE, 7.99},
        RoundCase{"CutsDecimals", 2.349, 2, ROUND_TRUNCATE, 2.34},
        RoundCase{"SeventhDecimalIsCutToo", 2.3499996, 2, ROUND_TRUNCATE, 2.34},
        RoundCase{"NegativeTowardZero", -2.349, 2, ROUND_TRUNCATE, -2.34},
        RoundCase{"NegativeHalfModuleSide", -4.35, 2, ROUND_TRUNCATE, -4.35},
        RoundCase{"FractionBelowTheDigitsVanishes", 0.0000004, 6, ROUND_TRUNCATE, 0.0}),
    CaseName<RoundCase>);

// ROUND_NONE and codes that name no rounding hand the value back as it came, binary noise
// included: 9.1 - 6.825 isn't tidied to 2.275.
INSTANTIATE_TEST_SUITE_P(Unchanged, RoundValueTest,
                         ::testing::Values(RoundCase{"CodeNone", 2.34567, 2, ROUND_NONE, 2.34567},
                                           RoundCase{"CodeNoneKeepsNoise", 9.1 - 6.825, 2,
                                                     ROUND_NONE, 9.1 - 6.825},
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

// A value on the grid stays where it is under every code, also when its double lies two units
// of the last place beside the grid point: less than half a unit of the 15th digit at every
// magnitude (the least room is from 8 to 10, where half that unit is 2.8 units of the last place).
TEST(RoundValueGrid, GridValuesStayOnTheGrid) {
  for (double gridPoint : {2.3, 0.07, 1.15, 12345.6, -4.35, 4.35, 8.0}) {
    for (double direction : {-1.0, 1.0}) {
      double beside = gridPoint;
      for (int ulps = 0; ulps <= 2; ++ulps) {
        // Up and truncate are the strict ones: a double just above 2.3 must not climb to 2.31, nor
        // one just below it fall to 2.29.
        for (int code : {ROUND_UP, ROUND_HALF_UP, ROUND_TRUNCATE}) {
          EXPECT_EQ(RoundValue(beside, 2, code), gridPoint)
              << gridPoint << " and " << ulps << " ulps, code " << code;
        }
        // Stepping after the checks lets the first pass test the grid point itself. The infinity
        // only gives nextafter its direction.
        beside = std::nextafter(beside, direction * std::numeric_limits<double>::infinity());
      }
    }
  }
}

// EXPECT_EQ can't tell -0.0 from 0.0, and NaN equals nothing, itself included, which is why
// signbit and isnan are used. Up means away from zero, so -0.001 becomes -0.01 there instead of
// vanishing.
TEST(RoundValueSigns, ZeroHasNoSignAndNotFiniteValuesPassThrough) {
  EXPECT_FALSE(std::signbit(RoundValue(-0.001, 2, ROUND_HALF_UP)));
  EXPECT_FALSE(std::signbit(RoundValue(-0.001, 2, ROUND_TRUNCATE)));
  EXPECT_EQ(RoundValue(-0.001, 2, ROUND_UP), -0.01);
  for (int code : {ROUND_UP, ROUND_HALF_UP, ROUND_TRUNCATE}) {
    EXPECT_FALSE(std::signbit(RoundValue(-0.0, 2, code))) << code;
    EXPECT_TRUE(std::isnan(RoundValue(std::nan(""), 2, code))) << code;
    EXPECT_EQ(RoundValue(-std::numeric_limits<double>::infinity(), 2, code),
              -std::numeric_limits<double>::infinity());
  }
}

// Every decimal of up to 15 significant digits is one double, and rounding that double gives
// the double of the decimal rounded by hand, digit by digit, at every number of decimals.
std::string Rounded(std::uint64_t mantissa, int scale, int digits, int code, bool negative) {
  // The value is mantissa times ten to the power of minus scale. For 2675 with scale 3, two
  // decimals and half up, one digit is dropped: unit is 10, rest is 5, kept is 267, and 5 >= 10 -
  // 5 raises it, giving "268e-2".
  std::uint64_t kept = mantissa;
  bool raise = false;
  if (scale > digits) {
    const int dropped = scale - digits;
    std::uint64_t unit = 1;
    // Ten to the 19th still fits in 64 bits and the 20th power doesn't, so the loop stops there
    // even when more digits are dropped.
    for (int k = 0; k < dropped && k < 19; ++k) unit *= 10;
    // The mantissas passed in stay below ten to the 15th, so dropping more than 18 digits keeps
    // nothing and the whole mantissa is the rest.
    const std::uint64_t rest = dropped > 18 ? mantissa : mantissa % unit;
    kept = dropped > 18 ? 0 : mantissa / unit;
    // Up raises on a nonzero rest, half up from exactly half onwards, truncation not at all. Since
    // rest is below unit, unit - rest can't wrap around.
    raise = code == ROUND_UP ? rest != 0
                             : code == ROUND_HALF_UP && dropped <= 18 && rest >= unit - rest;
    scale = digits;
  }
  return (negative ? "-" : "") + std::to_string(kept + (raise ? 1 : 0)) + "e-" +
         std::to_string(scale);
}

// from_chars ignores the locale and picks the double nearest the text. It leaves value untouched
// on failure, so unreadable text gives 0.0.
double Parse(const std::string& text) {
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

TEST(RoundValueDecimals, MatchesRoundingTheDecimalByHand) {
  std::mt19937_64 random(18);
  for (int sample = 0; sample < 20000; ++sample) {
    std::uint64_t mantissa = random() % 1000000000000000u;
    mantissa /= static_cast<std::uint64_t>(std::pow(10.0, static_cast<double>(random() % 15)));
    // Halves, the digits next to them and runs of nines are where a shortcut would slip.
    if (sample % 4 == 1) mantissa = mantissa / 10 * 10 + 5;
    if (sample % 4 == 2) mantissa = mantissa / 1000 * 1000 + 499 + random() % 3;
    // Divisors such as 1, 10 and 100 leave nothing but nines, so a raise carries through the whole
    // number.
    if (sample % 8 == 3) mantissa = 999999999999999u / (1u + random() % 1000);
    const int scale = static_cast<int>(random() % 22);
    const bool negative = random() % 2 == 0;
    const double value =
        Parse((negative ? "-" : "") + std::to_string(mantissa) + "e-" + std::to_string(scale));
    for (int digits = 0; digits <= kMaxDigits; ++digits) {
      for (int code : {ROUND_UP, ROUND_HALF_UP, ROUND_TRUNCATE}) {
        const std::string expected = Rounded(mantissa, scale, digits, code, negative);
        // A negative number that rounds to nothing comes back as text like "-0e-2"; adding 0.0
        // turns the parsed -0.0 into 0.0.
        ASSERT_EQ(RoundValue(value, digits, code), Parse(expected) + 0.0)
            << mantissa << "e-" << scale << " at " << digits << " digits, code " << code;
      }
    }
  }
}

// The shortcut through one multiplication must give what the digit strings give, also for
// values a few units of the last place beside a half or a grid point, and for products.
TEST(RoundValueShortcut, AgreesWithTheDigitStrings) {
  std::mt19937_64 random(1817);
  std::vector<double> values;
  for (int sample = 0; sample < 3000; ++sample) {
    const int scale = static_cast<int>(random() % 9);
    double value = Parse(std::to_string(random() % 100000000) + "e-" + std::to_string(scale));
    // Appending a 5 makes a decimal half: 1234 with scale 2 becomes "12345e-3", which is 12.345,
    // midway between 12.34 and 12.35.
    if (sample % 3 == 1)
      value = Parse(std::to_string(random() % 100000) + "5e-" + std::to_string(scale + 1));
    if (sample % 3 == 2) value *= Parse(std::to_string(random() % 100000) + "e-3");
    for (int step = -3; step <= 3; ++step) {
      values.push_back(value);
      value = std::nextafter(value, step < 0 ? 0.0 : 1e300);
    }
  }
  for (const double value : values) {
    for (int digits = 0; digits <= kMaxDigits; ++digits) {
      for (const auto& [code, cut] :
           {std::pair{ROUND_UP, DigitCut::kUp}, std::pair{ROUND_HALF_UP, DigitCut::kHalfUp},
            std::pair{ROUND_TRUNCATE, DigitCut::kDown}}) {
        // Built anew for each combination, because CutAtDecimals changes the number in place.
        CDecimalDigits number = SignificantDigitsExact(value);
        CutAtDecimals(number, digits, cut);
        ASSERT_EQ(RoundValue(value, digits, code), NearestDouble(number))
            << std::hexfloat << value << " at " << digits << " digits, code " << code;
      }
    }
  }
}

struct WidthCase {
  const char* name;
  double value;
  int expected;
};

void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }

class IntegerWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(IntegerWidthTest, CountsTheIntegerPartAsPrinted) {
  EXPECT_EQ(IntegerWidth(GetParam().value), GetParam().expected);
}

// The integer part is cut, not rounded, so 9.99 has width 1. A minus sign counts only where one is
// printed: -1.5 gives "-1", two characters, but -0.5 gives a bare 0. The rows around 2147483648
// and beyond fail if the value is squeezed through a 32-bit int.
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
