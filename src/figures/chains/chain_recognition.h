#pragma once

#include "figures/chains/work_budget.h"
#include "figures/figure.h"
#include "figures/segment.h"

namespace qx {

// The chain recognition of one layer: `segments` holds the layer's solid and division segments
// in file order, `divisionLines` the division ones again.  Its figures are the rectangles in the
// order they were found, then the triangles in theirs; unused lines are the solid segments left
// as read, then those the figures' sides do not wholly cover.  `work` is what a run may spend
// on all its layers together (start it at `ChainWorkBudget()`); a layer that would make more
// pieces than the memory bound allows, or takes more work than is left, has the problem
// kTooManyPieces and no figures.
CLayerRecognition RecognizeChains(CSegmentList segments, CSegmentList divisionLines,
                                  CWorkBudget& work);

// The work one run of the program may spend on the chain recognition.
CWorkBudget ChainWorkBudget();

}  // namespace qx
