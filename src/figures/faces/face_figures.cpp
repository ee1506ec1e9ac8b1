#include "figures/faces/face_figures.h"

#include <algorithm>
#include <cmath>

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

bool TouchesItself(const std::vector<std::uint32_t>& halves, const CJunctions& junctions,
                   std::vector<std::uint32_t>& visited) {
  visited.clear();
  for (std::uint32_t h : halves) visited.push_back(junctions.ends[h]);
  std::sort(visited.begin(), visited.end());
  return std::adjacent_find(visited.begin(), visited.end()) != visited.end();
}

// Neighbouring rooms leave junctions in the middle of a side; they are no corners.
bool Straight(const CPlanarEdge& in, const CPlanarEdge& out, const CDPoint& p, const CDPoint& q,
              const CDPoint& r) {
  if (p.y == q.y && q.y == r.y) return true;
  if (p.x == q.x && q.x == r.x) return true;
  if (!IsOblique(p, q) || !IsOblique(q, r)) return false;
  if (in.line == out.line) return true;
  const double lengths = std::hypot(q.x - p.x, q.y - p.y) * std::hypot(r.x - q.x, r.y - q.y);
  return std::fabs(Cross(p, q, r)) <= 1e-9 * lengths;
}

void Corners(const std::vector<std::uint32_t>& halves, const CPlanarEdges& edges,
             const CJunctions& junctions, std::vector<char>& corner,
             std::vector<CCorner>& corners) {
  const std::size_t count = halves.size();
  auto from = [&](std::size_t k) { return junctions.points[junctions.ends[halves[k % count]]]; };
  corner.assign(count, 0);
  corners.clear();
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t before = (k + count - 1) % count;
    corner[k] = !Straight(edges[halves[before] / 2], edges[halves[k] / 2], from(before), from(k),
                          from(k + 1));
  }
  const auto first = static_cast<std::size_t>(std::find(corner.begin(), corner.end(), 1) - corner.begin());
  if (first == count) return;
  for (std::size_t step = 0; step < count; ++step) {
    const std::size_t k = (first + step) % count;
    if (corner[k]) corners.push_back({from(k), false});
    corners.back().solidSide = corners.back().solidSide || edges[halves[k] / 2].solid > 0;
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

// Sides from the top-left corner clockwise; each side runs from p2 to p1.
CFigure FigureOf(const std::vector<CCorner>& ccw) {
  const std::size_t count = ccw.size();
  std::size_t top = 0;
  for (std::size_t k = 1; k < count; ++k) {
    const CDPoint& p = ccw[k].at;
    const CDPoint& best = ccw[top].at;
    if (p.y > best.y || (p.y == best.y && p.x < best.x)) top = k;
  }
  CFigure figure;
  figure.shape = count == 3 ? FigureShape::kTriangle : FigureShape::kRectangle;
  for (std::size_t k = 0; k < count; ++k) {
    const CCorner& start = ccw[(top + count - k) % count];
    const CCorner& end = ccw[(top + 2 * count - k - 1) % count];
    CSegment& side = figure.sides[k];
    side.p2 = start.at;
    side.p1 = end.at;
    side.kind = end.solidSide ? kSolid : kDivision;
    side.mark = kAsRead;
    side.direction = DirectionCode(side.p2, side.p1);
  }
  return figure;
}

void MarkBad(const std::vector<std::uint32_t>& halves, std::vector<std::uint32_t>& badEdges) {
  for (std::uint32_t h : halves) badEdges.push_back(h / 2);
}

}  // namespace

CFaceFigures FiguresOfFaces(const CPlanarEdges& edges, const CJunctions& junctions,
                            const CPlanarFaces& faces, const CFaceSides& sides) {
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
  std::vector<std::uint32_t> halves, visited;
  std::vector<char> corner;
  std::vector<CCorner> corners;
  for (std::uint32_t c = 0; c < faces.CycleCount(); ++c) {
    if (sides.outer[c] || !sides.inside[c]) continue;
    CycleHalves(faces, c, halves);
    const bool holed = std::binary_search(holders.begin(), holders.end(), c);
    if (!holed && !TouchesItself(halves, junctions, visited)) {
      Corners(halves, edges, junctions, corner, corners);
      const bool good = (corners.size() == 4 && IsRectangle(corners)) ||
                        (corners.size() == 3 && IsRightTriangle(corners));
      if (good) {
        result.figures.push_back(FigureOf(corners));
        continue;
      }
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
