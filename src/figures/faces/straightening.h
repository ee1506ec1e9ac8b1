#pragma once

#include "figures/faces/drawn_lines.h"

namespace qx::faces {

// Makes every line meant to be horizontal or vertical exactly so: a line whose ends differ
// across an axis by at most one host unit, and that is ten times as long along it, leans by a
// hair (an imported plan, rounded coordinates).  Lines joined end to end with it along that
// axis form one run, which takes the x of its lowest end (a vertical run) or the y of its left
// end (a horizontal one); the ends of other lines at the run's ends or lying on it follow,
// moving across the axis only.  A run stays as drawn when a line meeting one of its leaning
// lines is turned from its own axis the same way by about the same angle: a short wall of a
// turned building.
void StraightenLeaningLines(CDrawnLines& lines);

}  // namespace qx::faces
