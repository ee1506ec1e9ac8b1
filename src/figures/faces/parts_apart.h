#pragma once

#include <cstddef>
#include <vector>

#include "figures/segment.h"

namespace qx::faces {

// The segments of a layer of horizontal and vertical lines in at most `wanted` parts, each a
// band across the layer between two clear strips of x, so that every segment of one part is
// more than twice `margin` away in x from every segment of another: no rule of the recognition
// that reaches `margin` can join two parts.  Each part keeps the segments in the layer's order.
// Empty where the layer has an oblique segment, no clear strip, or too few segments to be worth
// dividing.
std::vector<CSegmentList> PartsApart(const CSegmentList& segments, double margin,
                                     std::size_t wanted);

}  // namespace qx::faces
