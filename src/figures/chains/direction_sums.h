#pragma once

#include "figures/segment.h"

namespace qx {

// The figure search adds the direction codes of a chain's sides: with -1 and 1 for the axes
// and 100 for an oblique side, two oblique sides give at least 199 and one among four at least
// 97.  The limits sit between those sums and the sums without them.

// At most one of the sides whose codes make `codeSum` is oblique (any number of them).
constexpr bool AtMostOneOblique(double codeSum) { return codeSum <= 150; }

// None of the up to four sides whose codes make `codeSum` is oblique.
constexpr bool NoneOblique(double codeSum) { return codeSum <= 50; }

static_assert(AtMostOneOblique(kOblique + kHorizontal + kVertical) &&
                  !AtMostOneOblique(kOblique + kOblique + kVertical),
              "a triangle's sides may hold one oblique side, not two");
static_assert(NoneOblique(4 * kHorizontal) && !NoneOblique(kOblique + 3 * kVertical),
              "a rectangle's four sides hold no oblique side");

}  // namespace qx
