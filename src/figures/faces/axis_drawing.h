#pragma once

#include <optional>
#include <vector>

#include "figures/faces/face_pieces.h"

namespace qx::faces {

// A stretch of the division's drawing: a side of the face (inside on its left) or a cut, and
// the points where other stretches end on it.
struct CAxisStretch {
  CDPoint a;
  CDPoint b;
  bool solid = false;
  bool side = false;
  std::vector<CDPoint> splits;
};

// The pieces a drawing of horizontal and vertical stretches divides its face into, each traced
// with the face on its left, turning as far left as the drawing allows; corners where a piece
// runs straight on are dropped.  Nothing when a piece does not close.
std::optional<std::vector<CPiece>> AxisPieces(std::vector<CAxisStretch>& stretches);

}  // namespace qx::faces
