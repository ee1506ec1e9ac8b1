#pragma once

#include <vector>

#include "figures/point.h"

namespace qx::faces {

// A polygon without holes: its corners counter-clockwise and, per side from corners[k] to the
// next corner, whether a solid line covers any stretch of it.
struct CPiece {
  std::vector<CDPoint> corners;
  std::vector<char> solid;
};

// A stretch QX draws to divide a face.
struct CDivisionCut {
  CDPoint from;
  CDPoint to;
};

// A face divided into pieces that tile it, and the cuts between them.
struct CDivision {
  std::vector<CPiece> pieces;
  std::vector<CDivisionCut> cuts;
};

}  // namespace qx::faces
