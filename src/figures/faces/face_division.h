#pragma once

#include <optional>

#include "figures/faces/face_pieces.h"

namespace qx::faces {

// Divides a face without holes that is neither a triangle nor a rectangle into pieces that
// are: a face of horizontal and vertical sides into the fewest rectangles; a face whose oblique
// sides are all cut corners into their right triangles and rectangles; any other face into the
// triangles whose smallest angle is as large as possible.  The face is taken from its top-left
// corner, so the division does not depend on where the drawing's cycle of it begins.  Nothing
// when the face cannot be divided soundly.
std::optional<CDivision> DivideFace(CPiece face);

}  // namespace qx::faces
