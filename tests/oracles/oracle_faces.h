#pragma once

#include <cstddef>
#include <vector>

#include "oracles/oracle_drawing.h"

namespace qx::oracle {

// One bounded face GEOS polygonizes from the noded edges.
struct COracleFace {
  std::vector<std::size_t> ring;           // vertices of the outer boundary, no repeat at the end
  std::vector<std::size_t> boundaryEdges;  // edges of the outer boundary and of every hole
  std::vector<std::size_t> ringEdges;      // of those, the ones it has on one side only
  std::size_t holes = 0;
  bool inside = false;
};

// The faces of the drawing; dangles and cut edges belong to none, as polygonizing drops them.
std::vector<COracleFace> FacesOf(const COracleDrawing& drawing);

}  // namespace qx::oracle
