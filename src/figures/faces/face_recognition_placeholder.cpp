#include <utility>

#include "figures/chains/chain_recognition.h"
#include "figures/faces/face_recognition.h"

namespace qx {

// PLACEHOLDER until the faces recognition is merged: it recognises by chains, so every result
// stays what it was.  The merge deletes this file.
CLayerRecognition RecognizeFaces(const CSegmentList& layerSegments,
                                 const CFaceOptions& /*options*/) {
  CSegmentList divisionLines;
  for (const CSegment& segment : layerSegments) {
    if (segment.kind == kDivision) divisionLines.push_back(segment);
  }
  return RecognizeChains(layerSegments, std::move(divisionLines));
}

}  // namespace qx
