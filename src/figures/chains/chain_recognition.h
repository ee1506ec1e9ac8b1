#pragma once

// The chain recognition (Recognition 1), kept for the drawings made with it.  Together with
// src/figures/index/ and the straightforward search of tests/oracles/ it is one legacy unit:
// its results must never change, and no new rules go here; new recognition work belongs to
// the faces recognition (src/figures/faces/).

#include "figures/figure.h"
#include "figures/segment.h"

namespace qx {

// The segments of kind division among `segments`, in their order: the finder's second list.
CSegmentList DivisionLinesOf(const CSegmentList& segments);

// The chain recognition of one layer: `segments` holds the layer's solid and division segments
// in file order.  Its figures are the rectangles in the order they were found, then the
// triangles in theirs; unused lines are the solid segments left as read, then those the
// figures' sides do not wholly cover.
CLayerRecognition RecognizeChains(CSegmentList segments);

}  // namespace qx
