#pragma once

// The chain recognition (Recognition 1), kept for the drawings made with it.  Together with
// src/figures/index/ and the straightforward search of tests/oracles/ it is one legacy unit:
// its results must never change, and no new rules go here; new recognition work belongs to
// the faces recognition (src/figures/faces/).

#include "figures/chains/work_budget.h"
#include "figures/figure.h"
#include "figures/segment.h"

namespace qx {

// The segments of kind division among `segments`, in their order: the finder's second list.
CSegmentList DivisionLinesOf(const CSegmentList& segments);

// The chain recognition of one layer: `segments` holds the layer's solid and division segments
// in file order; the division lines are split off here (segments of kind kDivision, in file
// order).  Its figures are the rectangles in the order they were found, then the triangles in
// theirs; unused lines are the solid segments left as read, then those the figures' sides do
// not wholly cover.  `work` is what a run may spend on all its layers together (start it at
// `ChainWorkBudget()`); a layer that would make more pieces than the memory bound allows, or
// takes more work than is left, has the problem kTooManyPieces and no figures.  The work is one
// count for the run, so the run's layers are recognised one after another, in the walk's order.
CLayerRecognition RecognizeChains(CSegmentList segments, CWorkBudget& work);

// The work one run of the program may spend on the chain recognition.
CWorkBudget ChainWorkBudget();

}  // namespace qx
