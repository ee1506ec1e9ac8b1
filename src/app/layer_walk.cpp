#include "app/layer_walk.h"

namespace qx {

WalkOutcome WalkLayers(ICalculationSteps& steps) {
  bool processed = false;
  for (std::size_t layer = 0; layer < 16; ++layer) {
    if (!steps.LayerHasSegments(layer)) continue;
    const CLayerRecognition recognition = steps.Recognize(layer);
    if (!recognition.Ok()) {
      steps.WriteErrorReport(layer, recognition);
      return recognition.problem == LayerProblem::kTooManyPieces ? WalkOutcome::kTooManyPieces
                                                                 : WalkOutcome::kErrorReported;
    }
    if (!recognition.cuts.empty()) steps.AddDivisionLines(recognition.cuts);
    steps.AddFigureRows(recognition.figures);
    steps.AddLayerSubtotal();
    processed = true;
  }
  if (!processed) return WalkOutcome::kNothingProcessed;
  steps.WriteResult();
  return WalkOutcome::kAreasWritten;
}

}  // namespace qx
