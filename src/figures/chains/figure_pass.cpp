#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "figures/chains/chain_search.h"
#include "figures/chains/direction_sums.h"
#include "figures/chains/solid_coverage.h"
#include "figures/figure_corners.h"
#include "figures/index/figure_index.h"
#include "figures/index/point_numbers.h"

namespace qx {
namespace {

// Segment T as chaining in mode 2 behind a segment that begins at `start` leaves it: ending at
// `start`.  T has an end there, since it was found by that end.
CSegment EndingAt(const CSegment& t, const CDPoint& start) {
  if (start == t.p2) return t;
  CSegment reversed = t;
  std::swap(reversed.p1, reversed.p2);
  return reversed;
}

// The figure search over an index of segment ends.
//
// The straightforward search tries every (i, j, k, m) in ascending order in every pass and
// ends the pass at the first chain that closes and is not refused.  Here the second, third and
// fourth edges are the segments that end where the edge before begins, taken from the index
// in ascending order; any other index fails the chaining test, which changes nothing when it
// fails.  Whether a chain step succeeds, and how it leaves the candidate, depends only on the
// start of the edge before and on the candidate's two ends, never on how earlier steps of the
// pass had oriented it, so the fresh copies of every pass are not needed either.  (The one
// exception would be a zero-length segment whose ends are equal but differ in the sign of a
// zero; the reader never yields -0.0, so equal points are bitwise equal.)
//
// Each pass resumes at the first edge where the last figure was found instead of at 0.
// Proof that no earlier first edge can succeed: the pass that found the figure at
// (i, j, k, m) tried every chain before it and each failed.  The next pass sees the same
// segments in the same order, minus the consumed solid ones, so each of its chains is one of
// those chains with the same order among them.  Every test but the refusal looks only at the
// chain's own segments and their ends, which have not changed; the refusal asks whether any
// recorded figure forbids the chain, and the figures recorded only grew.  So every chain that
// failed still fails, among them all with an earlier first edge and those with the same first
// edge and an earlier (j, k, m).  The found chain itself is now refused, or has lost a
// consumed side.  Removing segments never closes a chain.  (The differential tests check on
// the straightforward search that the first edges of its figures only ascend.)
class CFastSearch {
 public:
  explicit CFastSearch(CShapeFinder& finder)
      : f_(finder),
        working_(std::move(finder.segments)),
        alive_(working_.size(), 1),
        starts_(NumberEnds(working_, true)),
        ends_(NumberEnds(working_, false)),
        lists_(starts_, ends_, points_.Count()),
        figures_(working_) {
    // Most segments are sides of two figures and most figures have four sides, so a layer
    // rarely has more figures than half its segments.  Room that stays unused is address
    // space only; growing lists of this size would copy them again and again.
    const std::size_t expected = working_.size() / 2 + 16;
    f_.rectangleEdges.reserve(f_.rectangleEdges.size() + 4 * expected);
    figures_.Reserve(expected + f_.triangleEdges.size() / 3 + f_.rectangleEdges.size() / 4);
    for (std::size_t first = 0; first + 3 <= f_.triangleEdges.size(); first += 3) {
      figures_.Add(FigureCorners(f_.triangleEdges, first, 3));
    }
    for (std::size_t first = 0; first + 4 <= f_.rectangleEdges.size(); first += 4) {
      figures_.Add(FigureCorners(f_.rectangleEdges, first, 4));
    }
  }

  int Run() {
    for (std::size_t i = 0; i < working_.size() && !Stopped();) {
      if (alive_[i] && FindFrom(static_cast<std::uint32_t>(i)))
        continue;  // the next pass starts here
      ++i;
    }
    return Stopped() ? 0 : Finish();
  }

 private:
  // The point numbers of every segment's p1 (`starts`) or p2.
  std::vector<std::uint32_t> NumberEnds(const CSegmentList& segments, bool starts) {
    if (starts) points_.Reserve(segments.size());
    std::vector<std::uint32_t> numbers(segments.size());
    for (std::size_t id = 0; id < segments.size(); ++id) {
      numbers[id] = points_.NumberOf(starts ? segments[id].p1 : segments[id].p2);
    }
    return numbers;
  }

  bool Usable(std::uint32_t id) const { return alive_[id] != 0; }

  bool Stopped() const { return f_.WorkLimitReached(); }

  // Counts a candidate tried as the next side; true once the layer's work is spent, which
  // ends every loop of the pass as a found figure would, and the run with it.
  bool OutOfWork() { return !f_.work.Spend(1); }

  // Where a segment that chains in behind an edge beginning at `start` itself begins.
  std::uint32_t FarEnd(std::uint32_t id, std::uint32_t start) const {
    return ends_[id] == start ? starts_[id] : ends_[id];
  }

  static bool Meets(std::uint32_t a, std::uint32_t b) {
    return a == b && a != CPointNumbers::kNoPoint;
  }

  bool FindFrom(std::uint32_t i) {
    const double d1 = working_[i].direction;
    return lists_.AnyAt(starts_[i], [&](std::uint32_t j) {
      if (OutOfWork()) return true;
      if (j == i || !Usable(j)) return false;
      const double d2 = working_[j].direction;
      if (!(d1 != d2 && AtMostOneOblique(d1 + d2))) return false;
      return FindFromSecond(i, j, FarEnd(j, starts_[i]));
    });
  }

  // At equal first three edges a triangle comes before any rectangle.
  bool FindFromSecond(std::uint32_t i, std::uint32_t j, std::uint32_t secondStart) {
    const double d1 = working_[i].direction, d2 = working_[j].direction;
    return lists_.AnyAt(secondStart, [&](std::uint32_t k) {
      if (OutOfWork()) return true;
      if (k == i || k == j || !Usable(k)) return false;
      const double d3 = working_[k].direction;
      if (!(d2 != d3 && AtMostOneOblique(d1 + d3 + d2))) return false;
      const std::uint32_t thirdStart = FarEnd(k, secondStart);
      if (Meets(thirdStart, ends_[i]) && Record(f_.triangleEdges, {i, j, k})) return true;
      return FindFourth(i, j, k, thirdStart);
    });
  }

  bool FindFourth(std::uint32_t i, std::uint32_t j, std::uint32_t k, std::uint32_t thirdStart) {
    const double d1 = working_[i].direction, d2 = working_[j].direction, d3 = working_[k].direction;
    return lists_.AnyAt(thirdStart, [&](std::uint32_t m) {
      if (OutOfWork()) return true;
      if (m == i || m == j || m == k || !Usable(m)) return false;
      const double d4 = working_[m].direction;
      if (!((d4 == 1.0 || d4 == -1.0) && d3 != d4 && NoneOblique(d1 + d2 + d3 + d4))) return false;
      return Meets(FarEnd(m, thirdStart), ends_[i]) && Record(f_.rectangleEdges, {i, j, k, m});
    });
  }

  // The edges as chaining leaves them: each ends where the one before begins.  Kept in
  // member buffers, since every closed chain is tested and most are refused.
  void FillEdges(std::initializer_list<std::uint32_t> ids) {
    edges_.clear();
    for (std::uint32_t id : ids) {
      edges_.push_back(edges_.empty() ? working_[id] : EndingAt(working_[id], edges_.back().p1));
    }
  }

  // A refused chain counts as not found, exactly as if it had not closed.
  bool Record(CSegmentList& figures, std::initializer_list<std::uint32_t> ids) {
    FillEdges(ids);
    corners_.clear();  // the p2 ends in edge order, as FigureCorners gives them
    for (const CSegment& edge : edges_) corners_.push_back(edge.p2);
    const bool allDivision = std::all_of(
        edges_.begin(), edges_.end(), [](const CSegment& edge) { return edge.kind == kDivision; });
    const std::uint64_t before = figures_.Steps();
    const bool refused = figures_.Refuses(corners_, allDivision);
    f_.work.Spend(figures_.Steps() - before);
    if (refused) return false;
    figures.insert(figures.end(), edges_.begin(), edges_.end());
    figures_.Add(corners_);
    // Division lines stay available: the line between two figures is a side of both.
    for (std::uint32_t id : ids) {
      working_[id].mark = kSuperseded;
      if (working_[id].kind != kDivision) alive_[id] = 0;
    }
    return true;
  }

  int Finish() {
    CSegmentList left;
    left.reserve(working_.size());
    int count = 0;
    for (std::size_t id = 0; id < working_.size(); ++id) {
      if (!alive_[id]) continue;
      left.push_back(working_[id]);
      if (working_[id].kind == kSolid && working_[id].mark == kAsRead) ++count;
    }
    f_.segments = std::move(left);
    f_.uncoveredSegments = UncoveredSolidSegments(f_, f_.work);
    return count + static_cast<int>(f_.uncoveredSegments.size());
  }

  CShapeFinder& f_;
  CSegmentList working_;
  std::vector<std::uint8_t> alive_;
  CPointNumbers points_;
  std::vector<std::uint32_t> starts_;  // point number of each segment's p1
  std::vector<std::uint32_t> ends_;    // and of its p2
  CEndLists lists_;
  CFigureIndex figures_;
  CSegmentList edges_;  // the chain under test
  CCorners corners_;
};

}  // namespace

int CChainSearch::FindFigures(CShapeFinder& finder) const { return CFastSearch(finder).Run(); }

}  // namespace qx
