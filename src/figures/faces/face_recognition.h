#pragma once

#include "figures/figure.h"
#include "figures/segment.h"

namespace qx {

struct CFaceOptions {
  // How far an end of a horizontal or vertical segment may stop short of a line, or run past
  // it, and still be moved along its own direction to meet it; in reader units.
  double gapTolerance = 0.01;
  // Whether an inside face that is neither a triangle nor a rectangle is divided into such
  // figures; otherwise it makes the layer an error.
  bool autoDivision = true;
  // The threads the recognition may use for the work it can share out; the result is the same
  // on any number.
  unsigned threads = 1;
};

// Every inside face of the layer's line work is one figure, numbered in reading order.
// `layerSegments` holds the layer's solid and division segments as read, in file order.
CLayerRecognition RecognizeFaces(const CSegmentList& layerSegments, const CFaceOptions& options);

}  // namespace qx
