#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numbers/decimal_digits.h"
#include "numbers/printing.h"

namespace qx {
namespace {

// The quick path must give the exact path's text for every value and precision; each family
// aims at a place where a shortcut could round differently.
struct ValueFamily {
  const char* name;
  std::vector<double> (*make)(std::mt19937_64& random);
};

void PrintTo(const ValueFamily& family, std::ostream* os) { *os << family.name; }

double Parse(const std::string& text) {
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// A value and its closest neighbours, so that both sides of a boundary are tried.
void AddWithNeighbours(std::vector<double>& values, double value) {
  double below = value;
  double above = value;
  for (int step = 0; step < 3; ++step) {
    below = std::nextafter(below, -std::numeric_limits<double>::infinity());
    above = std::nextafter(above, std::numeric_limits<double>::infinity());
    values.push_back(below);
    values.push_back(above);
  }
  values.push_back(value);
}

std::string RandomDigits(std::mt19937_64& random, int count) {
  std::string digits;
  for (int index = 0; index < count; ++index) {
    digits += static_cast<char>('0' + random() % 10);
  }
  if (digits[0] == '0') digits[0] = '1';
  return digits;
}

std::vector<double> RandomBitPatterns(std::mt19937_64& random) {
  std::vector<double> values;
  while (values.size() < 30000) {
    const std::uint64_t bits = random();
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) values.push_back(value);
  }
  return values;
}

// Drawing coordinates and lengths: up to a few million units with a handful of decimals.
std::vector<double> DrawingValues(std::mt19937_64& random) {
  std::vector<double> values;
  std::uniform_real_distribution<double> spread(-5e6, 5e6);
  for (int index = 0; index < 20000; ++index) values.push_back(spread(random));
  for (int index = 0; index < 20000; ++index) {
    const auto units =
        static_cast<double>(static_cast<std::int64_t>(random() % 2000000001) - 1000000000);
    values.push_back(units / std::pow(10.0, static_cast<double>(random() % 7)));
  }
  return values;
}

// 15 digits followed by a 5: the value sits next to a half of the first rounding.
std::vector<double> HalvesAtFifteenDigits(std::mt19937_64& random) {
  std::vector<double> values;
  for (int index = 0; index < 3000; ++index) {
    const int exponent = static_cast<int>(random() % 60) - 30;
    const std::string tail = random() % 2 == 0 ? "5" : "49999" + RandomDigits(random, 3);
    AddWithNeighbours(values,
                      Parse(RandomDigits(random, 15) + tail + "e" + std::to_string(exponent - 15)));
  }
  return values;
}

// A half of the last printed decimal, for every precision the setting allows.
std::vector<double> HalvesAtPrintedDecimals(std::mt19937_64& random) {
  std::vector<double> values;
  for (int index = 0; index < 3000; ++index) {
    const int decimals = static_cast<int>(random() % 16);
    const int integerDigits = 1 + static_cast<int>(random() % 8);
    std::string text = RandomDigits(random, integerDigits) + ".";
    if (decimals > 0) text += RandomDigits(random, decimals);
    AddWithNeighbours(values, Parse(text + "5"));
    AddWithNeighbours(values, Parse(text + "4999999999"));
  }
  return values;
}

// Halves of the last decimal where the scaled value nears 2^53, so that the margin of the
// shortcut through one multiplication is thinnest.
std::vector<double> HalvesOfLargeScaledValues(std::mt19937_64& random) {
  std::vector<double> values;
  for (int index = 0; index < 3000; ++index) {
    const int decimals = static_cast<int>(random() % 16);
    const std::uint64_t scaled = 100000000000000u + random() % 9100000000000000u;
    const std::string text = std::to_string(scaled) + (random() % 2 == 0 ? "5" : "4999");
    AddWithNeighbours(values, Parse(text + "e-" + std::to_string(decimals + 4)));
    AddWithNeighbours(values, Parse(text + "e-" + std::to_string(decimals + 1)));
  }
  return values;
}

// Integers and dyadic fractions have short exact expansions ending in 5 or 0.
std::vector<double> IntegersAndDyadics(std::mt19937_64& random) {
  std::vector<double> values;
  for (int index = 0; index < 5000; ++index) {
    values.push_back(static_cast<double>(random() >> (random() % 64)));
    const double numerator = static_cast<double>(random() % 100000001);
    values.push_back(std::ldexp(numerator, -static_cast<int>(random() % 60)));
    values.push_back(std::ldexp(1.0, static_cast<int>(random() % 200) - 100));
  }
  for (int power = 0; power <= 53; ++power) AddWithNeighbours(values, std::ldexp(1.0, power));
  return values;
}

// The ends of the range, subnormals and carries that lengthen the number by a digit.
std::vector<double> HugeTinyAndCarries(std::mt19937_64& random) {
  std::vector<double> values = {0.0,
                                -0.0,
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::denorm_min(),
                                9.9999999999999995,
                                0.99999999999999994,
                                999999.99999999953};
  for (int index = 0; index < 3000; ++index) {
    const int exponent = static_cast<int>(random() % 600) - 300;
    values.push_back(Parse(RandomDigits(random, 17) + "e" + std::to_string(exponent)));
    AddWithNeighbours(values, Parse("1e" + std::to_string(exponent)));
    AddWithNeighbours(values, Parse("0.99999999999999999" + std::to_string(random() % 10) + "e" +
                                    std::to_string(exponent)));
  }
  // Where the integer path hands over to the others, and the carries at each power of ten.
  for (int exponent = -9; exponent <= 19; ++exponent) {
    const std::string power = "e" + std::to_string(exponent);
    for (const char* mantissa : {"1", "9.9999999999999999", "9.99999999999999995",
                                 "9.999999999999995", "9.9999999999999949", "5"}) {
      AddWithNeighbours(values, Parse(mantissa + power));
    }
  }
  return values;
}

std::string FamilyName(const ::testing::TestParamInfo<ValueFamily>& family) {
  return family.param.name;
}

class FastPathTest : public ::testing::TestWithParam<ValueFamily> {};

TEST_P(FastPathTest, GivesTheExactPathsText) {
  std::mt19937_64 random(20240611);
  const std::vector<double> values = GetParam().make(random);
  std::string appended = "|";
  for (const double value : values) {
    for (int precision = 0; precision <= 15; ++precision) {
      const std::string exact = FormatFixedExact(value, precision);
      const std::string fast = FormatFixed(value, precision);
      ASSERT_EQ(fast, exact) << "value " << std::hexfloat << value << " precision " << precision;
      appended.resize(1);
      AppendFixed(appended, value, precision);
      ASSERT_EQ(appended, "|" + exact);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Families, FastPathTest,
    ::testing::Values(ValueFamily{"RandomBitPatterns", RandomBitPatterns},
                      ValueFamily{"DrawingValues", DrawingValues},
                      ValueFamily{"HalvesAtFifteenDigits", HalvesAtFifteenDigits},
                      ValueFamily{"HalvesAtPrintedDecimals", HalvesAtPrintedDecimals},
                      ValueFamily{"HalvesOfLargeScaledValues", HalvesOfLargeScaledValues},
                      ValueFamily{"IntegersAndDyadics", IntegersAndDyadics},
                      ValueFamily{"HugeTinyAndCarries", HugeTinyAndCarries}),
    FamilyName);

// The digits without the zeros at their end, which the paths may or may not write.
std::string SignificantText(const CDecimalDigits& number) {
  std::string text(number.digits, static_cast<std::size_t>(number.count));
  while (!text.empty() && text.back() == '0') text.pop_back();
  return text;
}

// The digit strings themselves, which rounding reads at every number of decimals.
TEST_P(FastPathTest, GivesTheExactPathsDigits) {
  std::mt19937_64 random(20240611);
  for (const double value : GetParam().make(random)) {
    const double magnitude = std::fabs(value);
    const CDecimalDigits fast = SignificantDigits(magnitude);
    const CDecimalDigits exact = SignificantDigitsExact(magnitude);
    ASSERT_EQ(SignificantText(fast), SignificantText(exact)) << std::hexfloat << value;
    ASSERT_EQ(fast.pointPosition, exact.pointPosition) << std::hexfloat << value;
  }
}

// Padding and justification are shared by both paths; they must survive the appending form.
TEST(FastPathTest, AppendsPaddedTextsAfterWhatIsThere) {
  std::string text = "x=";
  AppendFixed(text, -1.125, 2, 8);
  AppendFixed(text, 2.675, 2, 6, true);
  AppendFixed(text, 12345.5, 0, 2);
  EXPECT_EQ(text, "x=   -1.132.68  12346");
}

}  // namespace
}  // namespace qx
