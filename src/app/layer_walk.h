#pragma once

#include <cstddef>

namespace qx {

// The steps a calculation run calls, in the walk's order.  The walk itself is only control flow.
class ICalculationSteps {
 public:
  virtual ~ICalculationSteps() = default;
  virtual bool LayerHasSegments(std::size_t layer) = 0;
  virtual void AssignLayer(std::size_t layer) = 0;  // the finder's segments and division lines
  virtual int RunFinder() = 0;
  virtual void WriteErrorReport(std::size_t layer, int count) = 0;
  virtual void AddRectangleRows() = 0;
  virtual void AddTriangleRows() = 0;
  virtual void AddLayerSubtotal() = 0;
  virtual void WriteResult() = 0;
};

enum class WalkOutcome {
  kNothingProcessed,  // no layer had segments: no file is written
  kAreasWritten,
  kErrorReported,     // a layer held solid segments that belong to no figure
};

// Walks layers 0 to 15, stops at the first layer with leftover solid segments, and writes the
// result after a walk that processed at least one layer without error.
WalkOutcome WalkLayers(ICalculationSteps& steps);

}  // namespace qx
