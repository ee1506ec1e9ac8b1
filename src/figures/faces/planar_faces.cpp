/*
 * Turns the cut edges of a drawing into closed boundary walks. Each edge becomes two opposite
 * half-edges, 2e and 2e + 1, so h ^ 1 is the other half of h. They are sorted by angle around the
 * junction they leave, each is linked to the one that follows it, and the links are walked into
 * cycles with signed areas. The three steps must run in that order, as each reads arrays the one
 * before has filled.
 */
#include "figures/faces/planar_faces.h"

#include <algorithm>
#include <cmath>

namespace qx::faces {
namespace {

void SortAround(const CPlanarEdges& edges, const CJunctions& junctions, CPlanarFaces& faces) {
  const std::size_t halves = edges.size() * 2;
  faces.angle.resize(halves);
  for (std::size_t h = 0; h < halves; ++h) {
    const CPlanarEdge& edge = edges[h / 2];
    const double sign = h % 2 == 0 ? 1.0 : -1.0;
    // Negating both differences gives an odd half due west a y of -0.0 and so the angle -pi, not
    // pi. It sorts first instead of last, which leaves the cyclic order as it was.
    faces.angle[h] = std::atan2((edge.b.y - edge.a.y) * sign, (edge.b.x - edge.a.x) * sign);
  }
  // Counts go in one slot late, so the running sum turns them into starts: junctions with 2 and 3
  // half-edges give 0, 2, 5.
  faces.aroundBegin.assign(junctions.points.size() + 1, 0);
  for (std::size_t h = 0; h < halves; ++h) ++faces.aroundBegin[junctions.ends[h] + 1];
  for (std::size_t j = 0; j < junctions.points.size(); ++j) {
    faces.aroundBegin[j + 1] += faces.aroundBegin[j];
  }
  faces.around.resize(halves);
  std::vector<std::uint32_t> fill(faces.aroundBegin.begin(), faces.aroundBegin.end() - 1);
  for (std::uint32_t h = 0; h < halves; ++h) faces.around[fill[junctions.ends[h]]++] = h;
  // Junctions meet few edges: each one's half-edges are sorted on their own.
  auto byAngle = [&](std::uint32_t l, std::uint32_t r) {
    return faces.angle[l] < faces.angle[r] || (faces.angle[l] == faces.angle[r] && l < r);
  };
  for (std::size_t j = 0; j < junctions.points.size(); ++j) {
    std::sort(faces.around.begin() + faces.aroundBegin[j],
              faces.around.begin() + faces.aroundBegin[j + 1], byAngle);
  }
}

// Arriving at a junction, the boundary turns to the half-edge just clockwise of the way back.
void LinkHalves(const CJunctions& junctions, CPlanarFaces& faces) {
  const std::size_t halves = faces.around.size();
  std::vector<std::uint32_t> position(halves);
  for (std::uint32_t k = 0; k < halves; ++k) position[faces.around[k]] = k;
  faces.next.resize(halves);
  for (std::uint32_t h = 0; h < halves; ++h) {
    const std::uint32_t back = h ^ 1u;
    const std::uint32_t junction = junctions.ends[back];
    const std::uint32_t begin = faces.aroundBegin[junction];
    const std::uint32_t count = faces.aroundBegin[junction + 1] - begin;
    // Adding count - 1 steps one place back without dropping below zero in unsigned arithmetic:
    // with 4 half-edges, position 0 goes to 3. At a dead end count is 1 and the walk returns along
    // the same edge.
    faces.next[h] = faces.around[begin + (position[back] - begin + count - 1) % count];
  }
}

// Each half-edge has one successor and one predecessor, so a walk comes back to its start and no
// half-edge falls in two cycles.
void CollectCycles(const CPlanarEdges& edges, CPlanarFaces& faces) {
  const std::uint32_t none = UINT32_MAX;
  faces.cycle.assign(faces.next.size(), none);
  for (std::uint32_t start = 0; start < faces.next.size(); ++start) {
    if (faces.cycle[start] != none) continue;
    const auto id = static_cast<std::uint32_t>(faces.cycleStart.size());
    const CPlanarEdge& first = edges[start / 2];
    const CDPoint origin = start % 2 == 0 ? first.a : first.b;
    double twice = 0.0;
    for (std::uint32_t h = start; faces.cycle[h] == none; h = faces.next[h]) {
      faces.cycle[h] = id;
      const CPlanarEdge& edge = edges[h / 2];
      const CDPoint& p = h % 2 == 0 ? edge.a : edge.b;
      const CDPoint& q = h % 2 == 0 ? edge.b : edge.a;
      // Measured from the cycle's first point, the products stay small for a drawing far from
      // zero. An edge walked both ways adds nothing.
      twice += (p.x - origin.x) * (q.y - origin.y) - (q.x - origin.x) * (p.y - origin.y);
    }
    faces.cycleStart.push_back(start);
    faces.cycleArea.push_back(twice / 2.0);
  }
}

}  // namespace

// Picks the last half-edge whose angle is below the direction, wrapping to the largest angle when
// none is: for angles 2 and 3 and direction 1 it is the one at 3. The junction must have at least
// one half-edge.
std::uint32_t CPlanarFaces::HalfTowards(std::uint32_t junction, double direction) const {
  const std::uint32_t begin = aroundBegin[junction], end = aroundBegin[junction + 1];
  std::uint32_t chosen = around[end - 1];
  for (std::uint32_t k = begin; k < end && angle[around[k]] < direction; ++k) chosen = around[k];
  return chosen;
}

CPlanarFaces TraceFaces(const CPlanarEdges& edges, const CJunctions& junctions) {
  CPlanarFaces faces;
  SortAround(edges, junctions, faces);
  LinkHalves(junctions, faces);
  CollectCycles(edges, faces);
  return faces;
}

}  // namespace qx::faces
