#pragma once

#include <cstdint>
#include <vector>

#include "figures/faces/drawn_lines.h"
#include "figures/faces/planar_edges.h"

namespace qx::faces {

// Which lines (solid ones only when `solidOnly`) lie under any of the given edges.
std::vector<char> LinesUnderEdges(const CDrawnLines& lines, const CPlanarEdges& edges,
                                  const std::vector<std::uint32_t>& which, bool solidOnly);

// Which solid lines pass through or end at any of the given points.
std::vector<char> SolidLinesThrough(const CDrawnLines& lines, const std::vector<CDPoint>& points);

// The flagged lines as they were read, each once, in file order.
CSegmentList AsRead(const CSegmentList& layerSegments, const CDrawnLines& lines,
                    const std::vector<char>& flagged);

}  // namespace qx::faces
