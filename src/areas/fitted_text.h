#pragma once

#include <cstdint>
#include <string>

namespace qx {

// A value printed with `digits` decimals in a field one wider than its integer part and
// decimals: no blank for a value of 0 or more with decimals, one blank (before, or after when
// left-justified) with none.  Digits are taken in a wide type and brought into the range the
// printing rule handles, so no setting can build an overflowing width or a huge text.
std::string FittedText(double value, std::int64_t digits, bool leftJustify = false);

// The same, inside parentheses: how unrounded areas and sums are shown.
std::string BracketedFittedText(double value, std::int64_t digits, bool leftJustify = false);

}  // namespace qx
