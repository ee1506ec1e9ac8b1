#pragma once

#include <cstdint>
#include <vector>

#include "figures/faces/face_sides.h"
#include "figures/figure.h"

namespace qx::faces {

// The inside faces as figures, or, for the faces that are neither a triangle nor a rectangle
// (faces of more corners, four-sided faces without right angles, faces with holes), the edges
// of their boundaries.  With `autoDivision` such a face without holes that does not touch
// itself is divided into figures instead, and `cuts` holds the division lines between them.
struct CFaceFigures {
  std::vector<CFigure> figures;
  std::vector<std::uint32_t> badEdges;
  CSegmentList cuts;
};

CFaceFigures FiguresOfFaces(const CPlanarGraph& graph, const CPlanarFaces& faces,
                            const CFaceSides& sides, bool autoDivision);

}  // namespace qx::faces
