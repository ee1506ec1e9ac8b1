#include <algorithm>
#include <cmath>
#include <vector>

#include "figures/chains/chain_search.h"
#include "figures/index/crossing_index.h"
#include "figures/index/end_index.h"
#include "figures/index/index_table.h"
#include "figures/index/point_key.h"
#include "figures/line_distance.h"

namespace qx {
namespace {

using CTurn = CShapeFinder::CTurn;

// For two axis-parallel segments on one line: the length of the stretch from p to q.
double Span(const CDPoint& p, const CDPoint& q) { return std::fabs((q.x - p.x) + (q.y - p.y)); }

std::vector<double> Coordinates(const CSegmentList& segments) {
  std::vector<double> values;
  values.reserve(4 * segments.size());
  for (const CSegment& s : segments) {
    values.insert(values.end(), {s.p1.x, s.p1.y, s.p2.x, s.p2.y});
  }
  return values;
}

// The preparation steps of the straightforward search, in the same order and with the same
// tests, but each division line visits only the segments it can change: those that share an
// end with it (chaining may reorient them, and it), and those the crossing index names as
// possible cuts.  Every other pair of the straightforward double loop leaves both lists
// untouched, so skipping it changes nothing.  Segments appended while a line is processed
// stand behind all others and are visited one by one, as the growing loop bound does.
class CFastPreparation {
 public:
  explicit CFastPreparation(CShapeFinder& finder)
      : f_(finder),
        asRead_(finder.segments.size()),
        limit_(asRead_ + finder.pieceLimit),
        crossing_(Coordinates(finder.segments)) {
    f_.pieceLimitReached = false;
    // Room for a cut per division line end, so the list rarely moves while it grows.
    f_.segments.reserve(asRead_ + 4 * f_.divisionLines.size());
    ends_.Reserve(asRead_ + 2 * f_.divisionLines.size(), asRead_ + 4 * f_.divisionLines.size());
    crossing_.Reserve(asRead_ + 4 * f_.divisionLines.size());
    for (std::size_t j = 0; j < f_.segments.size(); ++j) File(j);
  }

  void Run() {
    for (std::size_t i = 0; i < f_.divisionLines.size() && !Stopped(); ++i) {
      JoinAt(i);
      revisitStart_.push_back(static_cast<std::uint32_t>(revisit_.size()));
      CutAt(i, 0, true);
      doneAt_.push_back(static_cast<std::uint32_t>(f_.segments.size()));
    }
    if (Stopped()) return;
    revisitStart_.push_back(static_cast<std::uint32_t>(revisit_.size()));
    // Pieces made late in the first round meet the division lines that came before them.
    // A second visit of a pair the first round already saw changes something only where
    // chaining may turn it (the ends it shares with the line are found again), where it was
    // cut and still stands (it is cut again), or where the target is oblique (whether it is
    // cut may depend on which way it points); every other such pair failed a test that looks
    // only at things that never change, or its target has been superseded for good.  So the
    // index is filed anew with only the segments made in the first round, and each line asks
    // it for those made after its own first visit, besides the pairs it noted.
    //
    // When the first round cut only solid segments along the axes (each of which gave way to
    // its pieces) and joined nothing, that index can stay empty.  Proof: say line i cuts a
    // piece j in the second round, j made after line i's first visit.  Take j's youngest
    // ancestor A (itself a piece or a segment as read) that stood when that visit ended.  The
    // pieces of an axis-parallel segment lie within it on the same line, so A, too, reaches
    // strictly across line i and passes the test of the other coordinate.  Line i visited A
    // then (every segment that crossed it was a candidate or was appended during the visit),
    // A shared no end with it (it reaches strictly across) and was not superseded (it was cut
    // later still), so line i cut A, and A, solid, was superseded for good: it could not have
    // been cut again to make j's line of descent.  The pairs noted for revisits, the
    // irregular segments and the segments sharing an end with the line are visited as before.
    if (onlySolidCut_) {
      crossing_.Unfile();
    } else {
      RefileMade();
    }
    for (std::size_t i = 0; i < f_.divisionLines.size() && !Stopped(); ++i) {
      CutAt(i, doneAt_[i], false);
    }
    if (Stopped()) return;
    MarkDuplicates();
    RemoveSuperseded();
    const auto made = std::count_if(f_.segments.begin(), f_.segments.end(), [](const CSegment& s) {
      return s.mark == kPiece || s.mark == kJoined;
    });
    if (static_cast<std::size_t>(made) > f_.searchedPieceLimit) f_.pieceLimitReached = true;
    // The copies dropped leave room the search would carry along.
    f_.segments.shrink_to_fit();
  }

 private:
  void File(std::size_t j) {
    const auto id = static_cast<std::uint32_t>(j);
    ends_.Add(id, f_.segments[j]);
    if (!crossing_.Add(id, f_.segments[j])) irregular_.push_back(id);
  }

  bool Stopped() const { return f_.Stopped(); }

  // Room for `count` more made segments, or the run stops here.  A visit makes at most two.
  bool Affords(std::size_t count) {
    if (f_.segments.size() + count > limit_) f_.pieceLimitReached = true;
    return !Stopped();
  }

  void Append(const CSegment& segment) {
    f_.segments.push_back(segment);
    File(f_.segments.size() - 1);
  }

  void CollectTouching(const CSegment& line) {
    auto add = [&](std::uint32_t id) {
      candidates_.push_back(id);
      return false;
    };
    ends_.AnyAt(line.p1, add);
    ends_.AnyAt(line.p2, add);
  }

  void SortCandidates() {
    std::sort(candidates_.begin(), candidates_.end());
    candidates_.erase(std::unique(candidates_.begin(), candidates_.end()), candidates_.end());
  }

  void JoinAt(std::size_t i) {
    const std::size_t known = f_.segments.size();
    candidates_.clear();
    CollectTouching(f_.divisionLines[i]);
    SortCandidates();
    for (std::uint32_t j : candidates_) TryJoin(i, j);
    for (std::size_t j = known; j < f_.segments.size(); ++j) TryJoin(i, j);
  }

  void RefileMade() {
    const std::size_t from = doneAt_.empty() ? f_.segments.size() : doneAt_.front();
    crossing_.Unfile();
    for (std::size_t j = from; j < f_.segments.size(); ++j) {
      // Those it cannot place are among the irregular ones already.
      if (f_.segments[j].mark != kSuperseded)
        crossing_.Add(static_cast<std::uint32_t>(j), f_.segments[j]);
    }
  }

  // `first`: the first round, which notes the pairs the second must see again; `fresh`: in
  // the second, the first segment made after the line's first visit.
  void CutAt(std::size_t i, std::uint32_t fresh, bool first) {
    const std::size_t known = f_.segments.size();
    const CSegment line = f_.divisionLines[i];
    const bool cuts =
        line.mark != kJoined && (line.direction == kVertical || line.direction == kHorizontal);
    candidates_.clear();
    if (cuts && !crossing_.Collect(line, f_.segments, candidates_, fresh)) {
      for (std::size_t j = 0; j < f_.segments.size() && f_.work.Spend(1) && Affords(2); ++j) {
        SplitSegment(i, j);
      }
      return;
    }
    if (cuts) candidates_.insert(candidates_.end(), irregular_.begin(), irregular_.end());
    if (!first) {
      candidates_.insert(candidates_.end(), revisit_.begin() + revisitStart_[i],
                         revisit_.begin() + revisitStart_[i + 1]);
    }
    CollectTouching(line);
    SortCandidates();
    const bool note = first && cuts;
    for (std::uint32_t j : candidates_) Visit(i, j, note);
    for (std::size_t j = known; j < f_.segments.size(); ++j) Visit(i, j, note);
  }

  void Visit(std::size_t i, std::size_t j, bool note) {
    if (!f_.work.Spend(1) || !Affords(2)) return;
    const std::size_t before = f_.segments.size();
    SplitSegment(i, j);
    if (!note || f_.segments[j].mark == kSuperseded) return;
    if (f_.segments.size() != before || f_.segments[j].direction == kOblique) {
      revisit_.push_back(static_cast<std::uint32_t>(j));
    }
  }

  void TryJoin(std::size_t i, std::size_t j) {
    if (!f_.work.Spend(1)) return;
    if (f_.divisionLines[i].direction != f_.segments[j].direction) return;
    if (f_.segments[j].mark == kJoined) return;
    if (!CShapeFinder::ChainSegments(f_.divisionLines, i, f_.segments, j, CTurn::kEither)) return;
    const CSegment line = f_.divisionLines[i];
    const CSegment target = f_.segments[j];
    if (!(Span(target.p1, line.p2) > Span(line.p1, line.p2))) return;
    // Two oblique segments that merely meet at an end form a bend, not one longer side.
    if (line.direction == kOblique &&
        !(DistanceToLine(target.p1, line.p1, line.p2) < kLineTolerance)) {
      return;
    }
    CSegment joined;
    joined.kind = target.kind;
    joined.mark = kJoined;
    joined.direction = line.direction;
    joined.p1 = target.p1;
    joined.p2 = line.p2;
    if (target.kind == kSolid) f_.segments[j].mark = kSuperseded;
    if (AlreadyBuilt(joined) || !Affords(1)) return;
    onlySolidCut_ = false;
    Append(joined);
    f_.divisionLines.push_back(joined);
  }

  // The same joined segment is made once per layer, whichever copy it is made from.
  bool AlreadyBuilt(const CSegment& joined) {
    if (!HasKey(joined.p1) || !HasKey(joined.p2)) return false;
    const CEndsKey key = EndsKeyOf(joined.p1, joined.p2);
    const std::uint64_t hash = CEndsKeyHash()(key);
    if (built_.Find(hash, [&](std::uint32_t n) { return builtEnds_[n] == key; }) !=
        CIndexTable::kNone) {
      return true;
    }
    built_.Insert(hash, static_cast<std::uint32_t>(builtEnds_.size()));
    builtEnds_.push_back(key);
    return false;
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
    const CSegment& target = f_.segments[j];
    const bool givesWay = target.kind == kSolid && target.mark != kJoined;
    if (!givesWay || target.direction == kOblique) onlySolidCut_ = false;
    if (givesWay) f_.segments[j].mark = kSuperseded;
    Append(a);
    Append(b);
  }

  // Of made segments with the same two ends only the first stays, as the pairwise comparison
  // of every joined segment and piece with all later segments leaves it.  The segments as read
  // stand before all made ones, so none of them is compared; a superseded one neither marks
  // nor changes.
  void MarkDuplicates() {
    CIndexTable first;
    first.Reserve(f_.segments.size() - asRead_);
    for (std::size_t j = asRead_; j < f_.segments.size(); ++j) {
      CSegment& segment = f_.segments[j];
      if (segment.mark == kSuperseded || !HasKey(segment.p1) || !HasKey(segment.p2)) continue;
      const CEndsKey key = EndsKeyOf(segment.p1, segment.p2);
      const std::uint64_t hash = CEndsKeyHash()(key);
      const auto same = [&](std::uint32_t n) {
        return EndsKeyOf(f_.segments[n].p1, f_.segments[n].p2) == key;
      };
      if (first.Find(hash, same) != CIndexTable::kNone) {
        segment.mark = kSuperseded;
      } else if (segment.mark == kJoined || segment.mark == kPiece) {
        first.Insert(hash, static_cast<std::uint32_t>(j));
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
  std::size_t asRead_;  // the segments from the file stand first
  std::size_t limit_;   // the most segments the list may hold
  CEndIndex ends_;
  CCrossingIndex crossing_;
  std::vector<std::uint32_t> irregular_;  // segments every cutting line must visit
  std::vector<std::uint32_t> candidates_;
  std::vector<std::uint32_t> doneAt_;        // per line: the segment count after its first visit
  std::vector<std::uint32_t> revisit_;       // the pairs the second round must see again,
  std::vector<std::uint32_t> revisitStart_;  // line by line
  CIndexTable built_;                        // the joined segments made so far, by their ends
  // Whether every cut so far was of a solid axis-parallel segment and nothing was joined.
  bool onlySolidCut_ = true;
  std::vector<CEndsKey> builtEnds_;
};

}  // namespace

void CChainSearch::PrepareSegments(CShapeFinder& finder) const { CFastPreparation(finder).Run(); }

}  // namespace qx
