#include <algorithm>
#include <cmath>

#include "figures/line_distance.h"
#include "oracles/straight_figure_search.h"

namespace qx {
namespace {

using CTurn = CShapeFinder::CTurn;

// For two axis-parallel segments on one line: the length of the stretch from p to q.
double Span(const CDPoint& p, const CDPoint& q) { return std::fabs((q.x - p.x) + (q.y - p.y)); }

bool SameEnds(const CSegment& a, const CSegment& b) {
  return (a.p2 == b.p2 && a.p1 == b.p1) || (a.p2 == b.p1 && a.p1 == b.p2);
}

// One layer's preparation.  Lists grow while they are walked, so every access goes through
// the list and an index, and loop bounds are read again on every step.
class CPreparation {
 public:
  CPreparation(CShapeFinder& finder, const CSearchRules& rules) : f_(finder), rules_(rules) {}

  void Run() {
    JoinAndCut();
    CutAgain();
    MarkDuplicates();
    RemoveSuperseded();
  }

  void SplitSegment(std::size_t i, std::size_t j) {
    if (f_.divisionLines[i].direction == f_.segments[j].direction) return;
    // Segments that already share an end are only brought into chain orientation.
    if (CShapeFinder::ChainSegments(f_.divisionLines, i, f_.segments, j, CTurn::kEither)) return;
    if (f_.segments[j].mark == kSuperseded) return;
    if (f_.divisionLines[i].mark == kJoined) return;
    const CSegment line = f_.divisionLines[i];
    if (line.direction == kVertical) CutAtVerticalLine(line, j);
    if (line.direction == kHorizontal) CutAtHorizontalLine(line, j);
  }

 private:
  void JoinAndCut() {
    for (std::size_t i = 0; i < f_.divisionLines.size(); ++i) {
      for (std::size_t j = 0; j < f_.segments.size(); ++j) TryJoin(i, j);
      for (std::size_t j = 0; j < f_.segments.size(); ++j) SplitSegment(i, j);
    }
  }

  // Pieces made late in the first round meet the division lines that came before them.
  void CutAgain() {
    for (std::size_t i = 0; i < f_.divisionLines.size(); ++i) {
      for (std::size_t j = 0; j < f_.segments.size(); ++j) SplitSegment(i, j);
    }
  }

  void TryJoin(std::size_t i, std::size_t j) {
    if (f_.divisionLines[i].direction != f_.segments[j].direction) return;
    if (f_.segments[j].mark == kJoined) return;
    if (!CShapeFinder::ChainSegments(f_.divisionLines, i, f_.segments, j, CTurn::kEither)) return;
    const CSegment line = f_.divisionLines[i];
    const CSegment target = f_.segments[j];
    if (!(Span(target.p1, line.p2) > Span(line.p1, line.p2))) return;
    if (!ContinuesAlongLine(line, target)) return;
    CSegment joined;
    joined.kind = rules_.joinedTakesKind ? target.kind : kSolid;
    joined.mark = kJoined;
    joined.direction = line.direction;
    joined.p1 = target.p1;
    joined.p2 = line.p2;
    if (target.kind == kSolid) f_.segments[j].mark = kSuperseded;
    if (rules_.joinOnce && AlreadyBuilt(joined)) return;
    built_.push_back(joined);
    f_.segments.push_back(joined);
    f_.divisionLines.push_back(joined);
  }

  // Two oblique segments that merely meet at an end form a bend, not one longer side.
  bool ContinuesAlongLine(const CSegment& line, const CSegment& target) const {
    if (!rules_.joinObliqueOnOneLine || line.direction != kOblique) return true;
    return DistanceToLine(target.p1, line.p1, line.p2) < kLineTolerance;
  }

  bool AlreadyBuilt(const CSegment& joined) const {
    return std::any_of(built_.begin(), built_.end(),
                       [&](const CSegment& other) { return SameEnds(joined, other); });
  }

  void CutAtVerticalLine(const CSegment& line, std::size_t j) {
    const CSegment target = f_.segments[j];
    const double xL = line.p2.x;
    if (!((target.p1.x - xL) * (target.p2.x - xL) < 0)) return;
    if (target.direction == kHorizontal) {
      const double yT = target.p2.y;
      if ((yT - line.p1.y) * (yT - line.p2.y) > 0) return;
      CSegment a = target, b = target;
      a.p2.x = xL;
      b.p1.x = xL;
      AppendPieces(j, a, b);
    } else if (target.direction == kOblique) {
      const double yAt = target.p2.y + (xL - target.p2.x) * (target.p1.y - target.p2.y) /
                                           (target.p1.x - target.p2.x);
      const bool nearP2 = std::fabs(yAt - line.p2.y) < kLineTolerance;
      if (std::fabs(yAt - line.p1.y) < kLineTolerance || nearP2) {
        CutObliqueAt(j, CDPoint(nearP2 ? line.p2.y : line.p1.y, xL));
      }
    }
  }

  void CutAtHorizontalLine(const CSegment& line, std::size_t j) {
    const CSegment target = f_.segments[j];
    const double yL = line.p2.y;
    if (!((target.p1.y - yL) * (target.p2.y - yL) < 0)) return;
    if (target.direction == kVertical) {
      const double xT = target.p2.x;
      if ((xT - line.p1.x) * (xT - line.p2.x) > 0) return;
      CSegment a = target, b = target;
      a.p2.y = yL;
      b.p1.y = yL;
      AppendPieces(j, a, b);
    } else if (target.direction == kOblique) {
      const double xAt = target.p2.x + (yL - target.p2.y) * (target.p1.x - target.p2.x) /
                                           (target.p1.y - target.p2.y);
      const bool nearP2 = std::fabs(xAt - line.p2.x) < kLineTolerance;
      if (std::fabs(xAt - line.p1.x) < kLineTolerance || nearP2) {
        CutObliqueAt(j, CDPoint(yL, nearP2 ? line.p2.x : line.p1.x));
      }
    }
  }

  // The cut point is moved onto the division line's end, so the pieces meet it exactly.
  void CutObliqueAt(std::size_t j, const CDPoint& cut) {
    CSegment a = f_.segments[j], b = a;
    a.p2 = cut;
    b.p1 = cut;
    AppendPieces(j, a, b);
  }

  // A division line or a joined segment stays beside its pieces; a solid segment gives way.
  void AppendPieces(std::size_t j, CSegment a, CSegment b) {
    a.mark = kPiece;
    b.mark = kPiece;
    if (f_.segments[j].kind == kSolid && f_.segments[j].mark != kJoined) {
      f_.segments[j].mark = kSuperseded;
    }
    f_.segments.push_back(a);
    f_.segments.push_back(b);
  }

  // Only made segments are compared: they all stand behind the segments as read.
  void MarkDuplicates() {
    for (std::size_t i = 0; i < f_.segments.size(); ++i) {
      const std::int32_t mark = f_.segments[i].mark;
      if (mark != kJoined && mark != kPiece) continue;
      for (std::size_t j = i + 1; j < f_.segments.size(); ++j) {
        if (f_.SameEnds(i, j)) f_.segments[j].mark = kSuperseded;
      }
    }
  }

  void RemoveSuperseded() {
    CSegmentList& list = f_.segments;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const CSegment& s) { return s.mark == kSuperseded; }),
               list.end());
  }

  CShapeFinder& f_;
  const CSearchRules& rules_;
  CSegmentList built_;  // the joined segments made for this layer
};

}  // namespace

void CStraightFigureSearch::PrepareSegments(CShapeFinder& finder) const {
  CPreparation(finder, rules_).Run();
}

void CStraightFigureSearch::SplitSegment(CShapeFinder& finder, std::size_t lineIndex,
                                         std::size_t targetIndex) const {
  CPreparation(finder, rules_).SplitSegment(lineIndex, targetIndex);
}

}  // namespace qx
