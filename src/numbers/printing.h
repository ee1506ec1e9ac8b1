#pragma once

#include <string>

namespace qx {

// The one printing rule for every number text of QX ("%f", "%*.*f", "%-*.*f", "(%*.*f)"): the
// decimal number the value stands for, its exact value rounded half up to 15 significant digits,
// is rounded half up at the last printed decimal, so 1.125 prints "1.13", 2.675 prints "2.68"
// (the double is 2.67499999999999982, whose 15 digits are 2.67500000000000) and 9.1 - 6.825
// (2.2749999999999995) prints "2.28".  The sign stands in front of the rounded digits (-0.001
// with two decimals is "-0.00").  `precision` is clamped to 0..15; `width` pads with blanks on
// the left, or on the right when `leftJustify` is set, and a longer text is returned whole.  A
// value that is not finite prints as 0.
std::string FormatFixed(double value, int precision, int width = 0, bool leftJustify = false);

// The same text appended to `out`, for callers that build a larger text in one buffer.
void AppendFixed(std::string& out, double value, int precision, int width = 0,
                 bool leftJustify = false);

// The longest text the rule makes without padding: the sign, 309 integer digits, the point and
// 15 decimals.
constexpr int kLongestFixedText = 326;

// The same text without padding, written at `to` (room for kLongestFixedText), for callers that
// build a line in place; returns the end of the text.
char* WriteFixed(char* to, double value, int precision);

// The same text computed from the double's full decimal expansion every time: the reference
// the quicker path of the two functions above is tested against.
std::string FormatFixedExact(double value, int precision, int width = 0, bool leftJustify = false);

}  // namespace qx
