#include "figures/faces/point_merging.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <utility>

#include "figures/faces/disjoint_sets.h"
#include "figures/faces/plane_geometry.h"

namespace qx::faces {
namespace {

enum PointRank : int { kOnBothAxes = 0, kOnAxisRun = 1, kObliqueEnd = 2, kComputed = 3 };

constexpr std::uint32_t kEmpty = UINT32_MAX;

// The bits of a coordinate, -0 with 0, as equal coordinates have them.
std::uint64_t Bits(double value) {
  const double zeroMerged = value + 0.0;  // -0.0 + 0.0 is +0.0
  std::uint64_t bits = 0;
  std::memcpy(&bits, &zeroMerged, sizeof bits);
  return bits;
}

std::uint64_t Mixed(std::uint64_t value) {
  value ^= value >> 33;
  value *= 0xff51afd7ed558ccdull;
  return value ^ (value >> 29);
}

// The first slot of a point among `size` (a power of two).
std::size_t SlotIn(const CDPoint& p, std::size_t size) {
  return static_cast<std::size_t>(Mixed(Bits(p.x) ^ Mixed(Bits(p.y)))) & (size - 1);
}

std::size_t SlotsFor(std::size_t points) {
  std::size_t size = 16;
  while (size < 2 * points) size *= 2;
  return size;
}

bool SameBits(const CDPoint& p, const CDPoint& q) { return std::memcmp(&p, &q, sizeof p) == 0; }

// The points, each once, in the order they first come; false where two equal points differ in
// the sign of a zero or a coordinate is not a number.
bool FirstOfEach(const CPointJoins& joins, std::vector<CDPoint>& points) {
  std::vector<std::uint32_t> slots(SlotsFor(2 * joins.size()), kEmpty);
  auto add = [&](const CDPoint& p) {
    if (std::isnan(p.x) || std::isnan(p.y)) return false;
    std::size_t slot = SlotIn(p, slots.size());
    for (; slots[slot] != kEmpty; slot = (slot + 1) & (slots.size() - 1)) {
      if (points[slots[slot]] == p) return SameBits(points[slots[slot]], p);
    }
    slots[slot] = static_cast<std::uint32_t>(points.size());
    points.push_back(p);
    return true;
  };
  for (const CPointJoin& join : joins) {
    if (!add(join.p) || !add(join.q)) return false;
  }
  return true;
}

}  // namespace

std::size_t CPointMerging::SlotOf(const CDPoint& p) const { return SlotIn(p, slots_.size()); }

// The joined points are apart, so a point is at most one of them.
std::size_t CPointMerging::IndexOf(const CDPoint& p) const {
  for (std::size_t slot = SlotOf(p);; slot = (slot + 1) & (slots_.size() - 1)) {
    const std::uint32_t i = slots_[slot];
    if (i == kEmpty) return points_.size();
    if (points_[i] == p) return i;
  }
}

std::vector<CPointMerging::CRank> CPointMerging::Ranks(
    const CPointJoins& joins, const CPlanarEdges& runs, std::uint32_t firstOblique,
    const std::vector<CCut>& cuts, const std::vector<CDPoint>& solidEnds) const {
  std::vector<CRank> rank(points_.size(), CRank{false, kComputed, HUGE_VAL});
  for (const CPointJoin& pair : joins) {
    CRank& p = rank[IndexOf(pair.p)];
    CRank& q = rank[IndexOf(pair.q)];
    p.off = std::min(p.off, pair.pOff);
    q.off = std::min(q.off, pair.qOff);
  }
  std::vector<char> axes(points_.size(), 0);  // 1: on a horizontal run, 2: on a vertical one
  auto lower = [&](const CDPoint& p, int kind, const CPlanarEdge& run) {
    const std::size_t i = IndexOf(p);
    if (i == points_.size()) return;
    rank[i].kind = std::min(rank[i].kind, kind);
    if (kind == kOnAxisRun) axes[i] = static_cast<char>(axes[i] | (run.a.y == run.b.y ? 1 : 2));
  };
  for (std::uint32_t e = 0; e < runs.size(); ++e) {
    const int r = e < firstOblique ? kOnAxisRun : kObliqueEnd;
    lower(runs[e].a, r, runs[e]);
    lower(runs[e].b, r, runs[e]);
  }
  for (const CCut& cut : cuts) {
    if (cut.edge < firstOblique) lower(cut.at, kOnAxisRun, runs[cut.edge]);
  }
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (axes[i] == 3) rank[i].kind = kOnBothAxes;
    rank[i].solidEnd =
        std::binary_search(solidEnds.begin(), solidEnds.end(), points_[i], CPointOrder());
  }
  return rank;
}

// Joined points form groups by chains of joins, which can run far along a line; within a group
// each point goes to the best point not farther than the reach from it, the best first, so no
// point moves by more than the reach.
CPointMerging::CPointMerging(std::vector<CDPoint> points, const CPointJoins& joins,
                             const CPlanarEdges& runs, std::uint32_t firstOblique,
                             const std::vector<CCut>& cuts, const std::vector<CDPoint>& solidEnds)
    : points_(std::move(points)) {
  const std::size_t size = SlotsFor(points_.size());
  slots_.assign(size, kEmpty);
  for (std::uint32_t i = 0; i < points_.size(); ++i) {
    std::size_t slot = SlotOf(points_[i]);
    while (slots_[slot] != kEmpty) slot = (slot + 1) & (size - 1);
    slots_[slot] = i;
  }
  const std::vector<CRank> rank = Ranks(joins, runs, firstOblique, cuts, solidEnds);
  CDisjointSets sets(points_.size());
  for (const CPointJoin& pair : joins) {
    sets.Join(static_cast<std::uint32_t>(IndexOf(pair.p)),
              static_cast<std::uint32_t>(IndexOf(pair.q)));
  }
  // Each group's points in x order, the groups one after another.
  std::vector<std::uint32_t> byGroup(points_.size());
  std::iota(byGroup.begin(), byGroup.end(), 0u);
  std::vector<std::uint32_t> parent(points_.size());
  for (std::uint32_t i = 0; i < points_.size(); ++i) parent[i] = sets.Find(i);
  std::stable_sort(byGroup.begin(), byGroup.end(),
                   [&](std::uint32_t l, std::uint32_t r) { return parent[l] < parent[r]; });
  standFor_.resize(points_.size());
  std::vector<char> settled(points_.size(), 0);
  std::vector<std::uint32_t> best;
  for (std::size_t begin = 0; begin < byGroup.size();) {
    std::size_t end = begin;
    while (end < byGroup.size() && parent[byGroup[end]] == parent[byGroup[begin]]) ++end;
    best.assign(byGroup.begin() + static_cast<std::ptrdiff_t>(begin),
                byGroup.begin() + static_cast<std::ptrdiff_t>(end));
    // Points are sorted, so the smaller index wins a tie of rank.
    std::sort(best.begin(), best.end(), [&](std::uint32_t l, std::uint32_t r) {
      if (rank[l].solidEnd != rank[r].solidEnd) return rank[l].solidEnd > rank[r].solidEnd;
      if (rank[l].kind != rank[r].kind) return rank[l].kind < rank[r].kind;
      if (rank[l].off != rank[r].off) return rank[l].off < rank[r].off;
      return l < r;
    });
    for (std::uint32_t chosen : best) {
      if (settled[chosen]) continue;
      const CDPoint& c = points_[chosen];
      auto first =
          std::lower_bound(byGroup.begin() + static_cast<std::ptrdiff_t>(begin),
                           byGroup.begin() + static_cast<std::ptrdiff_t>(end), c.x - kObliqueReach,
                           [&](std::uint32_t i, double x) { return points_[i].x < x; });
      for (auto it = first; it != byGroup.begin() + static_cast<std::ptrdiff_t>(end) &&
                            points_[*it].x <= c.x + kObliqueReach;
           ++it) {
        const CDPoint& p = points_[*it];
        if (settled[*it] || std::hypot(p.x - c.x, p.y - c.y) >= kObliqueReach) continue;
        settled[*it] = 1;
        standFor_[*it] = c;
      }
    }
    begin = end;
  }
}

// A point is named by many joins, so they are told apart first and only the rest sorted.  Equal
// points that differ in the sign of a zero are each what the sort of them all leaves first, so
// then, and where a coordinate is not a number, all are sorted.
std::vector<CDPoint> JoinedPoints(const CPointJoins& joins) {
  std::vector<CDPoint> points;
  points.reserve(joins.size() * 2);
  if (!FirstOfEach(joins, points)) {
    points.clear();
    for (const CPointJoin& join : joins) points.insert(points.end(), {join.p, join.q});
  }
  std::sort(points.begin(), points.end(), CPointOrder());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return points;
}

CDPoint CPointMerging::Map(const CDPoint& p) const {
  const std::size_t i = IndexOf(p);
  return i < points_.size() ? standFor_[i] : p;
}

}  // namespace qx::faces
