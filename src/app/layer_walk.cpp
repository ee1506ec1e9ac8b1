#include "app/layer_walk.h"

namespace qx {

WalkOutcome WalkLayers(ICalculationSteps& steps) {
  bool processed = false;
  for (std::size_t group = 0; group < kLayerGroupCount; ++group) {
    for (std::size_t layer = 0; layer < kWalkedLayers; ++layer) {
      const CLayerKey key{group, layer};
      if (!steps.LayerHasSegments(key)) continue;
      const CLayerRecognition recognition = steps.Recognize(key);
      if (!recognition.Ok()) {
        steps.WriteErrorReport(key, recognition);
        return recognition.problem == LayerProblem::kTooManyPieces ? WalkOutcome::kTooManyPieces
                                                                   : WalkOutcome::kErrorReported;
      }
      if (!recognition.cuts.empty()) steps.AddDivisionLines(key, recognition.cuts);
      steps.AddFigureRows(key, recognition.figures);
      steps.AddLayerSubtotal(key);
      processed = true;
    }
  }
  if (!processed) return WalkOutcome::kNothingProcessed;
  steps.WriteResult();
  return WalkOutcome::kAreasWritten;
}

}  // namespace qx
