#pragma once

#include "figures/faces/drawn_lines.h"

namespace qx::faces {

// Moves every free end of a horizontal or vertical line along the line's own direction to the
// nearest line it stops short of or runs past by less than `tolerance` (a trim wins a tie).
// Ends are taken in file order, each against the line work as already moved.
void AdjustGaps(CDrawnLines& lines, double tolerance);

}  // namespace qx::faces
