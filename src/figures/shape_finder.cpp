// PLACEHOLDER until recognition lands.
#include "figures/shape_finder.h"

namespace qx {

int CShapeFinder::Run() { return unprocessedCount = static_cast<int>(segments.size()); }
bool CShapeFinder::ChainSegments(CSegmentList&, std::size_t, CSegmentList&, std::size_t, int) {
  return false;
}
bool CShapeFinder::SameEnds(std::size_t, std::size_t) const { return false; }

}  // namespace qx
