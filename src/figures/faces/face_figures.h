#pragma once

#include <cstdint>
#include <vector>

#include "figures/faces/face_sides.h"
#include "figures/figure.h"

namespace qx::faces {

// The inside faces as figures, or, for the faces that are no axis-parallel rectangle and no
// right triangle with one horizontal and one vertical leg, the edges of their boundaries.
struct CFaceFigures {
  std::vector<CFigure> figures;
  std::vector<std::uint32_t> badEdges;
};

CFaceFigures FiguresOfFaces(const CPlanarEdges& edges, const CJunctions& junctions,
                            const CPlanarFaces& faces, const CFaceSides& sides);

}  // namespace qx::faces
