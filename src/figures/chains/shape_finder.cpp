#include "figures/chains/shape_finder.h"

#include <utility>

namespace qx {
namespace {

void Reverse(CSegment& segment) { std::swap(segment.p1, segment.p2); }

}  // namespace

int CShapeFinder::Run() {
  unprocessedCount = 0;
  pieceLimitReached = false;
  uncoveredSegments.clear();
  segmentsAsRead = segments;
  const std::size_t triangles = triangleEdges.size(), rectangles = rectangleEdges.size();
  search_->PrepareSegments(*this);
  if (!Stopped()) unprocessedCount = search_->FindFigures(*this);
  if (Stopped()) {
    // The pieces made so far go at once: the memory they hold is what the limit protects.
    CSegmentList(segmentsAsRead).swap(segments);
    // A search stopped half-way has found only some of the figures.
    triangleEdges.resize(triangles);
    rectangleEdges.resize(rectangles);
    uncoveredSegments.clear();
    unprocessedCount = 0;
  }
  return unprocessedCount;
}

// Every access goes through list and index: the two lists may be one and the same.
bool CShapeFinder::ChainSegments(CSegmentList& first, std::size_t firstIndex, CSegmentList& second,
                                 std::size_t secondIndex, CTurn turn) {
  if (first[firstIndex].p1 == second[secondIndex].p2) return true;
  if (first[firstIndex].p1 == second[secondIndex].p1) {
    Reverse(second[secondIndex]);
    return true;
  }
  if (turn == CTurn::kSecondOnly) return false;
  if (first[firstIndex].p2 == second[secondIndex].p2) {
    Reverse(first[firstIndex]);
    return true;
  }
  if (first[firstIndex].p2 == second[secondIndex].p1) {
    Reverse(first[firstIndex]);
    Reverse(second[secondIndex]);
    return true;
  }
  return false;
}

bool CShapeFinder::SameEnds(std::size_t a, std::size_t b) const {
  const CSegment& first = segments[a];
  const CSegment& second = segments[b];
  return (first.p2 == second.p2 && first.p1 == second.p1) ||
         (first.p2 == second.p1 && first.p1 == second.p2);
}

}  // namespace qx
