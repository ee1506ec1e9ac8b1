#pragma once

#include <vector>

#include "figures/figure.h"

namespace qx::faces {

// Reading order: by the highest y of a figure, descending, then its lowest x, then its centroid
// (the mean of its corners; y descending, x ascending).
void NumberFigures(std::vector<CFigure>& figures);

}  // namespace qx::faces
