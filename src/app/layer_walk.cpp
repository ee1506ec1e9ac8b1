/*
 * Takes the layers group by group, hands each recognition's cuts, figures and subtotal to the
 * steps in that order, and ends at the first problem.
 */
#include "app/layer_walk.h"

#include <utility>

namespace qx {

CLayerWalk WalkLayers(ICalculationSteps& steps) {
  bool processed = false;
  for (std::size_t group = 0; group < kLayerGroupCount; ++group) {
    for (std::size_t layer = 0; layer < kWalkedLayers; ++layer) {
      const CLayerKey key{group, layer};
      if (!steps.LayerHasSegments(key)) continue;
      CLayerRecognition recognition = steps.Recognize(key);
      if (!recognition.Ok()) {
        const bool tooMany = recognition.problem == LayerProblem::kTooManyPieces;
        // Rows added for earlier layers stay with the steps; only this layer's key and recognition
        // go back.
        return {tooMany ? WalkOutcome::kTooManyPieces : WalkOutcome::kErrorReported, key,
                std::move(recognition)};
      }
      if (!recognition.cuts.empty()) steps.AddDivisionLines(key, recognition.cuts);
      steps.AddFigureRows(key, recognition.figures);
      steps.AddLayerSubtotal(key);
      // Set even when no figures were found, so one layer with segments gives kAreasWritten.
      processed = true;
    }
  }
  return {processed ? WalkOutcome::kAreasWritten : WalkOutcome::kNothingProcessed, {}, {}};
}

}  // namespace qx
