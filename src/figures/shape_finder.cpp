// PLACEHOLDER until recognition lands.
#include "figures/shape_finder.h"

namespace qx {
namespace {

class CPlaceholderSearch : public IFigureSearch {
 public:
  void PrepareSegments(CShapeFinder&) const override {}
  int FindFigures(CShapeFinder& finder) const override {
    // The result is the segment count, narrowed from the vector's size type to int.
    return static_cast<int>(finder.segments.size());
  }
};

}  // namespace

const IFigureSearch& DefaultFigureSearch() {
  // Built on the first call and then shared, so the returned reference stays valid between calls.
  static const CPlaceholderSearch search;
  return search;
}

int CShapeFinder::Run() {
  // Preparation must precede the search, which reads the same finder.
  search_->PrepareSegments(*this);
  return unprocessedCount = search_->FindFigures(*this);
}
bool CShapeFinder::ChainSegments(CSegmentList&, std::size_t, CSegmentList&, std::size_t, int) {
  return false;
}
bool CShapeFinder::SameEnds(std::size_t, std::size_t) const { return false; }

}  // namespace qx
