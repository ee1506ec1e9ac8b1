#pragma once

#include <cstdint>
#include <vector>

#include "figures/faces/planar_edges.h"

namespace qx::faces {

// Points of one oblique line closer than the oblique reach along it are one point of the
// drawing: crossings computed against different lines then meet where they should, and no
// piece shorter than the reach runs off the line between two of them.
class CPointMerging {
 public:
  // Joins two points of one oblique line; `pOff` and `qOff` are their distances from it.
  void Join(const CDPoint& p, double pOff, const CDPoint& q, double qOff) {
    pairs_.push_back({p, q, pOff, qOff});
  }
  bool Empty() const { return pairs_.empty(); }
  // Every point joined so far, sorted.
  std::vector<CDPoint> Points() const;

  // Chooses the points that stand for the joined points, each for those not farther than the
  // reach from it: an end of a solid line (a corner of an outline) first, so that no division
  // line moves it; then a crossing of a horizontal and a vertical run keeps both straight, a
  // point on one such run keeps that run straight, a
  // drawn oblique end comes next, a computed crossing last; among those the one nearest its
  // oblique line, then the first in PointLess order.
  // `solidEnds` are the ends of the solid lines, sorted.
  void Settle(const CPlanarEdges& runs, std::uint32_t firstOblique, const std::vector<CCut>& cuts,
              const std::vector<CDPoint>& solidEnds);

  // The point that stands for `p` (p itself when it was joined to nothing).
  CDPoint Map(const CDPoint& p) const;

 private:
  struct CPair {
    CDPoint p;
    CDPoint q;
    double pOff;
    double qOff;
  };
  struct CRank {
    bool solidEnd;
    int kind;
    double off;
  };
  std::size_t IndexOf(const CDPoint& p) const;
  std::vector<CRank> Ranks(const CPlanarEdges& runs, std::uint32_t firstOblique,
                           const std::vector<CCut>& cuts,
                           const std::vector<CDPoint>& solidEnds) const;

  std::vector<CPair> pairs_;
  std::vector<CDPoint> points_;  // every joined point, sorted
  std::vector<CDPoint> standFor_;
};

}  // namespace qx::faces
