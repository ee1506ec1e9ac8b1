#pragma once

#include "figures/chains/shape_finder.h"

namespace qx {

// The figure search with indexes: the same figures in the same order with the same edge
// orientation, the same leftover segments and the same count as the straightforward search,
// at a cost that grows with the segments each step actually touches instead of with the
// square or fourth power of the layer.  Always searches with every mending rule on (the
// oracle's CSearchRules can turn them off there), and stops a layer at the piece limits.
class CChainSearch : public IFigureSearch {
 public:
  void PrepareSegments(CShapeFinder& finder) const override;
  int FindFigures(CShapeFinder& finder) const override;
};

}  // namespace qx
