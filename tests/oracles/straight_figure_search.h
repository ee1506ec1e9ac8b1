#pragma once

// The oracle of the chain recognition, which is kept for the drawings made with it: its results
// must never change, and no new rules go here or into the search it checks.

#include <cstddef>

#include "figures/chains/shape_finder.h"
#include "oracles/search_rules.h"

namespace qx {

// The figure search exactly as the recognition rules describe it: exhaustive scans over full
// copies of the lists, one pass per figure.  Slow on large layers, but every faster search is
// checked against it.
class CStraightFigureSearch : public IFigureSearch {
 public:
  explicit CStraightFigureSearch(const CSearchRules& rules = CSearchRules()) : rules_(rules) {}

  void PrepareSegments(CShapeFinder& finder) const override;
  int FindFigures(CShapeFinder& finder) const override;

  // Cuts `segments` element `targetIndex` where `divisionLines` element `lineIndex` meets it.
  void SplitSegment(CShapeFinder& finder, std::size_t lineIndex, std::size_t targetIndex) const;

  const CSearchRules& Rules() const { return rules_; }

 private:
  CSearchRules rules_;
};

}  // namespace qx
