#include "app/layer_walk.h"

namespace qx {

WalkOutcome WalkLayers(ICalculationSteps& steps) {
  // Not 0 before the first layer, so a walk that processes nothing is no walk without error.
  int count = -1;
  for (std::size_t layer = 0; layer < 16; ++layer) {
    if (!steps.LayerHasSegments(layer)) continue;
    steps.AssignLayer(layer);
    count = steps.RunFinder();
    if (count != 0) {
      steps.WriteErrorReport(layer, count);
      return WalkOutcome::kErrorReported;
    }
    steps.AddRectangleRows();
    steps.AddTriangleRows();
    steps.AddLayerSubtotal();
  }
  if (count != 0) return WalkOutcome::kNothingProcessed;
  steps.WriteResult();
  return WalkOutcome::kAreasWritten;
}

}  // namespace qx
