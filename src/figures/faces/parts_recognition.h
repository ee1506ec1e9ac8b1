#pragma once

#include "figures/faces/face_recognition.h"
#include "figures/figure.h"
#include "figures/segment.h"

namespace qx {

// RecognizeFaces, with a layer whose lines fall into parts far apart from each other recognised
// part by part on up to `options.threads` threads.  The result is the whole layer's, byte for byte:
// its figures are those of the parts in the reading order of the layer; a layer whose recognition
// divides a face or finds a problem is recognised whole instead, so that its division lines and
// its marked lines come in the whole layer's order.
CLayerRecognition RecognizeFacesInParts(const CSegmentList& layerSegments,
                                        const CFaceOptions& options);

}  // namespace qx
