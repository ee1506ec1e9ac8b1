#include "figures/faces/face_figures.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "figures/faces/face_division.h"
#include "figures/faces/plane_geometry.h"

namespace qx::faces {
namespace {

// A corner of a face with the side that leaves it counter-clockwise.
struct CCorner {
  CDPoint at;
  bool solidSide = false;
};

void CycleHalves(const CPlanarFaces& faces, std::uint32_t cycle,
                 std::vector<std::uint32_t>& halves) {
  halves.clear();
  const std::uint32_t start = faces.cycleStart[cycle];
  std::uint32_t h = start;
  do {
    halves.push_back(h);
    h = faces.next[h];
  } while (h != start);
}

// Most faces have a few corners, whose junctions are compared pair by pair faster than sorted.
bool TouchesItself(const std::vector<std::uint32_t>& halves, const CPlanarGraph& graph,
                   std::vector<std::uint32_t>& visited) {
  constexpr std::size_t kFew = 8;
  if (halves.size() <= kFew) {
    std::uint32_t at[kFew];
    for (std::size_t i = 0; i < halves.size(); ++i) {
      at[i] = graph.Origin(halves[i]);
      if (std::find(at, at + i, at[i]) != at + i) return true;
    }
    return false;
  }
  visited.clear();
  for (std::uint32_t h : halves) visited.push_back(graph.Origin(h));
  std::sort(visited.begin(), visited.end());
  return std::adjacent_find(visited.begin(), visited.end()) != visited.end();
}

// The farthest the reader's rounding of both coordinates to 0.00001 moves a corner.
constexpr double kCornerShift = 0.000005 * 1.4142135623730951;

// How far from zero u x v or u . v of the sides u = q - p and v = r - q may lie when the true
// sides are parallel or perpendicular and only the rounding of the corners p, q, r moved them.
// Each measured side is off by at most e = 2 kCornerShift, so for true U and V with U x V = 0
// (or U . V = 0) the measured u = U + du and v = V + dv give |u x v| = |U x dv + du x V +
// du x dv| <= e (|u| + |v|) + 3 e^2, using |U| <= |u| + e and |V| <= |v| + e; the same for the
// dot product.  A relative 1e-9 more covers the arithmetic of computed crossing points.
double RoundingBound(const CDPoint& p, const CDPoint& q, const CDPoint& r) {
  const double ux = q.x - p.x, uy = q.y - p.y, vx = r.x - q.x, vy = r.y - q.y;
  const double u = std::sqrt(ux * ux + uy * uy), v = std::sqrt(vx * vx + vy * vy);
  const double e = 2 * kCornerShift;
  return e * (u + v) + 3 * e * e + 1e-9 * u * v;
}

// Neighbouring rooms leave junctions in the middle of a side; they are no corners.  A side of a
// turned figure that another line meets is in pieces whose rounded ends bend it a little.
bool Straight(const CPlanarEdge& in, const CPlanarEdge& out, const CDPoint& p, const CDPoint& q,
              const CDPoint& r) {
  if (p.y == q.y && q.y == r.y) return true;
  if (p.x == q.x && q.x == r.x) return true;
  if (IsOblique(p, q) && IsOblique(q, r) && in.line == out.line) return true;
  const double forward = (q.x - p.x) * (r.x - q.x) + (q.y - p.y) * (r.y - q.y);
  return forward > 0.0 && std::fabs(Cross(p, q, r)) <= RoundingBound(p, q, r);
}

void Corners(const std::vector<std::uint32_t>& halves, const CPlanarGraph& graph,
             std::vector<char>& corner, std::vector<CCorner>& corners) {
  const std::size_t count = halves.size();
  auto from = [&](std::size_t k) { return graph.From(halves[k]); };
  corner.assign(count, 0);
  corners.clear();
  // Each corner and side looked up once, handed on from one junction to the next.
  CDPoint p = from(count - 1), q = from(0);
  const CPlanarEdge* in = &graph.Edge(halves[count - 1]);
  for (std::size_t k = 0; k < count; ++k) {
    const CDPoint r = from(k + 1 == count ? 0 : k + 1);
    const CPlanarEdge* out = &graph.Edge(halves[k]);
    corner[k] = !Straight(*in, *out, p, q, r);
    p = q, q = r, in = out;
  }
  const auto first =
      static_cast<std::size_t>(std::find(corner.begin(), corner.end(), 1) - corner.begin());
  if (first == count) return;
  for (std::size_t step = 0; step < count; ++step) {
    const std::size_t k = first + step < count ? first + step : first + step - count;
    // Written in place: a corner made aside and copied in stalled on reading its flag back.
    if (corner[k]) corners.emplace_back().at = from(k);
    corners.back().solidSide = corners.back().solidSide || graph.Edge(halves[k]).solid > 0;
  }
}

bool IsRightTriangle(const std::vector<CCorner>& c) {
  int horizontal = 0, vertical = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    const CDPoint& p = c[k].at;
    const CDPoint& q = c[(k + 1) % 3].at;
    horizontal += IsHorizontal(p, q) ? 1 : 0;
    vertical += IsVertical(p, q) ? 1 : 0;
  }
  return horizontal == 1 && vertical == 1;
}

bool IsRectangle(const std::vector<CCorner>& c) {
  for (std::size_t k = 0; k < 4; ++k) {
    if (IsOblique(c[k].at, c[(k + 1) % 4].at)) return false;
  }
  return true;
}

// Whether the sides p-q and q-r meet at a right angle, up to what rounding can disturb.
bool RightAngle(const CDPoint& p, const CDPoint& q, const CDPoint& r) {
  const double dot = (q.x - p.x) * (r.x - q.x) + (q.y - p.y) * (r.y - q.y);
  return std::fabs(dot) <= RoundingBound(p, q, r);
}

// A rectangle in any position: four right angles.
bool IsTurnedRectangle(const std::vector<CCorner>& c) {
  for (std::size_t k = 0; k < 4; ++k) {
    if (!RightAngle(c[k].at, c[(k + 1) % 4].at, c[(k + 2) % 4].at)) return false;
  }
  return true;
}

// The figure a face with these corners makes, if any.
std::optional<FigureShape> ShapeOf(const std::vector<CCorner>& corners) {
  if (corners.size() == 3) {
    return IsRightTriangle(corners) ? FigureShape::kTriangle : FigureShape::kGeneralTriangle;
  }
  if (corners.size() != 4) return std::nullopt;
  if (IsRectangle(corners)) return FigureShape::kRectangle;
  if (IsTurnedRectangle(corners)) return FigureShape::kTurnedRectangle;
  return std::nullopt;
}

// Corners from the top-left corner clockwise; the side from a corner to the next is the side
// that ends at the next in counter-clockwise order.
CFigure FigureOf(const std::vector<CCorner>& ccw, FigureShape shape) {
  const std::size_t count = ccw.size();
  std::size_t top = 0;
  for (std::size_t k = 1; k < count; ++k) {
    const CDPoint& p = ccw[k].at;
    const CDPoint& best = ccw[top].at;
    if (p.y > best.y || (p.y == best.y && p.x < best.x)) top = k;
  }
  CFigure figure;
  figure.shape = shape;
  for (std::size_t k = 0; k < count; ++k) {
    figure.corners[k] = ccw[(top + count - k) % count].at;
    figure.solid[k] = ccw[(top + 2 * count - k - 1) % count].solidSide;
  }
  return figure;
}

CSegment CutLine(const CDivisionCut& cut) {
  CSegment line;
  line.kind = kDivision;
  line.p2 = cut.from;
  line.p1 = cut.to;
  line.direction = DirectionCode(cut.from, cut.to);
  return line;
}

// The figures of a face divided into triangles and rectangles, and the cuts between them; false
// when a piece is neither, which the division is not to make.
bool AddDivided(const std::vector<CCorner>& corners, CFaceFigures& result) {
  CPiece face;
  for (const CCorner& c : corners) {
    face.corners.push_back(c.at);
    face.solid.push_back(c.solidSide ? 1 : 0);
  }
  const std::optional<CDivision> division = DivideFace(std::move(face));
  if (!division) return false;
  std::vector<CFigure> figures;
  std::vector<CCorner> piece;
  for (const CPiece& p : division->pieces) {
    piece.clear();
    for (std::size_t k = 0; k < p.corners.size(); ++k)
      piece.push_back({p.corners[k], p.solid[k] != 0});
    const std::optional<FigureShape> shape = ShapeOf(piece);
    if (!shape) return false;
    figures.push_back(FigureOf(piece, *shape));
  }
  result.figures.insert(result.figures.end(), figures.begin(), figures.end());
  for (const CDivisionCut& cut : division->cuts) result.cuts.push_back(CutLine(cut));
  return true;
}

void MarkBad(const std::vector<std::uint32_t>& halves, std::vector<std::uint32_t>& badEdges) {
  for (std::uint32_t h : halves) badEdges.push_back(CPlanarGraph::EdgeOf(h));
}

}  // namespace

CFaceFigures FiguresOfFaces(const CPlanarGraph& graph, const CPlanarFaces& faces,
                            const CFaceSides& sides, bool autoDivision) {
  CFaceFigures result;
  std::vector<std::uint32_t> holders;  // faces that hold another part of the line work
  for (std::uint32_t c = 0; c < faces.CycleCount(); ++c) {
    if (sides.outer[c] && sides.face[c] != sides.unbounded) holders.push_back(sides.face[c]);
  }
  std::sort(holders.begin(), holders.end());
  std::size_t insideFaces = 0;
  for (std::uint32_t c = 0; c < faces.CycleCount(); ++c) {
    insideFaces += !sides.outer[c] && sides.inside[c] ? 1 : 0;
  }
  result.figures.reserve(insideFaces);
  // Room for the corners of most faces, so that few grow.
  constexpr std::size_t kMostCorners = 16;
  std::vector<std::uint32_t> halves, visited;
  std::vector<char> corner;
  std::vector<CCorner> corners;
  halves.reserve(kMostCorners), visited.reserve(kMostCorners);
  corner.reserve(kMostCorners), corners.reserve(kMostCorners);
  for (std::uint32_t c = 0; c < faces.CycleCount(); ++c) {
    if (sides.outer[c] || !sides.inside[c]) continue;
    CycleHalves(faces, c, halves);
    const bool holed = std::binary_search(holders.begin(), holders.end(), c);
    if (!holed && !TouchesItself(halves, graph, visited)) {
      Corners(halves, graph, corner, corners);
      const std::optional<FigureShape> shape = ShapeOf(corners);
      if (shape) {
        result.figures.push_back(FigureOf(corners, *shape));
        continue;
      }
      if (autoDivision && AddDivided(corners, result)) continue;
    }
    MarkBad(halves, result.badEdges);
  }
  // The boundaries of holes are part of the bad faces that hold them.
  for (std::uint32_t c = 0; c < faces.CycleCount(); ++c) {
    if (sides.outer[c] && sides.face[c] != sides.unbounded && sides.inside[sides.face[c]]) {
      CycleHalves(faces, c, halves);
      MarkBad(halves, result.badEdges);
    }
  }
  return result;
}

}  // namespace qx::faces
