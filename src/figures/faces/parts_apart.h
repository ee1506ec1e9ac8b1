#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "figures/segment.h"

namespace qx::faces {

// The segments of a layer of horizontal and vertical lines in at most `wanted` parts, each a
// band across the layer between two clear strips of x, so that every segment of one part is
// more than twice `margin` away in x from every segment of another: no rule of the recognition
// that reaches `margin` can join two parts.  The parts are told by the segments' numbers, not
// copied: each part's recognition makes its own list, on its own thread.
struct CPartsApart {
  std::vector<std::uint32_t> segments;  // part after part, each part's in the layer's order
  std::vector<std::size_t> begin;       // of each part in `segments`, and the end of the last

  std::size_t Count() const { return begin.empty() ? 0 : begin.size() - 1; }
  CSegmentList Segments(const CSegmentList& layer, std::size_t part) const;
};

// No parts where the layer has an oblique segment, no clear strip, or too few segments to be
// worth dividing.
CPartsApart PartsApart(const CSegmentList& segments, double margin, std::size_t wanted);

}  // namespace qx::faces
