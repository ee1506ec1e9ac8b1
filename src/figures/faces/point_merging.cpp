#include "figures/faces/point_merging.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "figures/faces/plane_geometry.h"

namespace qx::faces {
namespace {

// The smaller value wins when a group chooses its point.
enum PointRank : int { kOnAxisRun = 0, kObliqueEnd = 1, kComputed = 2 };

// Finds the group's root, pointing visited entries at their grandparents so that later searches
// are shorter.
std::uint32_t Root(std::vector<std::uint32_t>& parent, std::uint32_t i) {
  while (parent[i] != i) {
    parent[i] = parent[parent[i]];
    i = parent[i];
  }
  return i;
}

}  // namespace

// Needs points_ sorted. A point that was never joined yields points_.size(), which callers test
// for unless the point comes from a pair.
std::size_t CPointMerging::IndexOf(const CDPoint& p) const {
  auto it = std::lower_bound(points_.begin(), points_.end(), p, CPointOrder());
  return it != points_.end() && *it == p ? static_cast<std::size_t>(it - points_.begin())
                                         : points_.size();
}

std::vector<CPointMerging::CRank> CPointMerging::Ranks(const CPlanarEdges& runs,
                                                       std::uint32_t firstOblique,
                                                       const std::vector<CCut>& cuts) const {
  // Starts from the worst rank, so the steps below can only improve it. A point in several pairs
  // keeps its smallest distance.
  std::vector<CRank> rank(points_.size(), CRank{kComputed, HUGE_VAL});
  for (const CPair& pair : pairs_) {
    CRank& p = rank[IndexOf(pair.p)];
    CRank& q = rank[IndexOf(pair.q)];
    p.off = std::min(p.off, pair.pOff);
    q.off = std::min(q.off, pair.qOff);
  }
  auto lower = [&](const CDPoint& p, int kind) {
    const std::size_t i = IndexOf(p);
    if (i < points_.size()) rank[i].kind = std::min(rank[i].kind, kind);
  };
  for (std::uint32_t e = 0; e < runs.size(); ++e) {
    const int r = e < firstOblique ? kOnAxisRun : kObliqueEnd;
    lower(runs[e].a, r);
    lower(runs[e].b, r);
  }
  for (const CCut& cut : cuts) {
    // A cut on a horizontal or vertical run lies on that run, and moving it would bend the run.
    // Cuts of obliques give no better rank.
    if (cut.edge < firstOblique) lower(cut.at, kOnAxisRun);
  }
  return rank;
}

void CPointMerging::Settle(const CPlanarEdges& runs, std::uint32_t firstOblique,
                           const std::vector<CCut>& cuts) {
  for (const CPair& pair : pairs_) {
    points_.push_back(pair.p);
    points_.push_back(pair.q);
  }
  std::sort(points_.begin(), points_.end(), CPointOrder());
  points_.erase(std::unique(points_.begin(), points_.end()), points_.end());
  const std::vector<CRank> rank = Ranks(runs, firstOblique, cuts);
  std::vector<std::uint32_t> parent(points_.size());
  std::iota(parent.begin(), parent.end(), 0u);
  // Points are sorted, so the smaller index wins a tie of rank.
  auto better = [&](std::uint32_t l, std::uint32_t r) {
    if (rank[l].kind != rank[r].kind) return rank[l].kind < rank[r].kind;
    if (rank[l].off != rank[r].off) return rank[l].off < rank[r].off;
    return l < r;
  };
  for (const CPair& pair : pairs_) {
    const std::uint32_t l = Root(parent, static_cast<std::uint32_t>(IndexOf(pair.p)));
    const std::uint32_t r = Root(parent, static_cast<std::uint32_t>(IndexOf(pair.q)));
    if (l == r) continue;
    // Only roots are compared, so a root remains the best point of its whole group. A drawn
    // oblique end 0.0005 off its line beats a computed crossing at distance 0, because kind is
    // compared first.
    if (better(l, r)) {
      parent[r] = l;
    } else {
      parent[l] = r;
    }
  }
  standFor_.resize(points_.size());
  // Joining is transitive: if p was joined to q and q to r, all three get the same point.
  for (std::uint32_t i = 0; i < points_.size(); ++i) standFor_[i] = points_[Root(parent, i)];
}

CDPoint CPointMerging::Map(const CDPoint& p) const {
  const std::size_t i = IndexOf(p);
  return i < points_.size() ? standFor_[i] : p;
}

}  // namespace qx::faces
