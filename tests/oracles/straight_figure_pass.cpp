#include <algorithm>
#include <array>
#include <vector>

#include "figures/chains/direction_sums.h"
#include "figures/chains/figure_overlap.h"
#include "oracles/straight_figure_search.h"
#include "oracles/straight_solid_coverage.h"

namespace qx {
namespace {

using CTurn = CShapeFinder::CTurn;

// One pass over fresh copies of the working list; it ends at the first figure it records.
// The candidate lists are reoriented in place by the chaining and stay so for the pass.
class CSearchPass {
 public:
  CSearchPass(CShapeFinder& finder, CSegmentList& working, const CSearchRules& rules)
      : f_(finder), working_(working), rules_(rules) {
    edges_.fill(working);
  }

  bool FindOne() {
    for (std::size_t i = 0; i < edges_[0].size(); ++i) {
      for (std::size_t j = 0; j < edges_[1].size(); ++j) {
        if (SecondEdgeFits(i, j) && FindFromSecond(i, j)) return true;
      }
    }
    return false;
  }

 private:
  double D(std::size_t position, std::size_t index) const {
    return edges_[position][index].direction;
  }

  bool SecondEdgeFits(std::size_t i, std::size_t j) {
    return j != i && D(0, i) != D(1, j) && AtMostOneOblique(D(0, i) + D(1, j)) &&
           CShapeFinder::ChainSegments(edges_[0], i, edges_[1], j, CTurn::kSecondOnly);
  }

  bool ThirdEdgeFits(std::size_t i, std::size_t j, std::size_t k) {
    return k != i && k != j && D(1, j) != D(2, k) &&
           AtMostOneOblique(D(0, i) + D(2, k) + D(1, j)) &&
           CShapeFinder::ChainSegments(edges_[1], j, edges_[2], k, CTurn::kSecondOnly);
  }

  bool FourthEdgeFits(std::size_t i, std::size_t j, std::size_t k, std::size_t m) {
    return m != i && m != j && m != k && (D(3, m) == 1.0 || D(3, m) == -1.0) &&
           D(2, k) != D(3, m) && NoneOblique(D(0, i) + D(1, j) + D(2, k) + D(3, m)) &&
           CShapeFinder::ChainSegments(edges_[2], k, edges_[3], m, CTurn::kSecondOnly);
  }

  // At equal first three edges a triangle comes before any rectangle.
  bool FindFromSecond(std::size_t i, std::size_t j) {
    for (std::size_t k = 0; k < edges_[2].size(); ++k) {
      if (!ThirdEdgeFits(i, j, k)) continue;
      if (edges_[2][k].p1 == edges_[0][i].p2 && Record(f_.triangleEdges, {i, j, k})) return true;
      for (std::size_t m = 0; m < edges_[3].size(); ++m) {
        if (!FourthEdgeFits(i, j, k, m)) continue;
        if (edges_[3][m].p1 == edges_[0][i].p2 && Record(f_.rectangleEdges, {i, j, k, m})) {
          return true;
        }
      }
    }
    return false;
  }

  // A refused chain counts as not found, exactly as if it had not closed.
  bool Record(CSegmentList& figures, const std::vector<std::size_t>& indexes) {
    CSegmentList figure;
    for (std::size_t position = 0; position < indexes.size(); ++position) {
      figure.push_back(edges_[position][indexes[position]]);
    }
    if (FigureRefused(f_, figure, rules_.refuseOverlaps)) return false;
    figures.insert(figures.end(), figure.begin(), figure.end());
    for (std::size_t index : indexes) working_[index].mark = kSuperseded;
    return true;
  }

  CShapeFinder& f_;
  CSegmentList& working_;
  const CSearchRules& rules_;
  std::array<CSegmentList, 4> edges_;  // candidates for the first to fourth edge
};

// Division lines stay available: the line between two figures is a side of both.
void RemoveConsumed(CSegmentList& working) {
  working.erase(std::remove_if(
                    working.begin(), working.end(),
                    [](const CSegment& s) { return s.mark == kSuperseded && s.kind != kDivision; }),
                working.end());
}

int CountLeftAsRead(const CSegmentList& working) {
  return static_cast<int>(std::count_if(working.begin(), working.end(), [](const CSegment& s) {
    return s.kind == kSolid && s.mark == kAsRead;
  }));
}

}  // namespace

int CStraightFigureSearch::FindFigures(CShapeFinder& finder) const {
  CSegmentList working = finder.segments;
  bool found = true;
  while (!working.empty() && found) {
    found = CSearchPass(finder, working, rules_).FindOne();
    RemoveConsumed(working);
  }
  int count = CountLeftAsRead(working);
  finder.segments = working;
  if (rules_.reportUncoveredSolid) {
    finder.uncoveredSegments = StraightUncoveredSolidSegments(finder);
    count += static_cast<int>(finder.uncoveredSegments.size());
  }
  return count;
}

}  // namespace qx
