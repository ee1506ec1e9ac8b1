#pragma once

#include <cstdint>
#include <vector>

#include "figures/faces/planar_edges.h"

namespace qx::faces {

// Two points of one oblique line closer than the oblique reach along it, to be one point of the
// drawing: crossings computed against different lines then meet where they should, and no piece
// shorter than the reach runs off the line between two of them.  `pOff` and `qOff` are their
// distances from the line.
struct CPointJoin {
  CDPoint p;
  CDPoint q;
  double pOff;
  double qOff;
};

using CPointJoins = std::vector<CPointJoin>;

// Every point the joins name, sorted, each once.
std::vector<CDPoint> JoinedPoints(const CPointJoins& joins);

// The point that stands for each joined point.
class CPointMerging {
 public:
  // Chooses the points that stand for the joined points, each for those not farther than the
  // reach from it: an end of a solid line (a corner of an outline) first, so that no division
  // line moves it; then a crossing of a horizontal and a vertical run keeps both straight, a
  // point on one such run keeps that run straight, a drawn oblique end comes next, a computed
  // crossing last; among those the one nearest its oblique line, then the first in PointLess
  // order.  `points` are JoinedPoints(joins); `solidEnds` are the ends of the solid lines,
  // sorted.
  CPointMerging(std::vector<CDPoint> points, const CPointJoins& joins, const CPlanarEdges& runs,
                std::uint32_t firstOblique, const std::vector<CCut>& cuts,
                const std::vector<CDPoint>& solidEnds);

  // The point that stands for `p` (p itself when it was joined to nothing).
  CDPoint Map(const CDPoint& p) const;

 private:
  struct CRank {
    bool solidEnd;
    int kind;
    double off;
  };
  std::size_t IndexOf(const CDPoint& p) const;
  std::size_t SlotOf(const CDPoint& p) const;
  std::vector<CRank> Ranks(const CPointJoins& joins, const CPlanarEdges& runs,
                           std::uint32_t firstOblique, const std::vector<CCut>& cuts,
                           const std::vector<CDPoint>& solidEnds) const;

  std::vector<CDPoint> points_;  // every joined point, sorted
  std::vector<CDPoint> standFor_;
  // The positions of the points by a hash of their coordinates, open addressed: far more points
  // are looked up than are joined.
  std::vector<std::uint32_t> slots_;
};

}  // namespace qx::faces
