#pragma once

#include <optional>
#include <vector>

#include "figures/faces/face_pieces.h"

namespace qx::faces {

// A face with its cut corners taken off: the right triangles and what remains.
struct CCornersOff {
  std::vector<CPiece> triangles;
  CPiece rest;
  std::vector<CDivisionCut> cuts;  // the triangles' legs, where no side of the face runs
};

// Takes off the right triangle of every oblique side that lies between two horizontal or
// vertical sides (a cut corner, a bevel): the oblique side is its hypotenuse and its legs run
// from the side's ends along the axes on the face's inside.  Nothing unless the face has such
// sides only, every triangle lies inside the face without touching another side, and what
// remains is one polygon of horizontal and vertical sides.
std::optional<CCornersOff> TakeOffCornerTriangles(const CPiece& face);

}  // namespace qx::faces
