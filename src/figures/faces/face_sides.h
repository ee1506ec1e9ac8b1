#pragma once

#include <cstdint>
#include <vector>

#include "figures/faces/planar_faces.h"

namespace qx::faces {

// Which face every boundary cycle bounds, and which faces lie inside the solid lines.  Faces
// are named by their counter-clockwise cycle; the unbounded face is `unbounded`.  The outer
// boundary of a connected part of the line work bounds the face that part lies in, so a part
// inside a face is a hole of it.
struct CFaceSides {
  std::vector<std::uint32_t> face;  // per cycle
  std::vector<char> outer;          // per cycle: the outer boundary of a connected part
  std::vector<char> inside;         // per face, unbounded included
  std::uint32_t unbounded = 0;
};

CFaceSides SideFaces(const CPlanarGraph& graph, const CPlanarFaces& faces,
                     const std::vector<char>& odd);

}  // namespace qx::faces
