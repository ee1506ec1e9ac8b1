#include "figures/faces/oblique_crossings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "figures/faces/chord_ends.h"
#include "figures/faces/plane_geometry.h"
#include "figures/faces/radix_sort.h"
#include "figures/faces/segment_touch.h"

namespace qx::faces {
namespace {

// An end this near a square may meet a run through it: the reach of the run's line, and the
// run's own distance from that line.
constexpr double kEndReach = 2.5 * kObliqueReach;
// Squares this small may take the crossings of many lines as one point ...
constexpr double kPointSquare = kObliqueReach / 64;
// ... a crossing at most this far from the square's centre.
constexpr double kPointSpread = kObliqueReach / 8;
constexpr double kHalfTurn = 3.14159265358979323846;
constexpr int kDeepest = 64;
constexpr std::uint32_t kNone = UINT32_MAX;

struct CSquare {
  double x0 = 0.0;
  double y0 = 0.0;
  double side = 0.0;
};

struct CBox {
  double x0, y0, x1, y1;
};

CBox Grown(const CSquare& s, double by) {
  return {s.x0 - by, s.y0 - by, s.x0 + s.side + by, s.y0 + s.side + by};
}

bool Inside(const CDPoint& p, const CBox& b) {
  return b.x0 <= p.x && p.x <= b.x1 && b.y0 <= p.y && p.y <= b.y1;
}

// A run as the tree tests it, its values computed once.
struct CRun {
  CDPoint a, b;
  double low, high;  // of its y
  double dx, dy;     // b - a
  double steep;      // 1 + |dy / dx|: the rounding of a chord end on a vertical side
  double flat;       // 1 + |dx / dy|: on a horizontal side
};

bool EndInside(const CRun& r, const CBox& b) { return Inside(r.a, b) || Inside(r.b, b); }

// The cross products of the run with the corners of a box, as Cross computes them: the corner
// (x, y) gives along[y] - across[x].
struct CSideProducts {
  double across[2];  // at the box's x0 and x1
  double along[2];   // at its y0 and y1
};

// Whether the run meets the box: their boxes overlap and the box's corners are not all on one
// side of the run's line.
bool Passes(const CRun& r, const CBox& b, const CSideProducts& p) {
  if (r.a.x > b.x1 || r.b.x < b.x0 || r.low > b.y1 || r.high < b.y0) return false;
  const double c[4] = {p.along[0] - p.across[0], p.along[0] - p.across[1], p.along[1] - p.across[0],
                       p.along[1] - p.across[1]};
  const bool above = (c[0] > 0) & (c[1] > 0) & (c[2] > 0) & (c[3] > 0);
  const bool below = (c[0] < 0) & (c[1] < 0) & (c[2] < 0) & (c[3] < 0);
  return !above && !below;
}

// Whether two chord ends lie too close to tell apart, as the walk along the boundary finds
// neighbours.  Two such ends decide that some runs count as crossing wherever the other ends lie:
// the ends between them leave some two neighbours as close, since each end's error is at least
// a 10^15th of another's (the least is the unit, the largest the unit times the tilt).
constexpr double kMostTiltForNearEnds = 1e12;
constexpr std::size_t kRunsSearchedForNearEnds = 4;

bool TooClose(const CChordEnd& u, const CChordEnd& v) {
  return u.at <= v.at ? v.at - u.at < v.error + u.error : u.at - v.at < u.error + v.error;
}

double CircularTurn(double a, double b) {
  const double d = std::fabs(a - b);
  return std::fmin(d, kHalfTurn - d);
}

// The runs through a tiny square by the angle of their lines (0 to a half turn), each with the
// least turn from another run that makes their crossing one point of the square.
struct CTurns {
  std::vector<double> angle;  // by position among the runs
  std::vector<double> least;
  std::vector<std::uint32_t> order;  // positions by angle
  std::vector<double> sorted;        // angles by angle

  // Visits the positions in `order` of the runs whose angle lies within the least turn of run k.
  template <typename Visit>
  void Within(std::size_t k, Visit&& visit) const {
    Spans(k, [&](std::size_t from, std::size_t to) {
      for (std::size_t at = from; at < to; ++at) visit(at);
    });
  }

  // How many Within visits.
  std::size_t CountWithin(std::size_t k) const {
    std::size_t count = 0;
    Spans(k, [&](std::size_t from, std::size_t to) { count += to - from; });
    return count;
  }

 private:
  // Hands out the spans of positions in `order` that Within visits, in order.
  template <typename Span>
  void Spans(std::size_t k, Span&& span) const {
    const double a = angle[k], w = least[k];
    if (w >= kHalfTurn / 2) {
      span(0, order.size());
      return;
    }
    auto between = [&](double from, double to) {
      const auto first = std::lower_bound(sorted.begin(), sorted.end(), from);
      const auto last = std::upper_bound(first, sorted.end(), to);
      span(static_cast<std::size_t>(first - sorted.begin()),
           static_cast<std::size_t>(last - sorted.begin()));
    };
    between(std::fmax(a - w, 0.0), std::fmin(a + w, kHalfTurn));
    if (a - w < 0.0) between(a - w + kHalfTurn, kHalfTurn);
    if (a + w > kHalfTurn) between(0.0, a + w - kHalfTurn);
  }
};

class CCrossingTree {
 public:
  CCrossingTree(const CLineRuns& runs, const std::vector<long long>& bins,
                std::vector<std::uint64_t>& pairs, std::vector<CCut>& cuts)
      : runs_(runs), bins_(bins), pairs_(pairs), cuts_(cuts) {}

  void Run();

 private:
  using CMembers = std::vector<std::uint32_t>;
  // What a square's visit keeps while its quarters are visited, one for each depth, so that no
  // square allocates.
  struct CLevel {
    CMembers passing;
    CMembers inside[4];
  };

  const CPlanarEdge& Edge(std::uint32_t i) const { return runs_.edges[runs_.firstOblique + i]; }
  CBox Near(const CSquare& s) const { return Grown(s, kEndReach + margin_); }
  bool Shared(const CDPoint& p, const CPlanarEdge& e) const { return p == e.a || p == e.b; }
  void Emit(std::uint32_t i, std::uint32_t j, const CSquare& s);
  std::uint64_t CrossPairs(const CMembers& members);
  bool ChordsCross(const CSquare& s, const CMembers& passing);
  bool ChordEnds(const CBox& b, std::uint32_t i, CChordEnd& enter, CChordEnd& leave) const;
  void PairEnds(const CSquare& s, const CMembers& members);
  CTurns Turns(const CSquare& s, const CMembers& passing);
  CMembers Partners(const CTurns& turns, const CMembers& passing) const;
  void CutAtOnePoint(const CSquare& s, const CMembers& passing, const CMembers& partner);
  bool TakeAsPoint(const CSquare& s, const CMembers& passing, bool last);
  void Visit(const CSquare& s, const CMembers& members, bool endsDone, int depth);
  void Divide(const CSquare& s, const CMembers& runs, bool endsDone, int depth);

  const CLineRuns& runs_;
  const std::vector<long long>& bins_;
  std::vector<std::uint64_t>& pairs_;
  std::vector<CCut>& cuts_;
  std::vector<CRun> shape_;           // of each run
  std::vector<double> angle_;         // of each run's line, once needed (else NaN)
  std::vector<std::uint32_t> rank_;   // of each run's bin among the bins
  std::vector<std::uint32_t> count_;  // runs of each bin, zero between uses
  bool binsApart_ = false;            // no two runs of one bin
  std::vector<CLevel> levels_;        // by depth
  std::vector<CChordEnd> ends_;
  CChordEndOrder order_;
  std::vector<char> open_;  // by chord, zero between uses
  CMembers stack_;
  double scale_ = 1.0;   // the largest coordinate, for the rounding of what is computed
  double margin_ = 0.0;  // squares are grown by it against that rounding
  double least_ = 0.0;   // the side below which no square is divided
  double tilt_ = 1.0;    // the largest steep or flat of the runs
};

void CCrossingTree::Run() {
  const std::uint32_t n = static_cast<std::uint32_t>(bins_.size());
  if (n < 2) return;
  double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
  shape_.resize(n);
  for (std::uint32_t i = 0; i < n; ++i) {
    const CPlanarEdge& e = Edge(i);
    x0 = std::fmin(x0, e.a.x), x1 = std::fmax(x1, e.b.x);
    y0 = std::fmin(y0, std::fmin(e.a.y, e.b.y)), y1 = std::fmax(y1, std::fmax(e.a.y, e.b.y));
    const double dx = e.b.x - e.a.x, dy = e.b.y - e.a.y;
    CRun& r = shape_[i];
    r = {e.a, e.b, std::fmin(e.a.y, e.b.y), std::fmax(e.a.y, e.b.y), dx, dy, 0.0, 0.0};
    r.steep = 1 + std::fabs(dy / dx);
    r.flat = 1 + std::fabs(dx / dy);
    tilt_ = std::max(tilt_, std::max(r.steep, r.flat));
  }
  scale_ = std::fmax(1.0, std::fmax(std::fmax(std::fabs(x0), std::fabs(x1)),
                                    std::fmax(std::fabs(y0), std::fabs(y1))));
  margin_ = 1e-12 * scale_;
  least_ = std::fmax(kObliqueReach * 1e-6, 1e-11 * scale_);
  CMembers all(n);
  for (std::uint32_t i = 0; i < n; ++i) all[i] = i;
  std::vector<long long> bins = bins_;
  std::sort(bins.begin(), bins.end());
  bins.erase(std::unique(bins.begin(), bins.end()), bins.end());
  rank_.resize(n);
  for (std::uint32_t i = 0; i < n; ++i) {
    rank_[i] = static_cast<std::uint32_t>(std::lower_bound(bins.begin(), bins.end(), bins_[i]) -
                                          bins.begin());
  }
  count_.assign(bins.size(), 0);
  binsApart_ = bins.size() == n;
  open_.assign(n, 0);
  angle_.assign(n, std::nan(""));
  levels_.resize(kDeepest + 2);  // never reallocated while a visit holds a level's members
  Visit(CSquare{x0, y0, std::fmax(x1 - x0, y1 - y0)}, all, false, 0);
  StableSortByKey(pairs_, [](std::uint64_t pair) { return pair; });
  pairs_.erase(std::unique(pairs_.begin(), pairs_.end()), pairs_.end());
}

// A pair of one end meets in the square only through an end of one beside the other there,
// since lines from one end cannot cross: such a pair is left to the squares of its other ends.
void CCrossingTree::Emit(std::uint32_t i, std::uint32_t j, const CSquare& s) {
  if (i == j || rank_[i] == rank_[j]) return;
  const CPlanarEdge& p = Edge(i);
  const CPlanarEdge& q = Edge(j);
  const bool shared = Shared(p.a, q) || Shared(p.b, q);
  if (shared) {
    const CBox near = Near(s);
    auto apart = [&](const CDPoint& end, const CPlanarEdge& other) {
      return Inside(end, near) && !Shared(end, other);
    };
    if (!apart(p.a, q) && !apart(p.b, q) && !apart(q.a, p) && !apart(q.b, p)) return;
  }
  pairs_.push_back(static_cast<std::uint64_t>(std::min(i, j)) << 32 | std::max(i, j));
}

// Pairs of runs of different bins, from the number of runs of each bin.
std::uint64_t CCrossingTree::CrossPairs(const CMembers& members) {
  const auto m = static_cast<std::uint64_t>(members.size());
  if (binsApart_) return (m * m - m) / 2;
  std::uint64_t alike = 0;
  for (std::uint32_t i : members) alike += 2 * count_[rank_[i]]++ + 1;
  for (std::uint32_t i : members) count_[rank_[i]] = 0;
  return (m * m - alike) / 2;
}

// The two ends of the chord of run i in the box; false where rounding leaves it unclear.
bool CCrossingTree::ChordEnds(const CBox& b, std::uint32_t i, CChordEnd& enter,
                              CChordEnd& leave) const {
  const CRun& r = shape_[i];
  const double dx = r.dx, dy = r.dy;
  const double side = b.x1 - b.x0;
  const double tx0 = (b.x0 - r.a.x) / dx, tx1 = (b.x1 - r.a.x) / dx;
  const double ty0 = ((dy > 0 ? b.y0 : b.y1) - r.a.y) / dy;
  const double ty1 = ((dy > 0 ? b.y1 : b.y0) - r.a.y) / dy;
  const double enterAt = tx0 >= ty0 ? tx0 : ty0, leaveAt = tx1 <= ty1 ? tx1 : ty1;
  if (!(0.0 < enterAt && enterAt <= leaveAt && leaveAt < 1.0)) return false;
  const double unit = 1e-13 * (scale_ + side);
  auto at = [&](double t, bool onX, CChordEnd& end) {
    end.chord = i;
    if (onX) {  // on a vertical side: left going down, right going up
      const double y = std::clamp(r.a.y + t * dy, b.y0, b.y1);
      end.at = t == tx0 ? 3 * side + (b.y1 - y) : side + (y - b.y0);
      end.error = unit * r.steep;
    } else {  // bottom going right, top going left
      const double x = std::clamp(r.a.x + t * dx, b.x0, b.x1);
      end.at = (t == ty0) == (dy > 0) ? x - b.x0 : 2 * side + (b.x1 - x);
      end.error = unit * r.flat;
    }
  };
  at(enterAt, tx0 >= ty0, enter);
  at(leaveAt, tx1 <= ty1, leave);
  return true;
}

// Whether two of the passing runs cross in the square (or may: ends of chords too close to
// tell apart count as crossing).  Chords of a convex box cross exactly where their ends
// interleave along its boundary.
bool CCrossingTree::ChordsCross(const CSquare& s, const CMembers& passing) {
  const std::size_t m = passing.size();
  if (m < 2) return false;
  const CBox b = Grown(s, margin_);
  ends_.resize(2 * m);
  // Near ends are looked for among the first runs alone: lines through one point have them
  // there, and a square whose runs do not cross then pays little for the search.
  const std::size_t searched = tilt_ <= kMostTiltForNearEnds ? kRunsSearchedForNearEnds : 0;
  for (std::size_t k = 0; k < m; ++k) {  // the ends where the runs enter first, in their order
    if (!ChordEnds(b, passing[k], ends_[k], ends_[m + k])) return true;
    if (k < searched &&
        (TooClose(ends_[k], ends_[m + k]) ||
         (k > 0 &&
          (TooClose(ends_[k], ends_[k - 1]) || TooClose(ends_[k], ends_[m + k - 1]) ||
           TooClose(ends_[m + k], ends_[k - 1]) || TooClose(ends_[m + k], ends_[m + k - 1]))))) {
      return true;
    }
  }
  order_.Start(ends_);
  const double around = 4 * (b.x1 - b.x0);
  const CChordEnd& first = order_.First();
  const CChordEnd& last = order_.Last();
  if (first.at + around - last.at < first.error + last.error) return true;
  bool cross = false;
  stack_.clear();
  const CChordEnd* before = nullptr;
  for (const CChordEnd* end = order_.Next(); end && !cross; before = end, end = order_.Next()) {
    if (before && end->at - before->at < end->error + before->error) {
      cross = true;
    } else if (!open_[end->chord]) {
      open_[end->chord] = 1;
      stack_.push_back(end->chord);
    } else if (stack_.back() == end->chord) {
      stack_.pop_back();
    } else {
      cross = true;
    }
  }
  for (std::uint32_t i : passing) open_[i] = 0;
  return cross;
}

// Pairs every run with an end near the square with every run there, but for runs whose only end
// near it is one point, the same for both: they meet only near their other ends (Emit would drop
// them), so a fan of lines from one point is not paired line with line.
void CCrossingTree::PairEnds(const CSquare& s, const CMembers& members) {
  struct CNearEnd {
    CDPoint at;
    bool only;  // the run's only end near the square
    bool any;   // an end of the run is near the square
    std::uint32_t run;
  };
  const CBox near = Near(s);
  if (std::none_of(members.begin(), members.end(),
                   [&](std::uint32_t i) { return EndInside(shape_[i], near); })) {
    return;
  }
  std::vector<CNearEnd> ends;
  ends.reserve(members.size());
  for (std::uint32_t i : members) {
    const bool a = Inside(Edge(i).a, near), b = Inside(Edge(i).b, near);
    ends.push_back({a ? Edge(i).a : Edge(i).b, a != b, a || b, i});
  }
  std::sort(ends.begin(), ends.end(), [](const CNearEnd& l, const CNearEnd& r) {
    return l.only != r.only ? l.only : l.only && PointLess(l.at, r.at);
  });
  for (std::size_t k = 0; k < ends.size();) {
    std::size_t end = k + 1;
    while (ends[k].only && end < ends.size() && ends[end].only && ends[end].at == ends[k].at) {
      ++end;
    }
    for (std::size_t e = k; e < end; ++e) {
      if (!ends[e].any) continue;
      for (std::size_t l = 0; l < ends.size(); ++l) {
        if (ends[k].only && l == k) l = end;
        if (l < ends.size()) Emit(ends[e].run, ends[l].run, s);
      }
    }
    k = end;
  }
}

// Whether the ends (a - centre, b - centre) lie so far from a square's centre that their reach
// asks less turn than the square's spread does, whatever their distances come to: the larger
// coordinate, less far more than the rounding of a distance, is at most the distance.
bool FarEnds(double ax, double ay, double bx, double by, double spread) {
  if (!std::isfinite(ax + ay + bx + by)) return false;
  const double nearer =
      std::fmin(std::fmax(std::fabs(ax), std::fabs(ay)), std::fmax(std::fabs(bx), std::fabs(by)));
  const double r = nearer * (1 - 0x1p-40) - kPointSpread;
  return r > 0 && kEndReach / r <= spread;
}

// Two runs through the square turned by the least turn of each or more cross within the spread
// of its centre (the turn is at least the square's diagonal over the spread), and each lies
// beyond the reach of the other's line where the other ends (the turn is at least the reach of
// an end over the distance of the nearer end from the crossing).
CTurns CCrossingTree::Turns(const CSquare& s, const CMembers& passing) {
  const std::size_t m = passing.size();
  const CDPoint centre(s.y0 + s.side / 2, s.x0 + s.side / 2);
  const double diagonal = std::sqrt(2.0) * (s.side + 2 * margin_);
  const double spread = diagonal / kPointSpread;
  const double leastFar = spread >= 1.0 ? kHalfTurn : std::asin(spread);
  CTurns turns;
  turns.angle.resize(m);
  turns.least.resize(m);
  struct CAngleAt {
    std::uint64_t angle;  // its bits in the order of the angles
    std::uint32_t at;
  };
  std::vector<CAngleAt> byAngle(m);
  for (std::size_t k = 0; k < m; ++k) {
    const CPlanarEdge& e = Edge(passing[k]);
    double& angle = angle_[passing[k]];
    if (std::isnan(angle)) angle = std::atan2(e.b.y - e.a.y, e.b.x - e.a.x) + kHalfTurn / 2;
    turns.angle[k] = angle;
    byAngle[k] = {OrderedBits(angle), static_cast<std::uint32_t>(k)};
    const double ax = e.a.x - centre.x, ay = e.a.y - centre.y;
    const double bx = e.b.x - centre.x, by = e.b.y - centre.y;
    if (FarEnds(ax, ay, bx, by, spread)) {
      turns.least[k] = leastFar;
      continue;
    }
    const double r = std::fmin(std::hypot(ax, ay), std::hypot(bx, by)) - kPointSpread;
    const double sine = r > 0 ? std::fmax(kEndReach / r, spread) : 1.0;
    turns.least[k] = sine >= 1.0 ? kHalfTurn : std::asin(sine);
  }
  // Equal angles stay in the order of their positions.
  std::stable_sort(byAngle.begin(), byAngle.end(),
                   [](const CAngleAt& l, const CAngleAt& r) { return l.angle < r.angle; });
  turns.order.reserve(m);
  turns.sorted.reserve(m);
  for (const CAngleAt& k : byAngle) {
    turns.order.push_back(k.at);
    turns.sorted.push_back(turns.angle[k.at]);
  }
  return turns;
}

// For each run, another of a different bin turned far enough from it, if any: looked for first
// across the turn from it, then among all.
CCrossingTree::CMembers CCrossingTree::Partners(const CTurns& turns,
                                                const CMembers& passing) const {
  const std::size_t m = passing.size();
  CMembers partner(m, kNone);
  auto fits = [&](std::size_t k, std::size_t l) {
    const double turn = CircularTurn(turns.angle[k], turns.angle[l]);
    return bins_[passing[k]] != bins_[passing[l]] && turn >= turns.least[k] &&
           turn >= turns.least[l];
  };
  for (std::size_t k = 0; k < m; ++k) {
    if (turns.least[k] >= kHalfTurn) continue;
    const double across = std::fmod(turns.angle[k] + kHalfTurn / 2, kHalfTurn);
    const auto mid = static_cast<std::size_t>(
        std::lower_bound(turns.sorted.begin(), turns.sorted.end(), across) - turns.sorted.begin());
    for (std::size_t step = 0; step < 16 && step < m && partner[k] == kNone; ++step) {
      const std::size_t l = turns.order[(mid + m - 8 + step) % m];
      if (fits(k, l)) partner[k] = static_cast<std::uint32_t>(l);
    }
    for (std::size_t l = 0; l < m && partner[k] == kNone; ++l) {
      if (fits(k, l)) partner[k] = static_cast<std::uint32_t>(l);
    }
  }
  return partner;
}

// Cuts every run that has a partner at the crossing of the first such run and its partner.
void CCrossingTree::CutAtOnePoint(const CSquare& s, const CMembers& passing,
                                  const CMembers& partner) {
  const std::size_t m = passing.size();
  std::size_t first = m;
  for (std::size_t k = 0; k < m; ++k) {
    if (partner[k] != kNone && (first == m || passing[k] < passing[first])) first = k;
  }
  if (first == m) return;
  const std::uint32_t i = std::min(passing[first], passing[partner[first]]);
  const std::uint32_t j = std::max(passing[first], passing[partner[first]]);
  const CPlanarEdge& p = Edge(i);
  const CPlanarEdge& q = Edge(j);
  if (!CrossProperly(p.a, p.b, q.a, q.b)) {  // not met on any drawing; then pair them all
    for (std::size_t k = 0; k < m; ++k) {
      for (std::size_t l = k + 1; l < m; ++l) Emit(passing[k], passing[l], s);
    }
    return;
  }
  const CDPoint at = CrossingPoint(p.a, p.b, q.a, q.b);
  for (std::size_t k = 0; k < m; ++k) {
    if (partner[k] != kNone) cuts_.push_back({runs_.firstOblique + passing[k], at});
  }
}

// Runs through a tiny square turned far enough from each other cross at one point, where each
// is cut once; the other pairs are paired.  Not done (false) where that leaves many pairs and
// the square may still be divided, unless `last`.
bool CCrossingTree::TakeAsPoint(const CSquare& s, const CMembers& passing, bool last) {
  const std::size_t m = passing.size();
  const CTurns turns = Turns(s, passing);
  std::size_t paired = 0;
  for (std::size_t k = 0; k < m; ++k) paired += turns.CountWithin(k);
  if (!last && paired > 8 * m + 32) return false;
  for (std::size_t k = 0; k < m; ++k) {
    turns.Within(k, [&](std::size_t at) { Emit(passing[k], passing[turns.order[at]], s); });
  }
  CutAtOnePoint(s, passing, Partners(turns, passing));
  return true;
}

// Pairs are handed out where few are left; ends are paired with every run near them once the
// square is small or they are few; the runs passing through are divided further only while
// two of them cross inside.
void CCrossingTree::Visit(const CSquare& s, const CMembers& members, bool endsDone, int depth) {
  const std::size_t m = members.size();
  if (m < 2) return;
  const std::uint64_t crossing = CrossPairs(members);
  if (crossing == 0) return;
  if (crossing <= 4 * m + 16) {
    for (std::size_t k = 0; k < m; ++k) {
      for (std::size_t l = k + 1; l < m; ++l) Emit(members[k], members[l], s);
    }
    return;
  }
  CMembers& through = levels_[static_cast<std::size_t>(depth)].passing;
  if (!endsDone) {
    const CBox near = Near(s);
    through.clear();
    for (std::uint32_t i : members) {
      if (!EndInside(shape_[i], near)) through.push_back(i);
    }
  }
  const CMembers& passing = endsDone ? members : through;
  const bool cross = ChordsCross(s, passing);
  // Finite coordinates reach the least side in about 40 halvings; the count stops any other.
  const bool last = s.side <= least_ || depth >= kDeepest;
  if (!endsDone && (s.side <= 2 * kEndReach || last ||
                    (!cross && crossing - CrossPairs(passing) <= 4 * m + 16))) {
    PairEnds(s, members);
    endsDone = true;
  }
  if (!cross && endsDone) return;
  if (cross && (s.side <= kPointSquare || last) && TakeAsPoint(s, passing, last)) return;
  Divide(s, endsDone ? passing : members, endsDone, depth);
}

// Visits the quarters of the square with the runs that reach each; a run's box tells the
// quarters it may reach, and only those are tested.
void CCrossingTree::Divide(const CSquare& s, const CMembers& runs, bool endsDone, int depth) {
  const double half = s.side / 2, midX = s.x0 + half, midY = s.y0 + half;
  const double grow = endsDone ? margin_ : kEndReach + margin_;
  CSquare child[4];
  CBox box[4], near[4];
  CMembers* inside = levels_[static_cast<std::size_t>(depth) + 1].inside;
  for (int c = 0; c < 4; ++c) {
    child[c] = {s.x0 + (c & 1) * half, s.y0 + (c >> 1) * half, half};
    box[c] = Grown(child[c], margin_);
    near[c] = Near(child[c]);
    inside[c].resize(runs.size());
  }
  std::size_t count[4] = {0, 0, 0, 0};
  // The sides of the grown quarters: those of a column share their x, those of a row their y.
  const double xs[4] = {box[0].x0, box[0].x1, box[1].x0, box[1].x1};
  const double ys[4] = {box[0].y0, box[0].y1, box[2].y0, box[2].y1};
  for (std::uint32_t i : runs) {
    const CRun& r = shape_[i];
    const bool column[2] = {r.a.x - grow <= midX, r.b.x + grow >= midX};
    const bool row[2] = {r.low - grow <= midY, r.high + grow >= midY};
    const double across[4] = {r.dy * (xs[0] - r.a.x), r.dy * (xs[1] - r.a.x),
                              r.dy * (xs[2] - r.a.x), r.dy * (xs[3] - r.a.x)};
    const double along[4] = {r.dx * (ys[0] - r.a.y), r.dx * (ys[1] - r.a.y), r.dx * (ys[2] - r.a.y),
                             r.dx * (ys[3] - r.a.y)};
    for (int c = 0; c < 4; ++c) {
      const int x = 2 * (c & 1), y = 2 * (c >> 1);
      const CSideProducts products{{across[x], across[x + 1]}, {along[y], along[y + 1]}};
      inside[c][count[c]] = i;  // kept or not without a branch: which is no pattern
      count[c] += column[c & 1] && row[c >> 1] &&
                  (Passes(r, box[c], products) || (!endsDone && EndInside(r, near[c])));
    }
  }
  for (int c = 0; c < 4; ++c) inside[c].resize(count[c]);
  for (int c = 0; c < 4; ++c) Visit(child[c], inside[c], endsDone, depth + 1);
}

}  // namespace

std::vector<std::uint64_t> UnlikeObliquePairs(const CLineRuns& runs,
                                              const std::vector<long long>& bins,
                                              std::vector<CCut>& cuts) {
  std::vector<std::uint64_t> pairs;
  CCrossingTree(runs, bins, pairs, cuts).Run();
  return pairs;
}

}  // namespace qx::faces
