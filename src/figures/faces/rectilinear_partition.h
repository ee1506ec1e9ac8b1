#pragma once

#include <optional>

#include "figures/faces/face_pieces.h"

namespace qx::faces {

// Divides a polygon of horizontal and vertical sides into the fewest rectangles: the chords
// between reflex corners that face each other, as many as can be taken without two meeting,
// then one cut from every reflex corner left, all in the direction whose cuts are longer in
// total (horizontal on a tie), each to the first side or chord it meets.  Nothing when the
// corners do not make such a polygon.
std::optional<CDivision> DivideIntoRectangles(const CPiece& face);

}  // namespace qx::faces
