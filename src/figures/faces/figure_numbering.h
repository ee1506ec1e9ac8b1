#pragma once

#include <vector>

#include "figures/figure.h"

namespace qx::faces {

// Reading order: by the highest y of a figure, descending, then its lowest x, then its centroid
// (the mean of its corners; y descending, x ascending).
void NumberFigures(std::vector<CFigure>& figures);

// The figures of parts, each part's in reading order, in the reading order of them all: what
// NumberFigures gives for the parts' figures laid one part after another, merged, not sorted
// again.
std::vector<CFigure> MergeNumbered(const std::vector<std::vector<CFigure>>& parts);

}  // namespace qx::faces
