#pragma once

#include <string>

namespace qx {

// The one printing rule for every number text of QX ("%f", "%*.*f", "%-*.*f", "(%*.*f)"):
// the exact value of the double is rounded half up to 17 significant digits, and that digit
// string half up at the last printed decimal; the sign stands in front of the rounded digits.
// `width` pads with blanks on the left, or on the right when `leftJustify` is set.
std::string FormatFixed(double value, int precision, int width = 0, bool leftJustify = false);

}  // namespace qx
