#include "figures/faces/gap_adjustment.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "figures/faces/line_box_index.h"
#include "figures/faces/plane_geometry.h"

namespace qx::faces {
namespace {

// How many line ends lie at each end's point, kept up to date as ends move.
class CEndCounts {
 public:
  static std::uint32_t EndOf(std::uint32_t line, bool firstEnd) {
    return 2 * line + (firstEnd ? 0 : 1);
  }

  explicit CEndCounts(const CDrawnLines& lines) {
    struct CEnd {
      CDPoint at;
      std::uint32_t end;
    };
    std::vector<CEnd> ends;
    ends.reserve(lines.size() * 2);
    for (std::uint32_t i = 0; i < lines.size(); ++i) {
      ends.push_back({lines[i].first, EndOf(i, true)});
      ends.push_back({lines[i].second, EndOf(i, false)});
    }
    std::sort(ends.begin(), ends.end(),
              [](const CEnd& l, const CEnd& r) { return PointLess(l.at, r.at); });
    drawn_.resize(ends.size());
    for (std::size_t k = 0; k < ends.size();) {
      std::size_t same = k;
      while (same < ends.size() && ends[same].at == ends[k].at) ++same;
      for (std::size_t m = k; m < same; ++m) drawn_[ends[m].end] = static_cast<long>(same - k);
      k = same;
    }
  }

  // Asked once per end, before it moves.
  long Count(std::uint32_t end, const CDPoint& at) const {
    if (moved_.empty()) return drawn_[end];
    auto moved = moved_.find({at.x, at.y});
    return drawn_[end] + (moved == moved_.end() ? 0 : moved->second);
  }

  void Move(const CDPoint& from, const CDPoint& to) {
    --moved_[{from.x, from.y}];
    ++moved_[{to.x, to.y}];
  }

 private:
  std::vector<long> drawn_;
  std::map<std::pair<double, double>, long> moved_;  // few: only ends that moved
};

bool OnLine(const CDPoint& p, const CDrawnLine& line) {
  const CDPoint& a = line.first;
  const CDPoint& b = line.second;
  if (p == a || p == b) return true;
  if (IsHorizontal(a, b))
    return p.y == a.y && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x);
  if (IsVertical(a, b)) return p.x == a.x && std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
  return NearInterior(p, a, b);
}

// The nearest meeting point found so far: its signed distance ahead of the end (negative when
// the line runs past it) and where it lies along the line.
struct CMeeting {
  double distance = 0.0;
  double u = 0.0;
  bool found = false;

  void Offer(double d, double at, double tolerance, double length) {
    const bool ahead = d > 0.0 && d < tolerance;
    const bool behind = d < 0.0 && -d < tolerance && -d < length;
    if (!ahead && !behind) return;
    const double size = std::fabs(d);
    const bool better = !found || size < std::fabs(distance) ||
                        (size == std::fabs(distance) && d < 0.0 && distance > 0.0);
    if (better) *this = {d, at, true};
  }
};

struct CEndView {
  CAxisFrame frame;
  double u = 0.0;      // the end
  double v = 0.0;      // the line's height
  double sense = 0.0;  // +1 when the end is the line's higher end along u
  double length = 0.0;
};

// Where `other` meets the line of the end, looked at along that line.
void OfferMeeting(const CEndView& end, const CDrawnLine& other, double tolerance,
                  CMeeting& meeting) {
  const double u0 = end.frame.U(other.first), u1 = end.frame.U(other.second);
  const double v0 = end.frame.V(other.first), v1 = end.frame.V(other.second);
  auto offer = [&](double at) {
    meeting.Offer((at - end.u) * end.sense, at, tolerance, end.length);
  };
  if (v0 == v1) {
    // A collinear line only stops an extension with its nearer end.
    if (v0 != end.v) return;
    const double d0 = (u0 - end.u) * end.sense, d1 = (u1 - end.u) * end.sense;
    if (d0 > 0.0 && d1 > 0.0) offer(d0 < d1 ? u0 : u1);
    return;
  }
  if (std::min(v0, v1) > end.v || std::max(v0, v1) < end.v) return;
  if (u0 == u1) {
    offer(u0);
  } else if (end.v == v0) {
    offer(u0);
  } else if (end.v == v1) {
    offer(u1);
  } else {
    offer(u0 + (end.v - v0) * (u1 - u0) / (v1 - v0));
  }
}

CEndView ViewOf(const CDrawnLine& line, bool firstEnd) {
  const CDPoint& end = firstEnd ? line.first : line.second;
  const CDPoint& other = firstEnd ? line.second : line.first;
  CEndView view;
  view.frame.vertical = IsVertical(end, other);
  view.u = view.frame.U(end);
  view.v = view.frame.V(end);
  const double back = view.frame.U(other);
  view.sense = view.u > back ? 1.0 : -1.0;
  view.length = std::fabs(view.u - back);
  return view;
}

class CGapCloser {
 public:
  CGapCloser(CDrawnLines& lines, double tolerance)
      : lines_(lines),
        tolerance_(tolerance),
        index_(lines, tolerance + kObliqueReach),
        ends_(lines) {}

  void Run() {
    for (std::uint32_t i = 0; i < lines_.size(); ++i) {
      if (IsOblique(lines_[i].first, lines_[i].second)) continue;
      Close(i, true);
      Close(i, false);
    }
  }

 private:
  // An end beside an oblique that its line crosses just before it runs past that oblique.
  bool RunsPast(std::uint32_t i, bool firstEnd, const CDrawnLine& oblique) const {
    if (!IsOblique(oblique.first, oblique.second)) return false;
    const CEndView view = ViewOf(lines_[i], firstEnd);
    CMeeting meeting;
    OfferMeeting(view, oblique, tolerance_, meeting);
    return meeting.found && meeting.distance < 0.0;
  }

  bool Free(std::uint32_t i, bool firstEnd, std::vector<std::uint32_t>& near) const {
    const CDPoint& end = firstEnd ? lines_[i].first : lines_[i].second;
    if (ends_.Count(CEndCounts::EndOf(i, firstEnd), end) > 1) return false;
    index_.Near(end, tolerance_ + kObliqueReach, near);
    for (std::uint32_t j : near) {
      if (j != i && OnLine(end, lines_[j]) && !RunsPast(i, firstEnd, lines_[j])) return false;
    }
    return true;
  }

  // Both walls of a corner short of it: the extension meets the extension of a perpendicular
  // line whose free end stops short of the meeting point by less than the tolerance.
  void OfferCorner(const CEndView& view, std::uint32_t j, CMeeting& meeting) {
    const CDrawnLine& other = lines_[j];
    if (IsOblique(other.first, other.second)) return;
    const double u0 = view.frame.U(other.first), u1 = view.frame.U(other.second);
    if (u0 != u1 || (u0 - view.u) * view.sense <= 0.0) return;
    const double v0 = view.frame.V(other.first), v1 = view.frame.V(other.second);
    const bool firstNearer = std::fabs(v0 - view.v) < std::fabs(v1 - view.v);
    const double gap = std::fabs((firstNearer ? v0 : v1) - view.v);
    if (std::min(v0, v1) <= view.v && view.v <= std::max(v0, v1)) return;
    if (!(gap < tolerance_) || !Free(j, firstNearer, otherNear_)) return;
    meeting.Offer((u0 - view.u) * view.sense, u0, tolerance_, view.length);
  }

  void Close(std::uint32_t i, bool firstEnd) {
    CDPoint& end = firstEnd ? lines_[i].first : lines_[i].second;
    if (!Free(i, firstEnd, near_)) return;
    const CEndView view = ViewOf(lines_[i], firstEnd);
    CMeeting meeting;
    for (std::uint32_t j : near_) {
      if (j != i) OfferMeeting(view, lines_[j], tolerance_, meeting);
    }
    if (!meeting.found) {
      for (std::uint32_t j : near_) {
        if (j != i) OfferCorner(view, j, meeting);
      }
    }
    if (!meeting.found) return;
    const CDPoint moved = view.frame.Point(meeting.u, view.v);
    ends_.Move(end, moved);
    end = moved;
  }

  CDrawnLines& lines_;
  double tolerance_;
  CLineBoxIndex index_;
  CEndCounts ends_;
  std::vector<std::uint32_t> near_;
  std::vector<std::uint32_t> otherNear_;
};

}  // namespace

void AdjustGaps(CDrawnLines& lines, double tolerance) {
  if (!(tolerance > 0.0) || lines.empty()) return;
  CGapCloser(lines, tolerance).Run();
}

}  // namespace qx::faces
