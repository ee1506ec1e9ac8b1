#include "figures/faces/oblique_meetings.h"

#include <algorithm>
#include <cmath>

#include "figures/faces/oblique_crossings.h"
#include "figures/faces/plane_geometry.h"
#include "figures/faces/segment_touch.h"

namespace qx::faces {
namespace {

// One oblique against the runs of one horizontal or vertical line, in the frame of that line.
class CLineMeeting {
 public:
  CLineMeeting(const CLineRuns& runs, const CAxisFrame& frame, std::uint32_t oblique,
               std::vector<CCut>& cuts)
      : runs_(runs), frame_(frame), oblique_(oblique), cuts_(cuts) {
    const CPlanarEdge& o = runs.edges[oblique];
    a_ = o.a;
    b_ = o.b;
    line_ = runs.LineOf(o);
    lineLength_ = std::hypot(line_.b.x - line_.a.x, line_.b.y - line_.a.y);
    const double across = std::fabs(frame.V(b_) - frame.V(a_));
    window_ = kObliqueReach * std::hypot(b_.x - a_.x, b_.y - a_.y) / across + kObliqueReach;
  }

  void Meet(const CAxisLine& line) {
    const double v = line.key;
    const double u = AlongAt(v);
    auto first = std::lower_bound(
        runs_.edges.begin() + line.begin, runs_.edges.begin() + line.end, u - window_,
        [&](const CPlanarEdge& e, double value) { return frame_.U(e.b) < value; });
    for (auto it = first; it != runs_.edges.begin() + line.end && frame_.U(it->a) <= u + window_;
         ++it) {
      MeetRun(static_cast<std::uint32_t>(it - runs_.edges.begin()), v, u);
    }
  }

 private:
  // The oblique's position along the line at the line's height, exact at its ends.
  double AlongAt(double v) const {
    const double u0 = frame_.U(a_), u1 = frame_.U(b_), v0 = frame_.V(a_), v1 = frame_.V(b_);
    if (v == v0) return u0;
    if (v == v1) return u1;
    return u0 + (v - v0) * (u1 - u0) / (v1 - v0);
  }

  void MeetRun(std::uint32_t run, double v, double u) {
    const CPlanarEdge& edge = runs_.edges[run];
    bool endOnOblique = false;
    for (const CDPoint& end : {edge.a, edge.b}) {
      if (end == a_ || end == b_) {
        endOnOblique = true;
      } else if (NearRun(end, a_, b_, line_.a, line_.b, lineLength_)) {
        cuts_.push_back({oblique_, end});
        endOnOblique = true;
      }
    }
    if (endOnOblique) return;
    const double v0 = frame_.V(a_), v1 = frame_.V(b_);
    if (v < std::min(v0, v1) || v > std::max(v0, v1)) return;
    if (!(frame_.U(edge.a) < u && u < frame_.U(edge.b))) return;
    const CDPoint at = frame_.Point(u, v);
    cuts_.push_back({run, at});
    if (at != a_ && at != b_) cuts_.push_back({oblique_, at});
  }

  const CLineRuns& runs_;
  CAxisFrame frame_;
  std::uint32_t oblique_;
  std::vector<CCut>& cuts_;
  CDPoint a_, b_;
  CPlanarEdge line_;
  double lineLength_ = 0.0;
  double window_ = 0.0;
};

void MeetAxisLines(const CLineRuns& runs, const std::vector<CAxisLine>& lines,
                   const CAxisFrame& frame, std::uint32_t oblique, std::vector<CCut>& cuts) {
  const CPlanarEdge& o = runs.edges[oblique];
  const double low = std::min(frame.V(o.a), frame.V(o.b)) - kObliqueReach;
  const double high = std::max(frame.V(o.a), frame.V(o.b)) + kObliqueReach;
  CLineMeeting meeting(runs, frame, oblique, cuts);
  auto first = std::lower_bound(lines.begin(), lines.end(), low,
                                [](const CAxisLine& l, double value) { return l.key < value; });
  for (auto it = first; it != lines.end() && it->key <= high; ++it) meeting.Meet(*it);
}

// The oblique runs and the lengths of the lines they lie on, each computed once.
struct CObliqueLines {
  const CLineRuns& runs;
  std::vector<double> length;  // by line less the number of horizontal and vertical lines

  explicit CObliqueLines(const CLineRuns& r) : runs(r) {
    for (const CPlanarEdge& line : runs.obliqueLines) {
      length.push_back(std::hypot(line.b.x - line.a.x, line.b.y - line.a.y));
    }
  }
  double LengthOf(const CPlanarEdge& run) const {
    return length[run.line - runs.horizontals.size() - runs.verticals.size()];
  }
};

void MeetOblique(const CObliqueLines& lines, std::uint32_t i, std::uint32_t j,
                 std::vector<CCut>& cuts) {
  const CLineRuns& runs = lines.runs;
  const CPlanarEdge& p = runs.edges[i];
  const CPlanarEdge& q = runs.edges[j];
  // Runs of one line meet only end to end, and rounding must not make them cross.
  if (p.line == q.line) return;
  bool endOnOther = p.a == q.a || p.a == q.b || p.b == q.a || p.b == q.b;
  // An end near a run lies on it when it lies within the reach of the run's line.
  const CPlanarEdge& pLine = runs.LineOf(p);
  const CPlanarEdge& qLine = runs.LineOf(q);
  const double pLength = lines.LengthOf(p), qLength = lines.LengthOf(q);
  for (const CDPoint& end : {q.a, q.b}) {
    if (NearRun(end, p.a, p.b, pLine.a, pLine.b, pLength)) {
      cuts.push_back({i, end}), endOnOther = true;
    }
  }
  for (const CDPoint& end : {p.a, p.b}) {
    if (NearRun(end, q.a, q.b, qLine.a, qLine.b, qLength)) {
      cuts.push_back({j, end}), endOnOther = true;
    }
  }
  if (endOnOther || !CrossProperly(p.a, p.b, q.a, q.b)) return;
  const CDPoint at = CrossingPoint(p.a, p.b, q.a, q.b);
  cuts.push_back({i, at});
  cuts.push_back({j, at});
}

// Whether q lies wholly on one side of p's line, twice the reach or more away from it.  Then no
// end of either lies within reach of the other and they do not cross: the pair meets nowhere.
// The margin of a whole reach covers the rounding of the two cross products.
bool FarOnOneSide(const CPlanarEdge& p, double pLength, const CPlanarEdge& q) {
  const double d1 = Cross(p.a, p.b, q.a), d2 = Cross(p.a, p.b, q.b);
  const double far = 2.0 * kObliqueReach * pLength;
  return (d1 >= far && d2 >= far) || (d1 <= -far && d2 <= -far);
}

// Obliques whose directions differ by less than this are paired by their offsets.
constexpr double kDirectionBin = 1e-5;

struct CObliqueKey {
  long long bin;  // of the direction's angle
  double offset;  // of the line from the centre of the obliques, across the direction
};

std::vector<CObliqueKey> Keys(const CLineRuns& runs, double& radius) {
  double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
  for (auto e = runs.firstOblique; e < runs.edges.size(); ++e) {
    const CPlanarEdge& o = runs.edges[e];
    x0 = std::fmin(x0, o.a.x), x1 = std::fmax(x1, o.b.x);
    y0 = std::fmin(y0, std::fmin(o.a.y, o.b.y)), y1 = std::fmax(y1, std::fmax(o.a.y, o.b.y));
  }
  const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  radius = std::hypot(x1 - x0, y1 - y0) / 2;
  std::vector<CObliqueKey> keys;
  for (auto e = runs.firstOblique; e < runs.edges.size(); ++e) {
    const CPlanarEdge& o = runs.edges[e];
    const double dx = o.b.x - o.a.x, dy = o.b.y - o.a.y, length = std::hypot(dx, dy);
    const auto bin = static_cast<long long>(std::floor(std::atan2(dy, dx) / kDirectionBin));
    keys.push_back({bin, (dx * (o.a.y - cy) - dy * (o.a.x - cx)) / length});
  }
  return keys;
}

// Whether the pair can meet at all: overlapping spans, and not far apart on one side.
bool MayMeet(const CPlanarEdge& p, double pLength, const CPlanarEdge& q) {
  if (q.a.x > p.b.x + kObliqueReach || p.a.x > q.b.x + kObliqueReach) return false;
  const double low = std::min(p.a.y, p.b.y) - kObliqueReach;
  const double high = std::max(p.a.y, p.b.y) + kObliqueReach;
  if (std::max(q.a.y, q.b.y) < low || std::min(q.a.y, q.b.y) > high) return false;
  return !FarOnOneSide(p, pLength, q);
}

// Pairs of nearly one direction (a hatching) meet only where their offsets are close: where
// they meet, their offsets differ by at most the reach on each and the turn between them over
// the distance from the centre.
void MeetAlike(const CObliqueLines& lines, const std::vector<CObliqueKey>& keys, double radius,
               const std::vector<double>& length, std::vector<CCut>& cuts) {
  const CLineRuns& runs = lines.runs;
  std::vector<std::uint32_t> order(keys.size());
  for (std::uint32_t k = 0; k < order.size(); ++k) order[k] = k;
  std::sort(order.begin(), order.end(), [&](std::uint32_t l, std::uint32_t r) {
    return keys[l].bin < keys[r].bin ||
           (keys[l].bin == keys[r].bin && keys[l].offset < keys[r].offset);
  });
  const double window = (kDirectionBin * radius + 4.0 * kObliqueReach) * 1.001 + 1e-9 * radius;
  for (std::size_t k = 0; k < order.size(); ++k) {
    const CObliqueKey& key = keys[order[k]];
    for (std::size_t m = k + 1; m < order.size() && keys[order[m]].bin == key.bin &&
                                keys[order[m]].offset <= key.offset + window;
         ++m) {
      const std::uint32_t i = std::min(order[k], order[m]), j = std::max(order[k], order[m]);
      const CPlanarEdge& p = runs.edges[runs.firstOblique + i];
      if (!MayMeet(p, length[i], runs.edges[runs.firstOblique + j])) continue;
      MeetOblique(lines, runs.firstOblique + i, runs.firstOblique + j, cuts);
    }
  }
}

// Pairs of different directions are paired where they may meet, found in a division of the
// plane (lines through one point are cut there at once).
void MeetUnlike(const CObliqueLines& lines, const std::vector<CObliqueKey>& keys,
                const std::vector<double>& length, std::vector<CCut>& cuts) {
  const CLineRuns& runs = lines.runs;
  std::vector<long long> bins;
  bins.reserve(keys.size());
  for (const CObliqueKey& key : keys) bins.push_back(key.bin);
  for (const std::uint64_t pair : UnlikeObliquePairs(runs, bins, cuts)) {
    const auto k = static_cast<std::uint32_t>(pair >> 32), m = static_cast<std::uint32_t>(pair);
    if (MayMeet(runs.edges[runs.firstOblique + k], length[k], runs.edges[runs.firstOblique + m])) {
      MeetOblique(lines, runs.firstOblique + k, runs.firstOblique + m, cuts);
    }
  }
}

void MeetObliques(const CLineRuns& runs, std::vector<CCut>& cuts) {
  if (runs.firstOblique == runs.edges.size()) return;
  double radius = 0.0;
  const std::vector<CObliqueKey> keys = Keys(runs, radius);
  std::vector<double> length;
  for (auto e = runs.firstOblique; e < runs.edges.size(); ++e) {
    length.push_back(
        std::hypot(runs.edges[e].b.x - runs.edges[e].a.x, runs.edges[e].b.y - runs.edges[e].a.y));
  }
  const CObliqueLines lines(runs);
  MeetAlike(lines, keys, radius, length, cuts);
  MeetUnlike(lines, keys, length, cuts);
}

}  // namespace

void CutObliqueMeetings(const CLineRuns& runs, std::vector<CCut>& cuts) {
  for (auto e = runs.firstOblique; e < runs.edges.size(); ++e) {
    MeetAxisLines(runs, runs.horizontals, CAxisFrame{false}, e, cuts);
    MeetAxisLines(runs, runs.verticals, CAxisFrame{true}, e, cuts);
  }
  MeetObliques(runs, cuts);
}

}  // namespace qx::faces
