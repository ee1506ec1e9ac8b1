#pragma once

namespace qx {

// A double carries 15 decimal digits faithfully: taken to 15 significant digits, a computed
// value is the decimal number it stands for (9.1 - 6.825 is 2.2749999999999995 and stands for
// 2.275; 4.55 * 9.1 is 41.404999999999994 and stands for 41.405).  Every rounding and every
// number text starts from these digits, never from the binary noise below them.
constexpr int kSignificantDigits = 15;

// A decimal number 0.d1 d2 d3 ... times 10^(pointPosition): `digits[0]` is the digit just
// after the decimal point when pointPosition is 0, the units digit when it is 1.  No digits
// stand for zero.
struct CDecimalDigits {
  char digits[kSignificantDigits + 1];
  int count = 0;
  int pointPosition = 0;
};

// The exact value of a finite magnitude (0 or more) rounded half up to 15 significant digits.
CDecimalDigits SignificantDigits(double magnitude);
// The same, computed from the double's full decimal expansion every time: the reference that
// the quicker paths of the function above are tested against.
CDecimalDigits SignificantDigitsExact(double magnitude);

// How the digits after the kept decimals are dropped: half up (a first dropped digit of 5 or
// more raises the last kept one), up (any dropped digit but 0 raises it) or down (they are
// dropped).  Raising adds one unit of the last kept decimal to the magnitude.
enum class DigitCut { kHalfUp, kUp, kDown };
void CutAtDecimals(CDecimalDigits& number, int decimals, DigitCut cut);

// The double nearest to the number; beyond the largest double, the largest double.
double NearestDouble(const CDecimalDigits& number);

// The integer that cutting the magnitude's 15 digits at `decimals` (0 to 15) leaves, scaled by
// 10^decimals, found with one multiplication where that decides it; false elsewhere, leaving the
// number to the digit strings.  Most numbers are decided so: the integer over 10^decimals is
// then the nearest double to the rounded decimal, and its digits are the text.
bool ScaledCut(double magnitude, int decimals, DigitCut cut, double& kept);

// 10^0 to 10^22, the powers of ten that are exact doubles.
constexpr int kLargestExactPower = 22;
inline constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
static_assert(sizeof kPowersOfTen / sizeof kPowersOfTen[0] == kLargestExactPower + 1,
              "one power for each exponent");
constexpr double ExactPowerOfTen(int exponent) { return kPowersOfTen[exponent]; }

}  // namespace qx
