#include "figures/faces/drawn_lines.h"

namespace qx::faces {

CDrawnLines DrawnLines(const CSegmentList& layerSegments) {
  CDrawnLines lines;
  lines.reserve(layerSegments.size());
  for (std::size_t i = 0; i < layerSegments.size(); ++i) {
    const CSegment& segment = layerSegments[i];
    // A segment without length divides and encloses nothing.
    if (segment.p1 == segment.p2) continue;
    lines.push_back(
        {segment.p2, segment.p1, segment.kind == kSolid, static_cast<std::uint32_t>(i)});
  }
  return lines;
}

}  // namespace qx::faces
