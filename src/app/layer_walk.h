#pragma once

#include <cstddef>
#include <vector>

#include "figures/figure.h"
#include "figures/layer_key.h"

namespace qx {

// The steps the walk calls for each layer, in the walk's order.  The walk itself is only control
// flow.
class ICalculationSteps {
 public:
  virtual ~ICalculationSteps() = default;
  virtual bool LayerHasSegments(const CLayerKey& key) = 0;
  virtual CLayerRecognition Recognize(const CLayerKey& key) = 0;
  virtual void AddDivisionLines(const CLayerKey& key, const CSegmentList& cuts) = 0;
  virtual void AddFigureRows(const CLayerKey& key, const std::vector<CFigure>& figures) = 0;
  virtual void AddLayerSubtotal(const CLayerKey& key) = 0;
};

enum class WalkOutcome {
  kNothingProcessed,  // no layer had segments: no file is written
  kAreasWritten,      // the walk's rows make the area output
  kErrorReported,     // a layer could not be computed: the error report is written instead
  kTooManyPieces,  // a layer needs more pieces or work than the chain recognition may take: no file
};

// How the walk ended, and with a problem the layer and its recognition (the problem and the
// lines it marks).
struct CLayerWalk {
  WalkOutcome outcome = WalkOutcome::kNothingProcessed;
  CLayerKey problemLayer;
  CLayerRecognition problem;
};

// Walks layer groups 0 to 15 and in each its layers 0 to 15 and stops at the first layer whose
// recognition found a problem.  Areas are written after a walk that processed at least one
// layer without one.
CLayerWalk WalkLayers(ICalculationSteps& steps);

}  // namespace qx
