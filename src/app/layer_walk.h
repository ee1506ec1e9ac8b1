#pragma once

#include <cstddef>
#include <vector>

#include "figures/figure.h"
#include "figures/layer_key.h"

namespace qx {

// The steps a calculation run calls, in the walk's order.  The walk itself is only control flow.
class ICalculationSteps {
 public:
  virtual ~ICalculationSteps() = default;
  virtual bool LayerHasSegments(const CLayerKey& key) = 0;
  virtual CLayerRecognition Recognize(const CLayerKey& key) = 0;
  virtual void WriteErrorReport(const CLayerKey& key, const CLayerRecognition& recognition) = 0;
  virtual void AddDivisionLines(const CLayerKey& key, const CSegmentList& cuts) = 0;
  virtual void AddFigureRows(const CLayerKey& key, const std::vector<CFigure>& figures) = 0;
  virtual void AddLayerSubtotal(const CLayerKey& key) = 0;
  virtual void WriteResult() = 0;
};

enum class WalkOutcome {
  kNothingProcessed,  // no layer had segments: no file is written
  kAreasWritten,
  kErrorReported,  // a layer could not be computed: the error report was written
  kTooManyPieces,  // a layer needs more pieces or work than the chain recognition may take: no file
};

// Walks layer groups 0 to 15 and in each its layers 0 to 15, stops at the first layer whose
// recognition found a problem, and writes the result after a walk that processed at least one
// layer without one.
WalkOutcome WalkLayers(ICalculationSteps& steps);

}  // namespace qx
