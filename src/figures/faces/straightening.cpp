#include "figures/faces/straightening.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "figures/faces/plane_geometry.h"

namespace qx::faces {
namespace {

// One host unit, with room for the reader's rounding of decimal coordinates.
constexpr double kLean = 0.001 + 1e-9;

// Coordinates in which the line's axis runs along u: for a vertical family u is y.
struct CFamily {
  bool vertical = false;
  double Along(const CDrawnLine& l) const {
    return std::fabs(Frame().U(l.second) - Frame().U(l.first));
  }
  double Across(const CDrawnLine& l) const {
    return std::fabs(Frame().V(l.second) - Frame().V(l.first));
  }
  CAxisFrame Frame() const { return CAxisFrame{vertical}; }
};

bool Leaning(const CDrawnLine& line, const CFamily& family) {
  const double across = family.Across(line);
  return across > 0.0 && across <= kLean && family.Along(line) >= 10 * across;
}

bool InFamily(const CDrawnLine& line, const CFamily& family) {
  return family.Across(line) == 0.0 || Leaning(line, family);
}

// The tangent of the angle by which the line is turned from its nearest axis, counter-clockwise
// positive, in [-1, 1]: computed by quarter turns and a division only, the same on every system.
double TurnFromAxis(const CDrawnLine& line) {
  double u = line.second.x - line.first.x, v = line.second.y - line.first.y;
  if (std::fabs(v) > std::fabs(u)) {
    const double t = u;
    u = v;
    v = -t;
  }
  if (u < 0.0) {
    u = -u;
    v = -v;
  }
  return u == 0.0 ? 0.0 : v / u;
}

// A neighbour turned the same way by about the same angle: within half the larger of the two.
bool TurnedAlike(double lean, double neighbour) {
  if (lean == 0.0 || neighbour == 0.0 || (lean > 0.0) != (neighbour > 0.0)) return false;
  return std::fabs(lean - neighbour) <= 0.5 * std::max(std::fabs(lean), std::fabs(neighbour));
}

struct CEnd {
  CDPoint at;
  std::uint32_t line = 0;
};

// Every line end, equal points together, in point order and then line order.
std::vector<CEnd> SortedEnds(const CDrawnLines& lines) {
  std::vector<CEnd> ends;
  ends.reserve(lines.size() * 2);
  for (std::uint32_t i = 0; i < lines.size(); ++i) {
    ends.push_back({lines[i].first, i});
    ends.push_back({lines[i].second, i});
  }
  std::sort(ends.begin(), ends.end(), [](const CEnd& l, const CEnd& r) {
    return PointLess(l.at, r.at) || (l.at == r.at && l.line < r.line);
  });
  return ends;
}

using CEndAt = std::vector<CEnd>::const_iterator;

CEndAt FirstEndAt(const std::vector<CEnd>& ends, const CDPoint& p) {
  return std::lower_bound(ends.begin(), ends.end(), p,
                          [](const CEnd& e, const CDPoint& q) { return PointLess(e.at, q); });
}

// The lines of each run: lines of the family joined end to end, grown from a leaning line.
std::vector<std::vector<std::uint32_t>> Runs(const CDrawnLines& lines,
                                             const std::vector<CEnd>& ends, const CFamily& family) {
  std::vector<std::vector<std::uint32_t>> runs;
  std::vector<char> taken(lines.size(), 0);
  for (std::uint32_t i = 0; i < lines.size(); ++i) {
    if (taken[i] || !Leaning(lines[i], family)) continue;
    std::vector<std::uint32_t> run{i};
    taken[i] = 1;
    for (std::size_t k = 0; k < run.size(); ++k) {
      for (const CDPoint& p : {lines[run[k]].first, lines[run[k]].second}) {
        for (CEndAt e = FirstEndAt(ends, p); e != ends.end() && e->at == p; ++e) {
          if (taken[e->line] || !InFamily(lines[e->line], family)) continue;
          taken[e->line] = 1;
          run.push_back(e->line);
        }
      }
    }
    std::sort(run.begin(), run.end());
    runs.push_back(std::move(run));
  }
  return runs;
}

bool KeptTurned(const CDrawnLines& lines, const std::vector<CEnd>& ends,
                const std::vector<std::uint32_t>& run, const CFamily& family) {
  const CFamily other{!family.vertical};
  for (std::uint32_t i : run) {
    if (!Leaning(lines[i], family)) continue;
    const double lean = TurnFromAxis(lines[i]);
    for (const CDPoint& p : {lines[i].first, lines[i].second}) {
      for (CEndAt e = FirstEndAt(ends, p); e != ends.end() && e->at == p; ++e) {
        const CDrawnLine& neighbour = lines[e->line];
        if (InFamily(neighbour, family) || InFamily(neighbour, other)) continue;
        if (TurnedAlike(lean, TurnFromAxis(neighbour))) return true;
      }
    }
  }
  return false;
}

// The coordinate across the axis that the run takes: that of its lowest or leftmost end.
double RunCoordinate(const CDrawnLines& lines, const std::vector<std::uint32_t>& run,
                     const CFamily& family) {
  const CAxisFrame frame = family.Frame();
  CDPoint best = lines[run[0]].first;
  auto before = [&](const CDPoint& p, const CDPoint& q) {
    return frame.U(p) < frame.U(q) || (frame.U(p) == frame.U(q) && frame.V(p) < frame.V(q));
  };
  for (std::uint32_t i : run) {
    if (before(lines[i].first, best)) best = lines[i].first;
    if (before(lines[i].second, best)) best = lines[i].second;
  }
  return frame.V(best);
}

// A point that moves across one axis, to `value`.
struct CMove {
  CDPoint from;
  bool vertical = false;  // x changes
  double value = 0.0;
};

// The ends sorted by their coordinate across the family's axis.
std::vector<CEnd> EndsAcross(const std::vector<CEnd>& ends, const CFamily& family) {
  if (family.vertical) return ends;  // point order is x first
  std::vector<CEnd> across = ends;
  std::sort(across.begin(), across.end(), [](const CEnd& l, const CEnd& r) {
    return l.at.y < r.at.y ||
           (l.at.y == r.at.y && (l.at.x < r.at.x || (l.at.x == r.at.x && l.line < r.line)));
  });
  return across;
}

void AddRunMoves(const CDrawnLines& lines, const std::vector<CEnd>& across,
                 const std::vector<std::uint32_t>& run, const CFamily& family,
                 std::vector<CMove>& moves) {
  const double value = RunCoordinate(lines, run, family);
  const CAxisFrame frame = family.Frame();
  for (std::uint32_t i : run) {
    const CDrawnLine& line = lines[i];
    moves.push_back({line.first, family.vertical, value});
    moves.push_back({line.second, family.vertical, value});
    // Ends lying on the line, found among the ends in its narrow band across the axis.
    const double v0 = std::min(frame.V(line.first), frame.V(line.second)) - kObliqueReach;
    const double v1 = std::max(frame.V(line.first), frame.V(line.second)) + kObliqueReach;
    auto e = std::lower_bound(across.begin(), across.end(), v0,
                              [&](const CEnd& l, double v) { return frame.V(l.at) < v; });
    for (; e != across.end() && frame.V(e->at) <= v1; ++e) {
      if (std::binary_search(run.begin(), run.end(), e->line)) continue;
      const bool on = frame.V(line.first) == frame.V(line.second)
                          ? frame.V(e->at) == frame.V(line.first) &&
                                NearInterior(e->at, line.first, line.second)
                          : NearInterior(e->at, line.first, line.second);
      if (on) moves.push_back({e->at, family.vertical, value});
    }
  }
}

bool MoveLess(const CMove& l, const CMove& r) {
  return PointLess(l.from, r.from) || (l.from == r.from && l.vertical < r.vertical);
}

void MoveEnd(CDPoint& end, const std::vector<CMove>& moves) {
  auto m = std::lower_bound(moves.begin(), moves.end(), CMove{end, false, 0.0}, MoveLess);
  const CDPoint from = end;
  for (; m != moves.end() && m->from == from; ++m) (m->vertical ? end.x : end.y) = m->value;
}

}  // namespace

void StraightenLeaningLines(CDrawnLines& lines) {
  const CFamily families[] = {CFamily{true}, CFamily{false}};
  const bool any = std::any_of(lines.begin(), lines.end(), [&](const CDrawnLine& l) {
    return Leaning(l, families[0]) || Leaning(l, families[1]);
  });
  if (!any) return;
  const std::vector<CEnd> ends = SortedEnds(lines);
  std::vector<CMove> moves;
  for (const CFamily& family : families) {
    const std::vector<std::vector<std::uint32_t>> runs = Runs(lines, ends, family);
    if (runs.empty()) continue;
    const std::vector<CEnd> across = EndsAcross(ends, family);
    for (const std::vector<std::uint32_t>& run : runs) {
      if (!KeptTurned(lines, ends, run, family)) AddRunMoves(lines, across, run, family, moves);
    }
  }
  // The first move of a point across each axis wins: the runs' own ends come before the ends
  // lying on them.
  std::stable_sort(moves.begin(), moves.end(), MoveLess);
  moves.erase(std::unique(moves.begin(), moves.end(),
                          [](const CMove& l, const CMove& r) {
                            return l.from == r.from && l.vertical == r.vertical;
                          }),
              moves.end());
  for (CDrawnLine& line : lines) {
    MoveEnd(line.first, moves);
    MoveEnd(line.second, moves);
  }
  lines.erase(std::remove_if(lines.begin(), lines.end(),
                             [](const CDrawnLine& l) { return l.first == l.second; }),
              lines.end());
}

}  // namespace qx::faces
