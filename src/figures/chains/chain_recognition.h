#pragma once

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
