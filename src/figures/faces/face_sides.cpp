#include "figures/faces/face_sides.h"

#include <numeric>

#include "figures/faces/ray_below.h"

namespace qx::faces {
namespace {

class CParts {
 public:
  explicit CParts(std::size_t count) : parent_(count) {
    std::iota(parent_.begin(), parent_.end(), 0u);
  }
  std::uint32_t Find(std::uint32_t j) {
    while (parent_[j] != j) j = parent_[j] = parent_[parent_[j]];
    return j;
  }
  void Join(std::uint32_t a, std::uint32_t b) { parent_[Find(a)] = Find(b); }

 private:
  std::vector<std::uint32_t> parent_;
};

// Each connected part by its lowest junction (lowest y, then lowest x).
std::vector<std::uint32_t> LowestJunctions(const CJunctions& junctions, std::size_t edgeCount,
                                           std::vector<std::uint32_t>& partOf) {
  CParts parts(junctions.points.size());
  for (std::size_t e = 0; e < edgeCount; ++e) parts.Join(junctions.ends[2 * e], junctions.ends[2 * e + 1]);
  std::vector<std::uint32_t> lowest(junctions.points.size(), kNoCycle);
  for (std::size_t k = 0; k < edgeCount * 2; ++k) {
    const std::uint32_t j = junctions.ends[k], root = parts.Find(j);
    const CDPoint& p = junctions.points[j];
    const bool lower = lowest[root] == kNoCycle || p.y < junctions.points[lowest[root]].y ||
                       (p.y == junctions.points[lowest[root]].y && p.x < junctions.points[lowest[root]].x);
    if (lower) lowest[root] = j;
  }
  std::vector<std::uint32_t> queries;
  partOf.assign(junctions.points.size(), kNoCycle);
  for (std::uint32_t root = 0; root < lowest.size(); ++root) {
    if (lowest[root] == kNoCycle) continue;
    partOf[root] = static_cast<std::uint32_t>(queries.size());
    queries.push_back(lowest[root]);
  }
  for (std::uint32_t j = 0; j < junctions.points.size(); ++j) partOf[j] = partOf[parts.Find(j)];
  return queries;
}

// Follows outer boundaries up to the bounded face that holds them.
std::uint32_t Holder(std::uint32_t part, const std::vector<std::uint32_t>& below,
                     const std::vector<std::uint32_t>& partOfCycle, const CFaceSides& sides) {
  std::uint32_t cycle = below[part];
  while (cycle != kNoCycle && sides.outer[cycle]) cycle = below[partOfCycle[cycle]];
  return cycle == kNoCycle ? sides.unbounded : cycle;
}

void SpreadInside(const CPlanarEdges& edges, const CPlanarFaces& faces,
                  const std::vector<char>& odd, CFaceSides& sides) {
  const std::size_t count = sides.unbounded + 1;
  std::vector<std::uint32_t> begin(count + 1, 0), link(edges.size() * 2);
  for (std::size_t h = 0; h < edges.size() * 2; ++h) ++begin[sides.face[faces.cycle[h]] + 1];
  for (std::size_t f = 0; f < count; ++f) begin[f + 1] += begin[f];
  std::vector<std::uint32_t> fill(begin.begin(), begin.end() - 1);
  for (std::uint32_t h = 0; h < edges.size() * 2; ++h) link[fill[sides.face[faces.cycle[h]]]++] = h;
  sides.inside.assign(count, 0);
  std::vector<char> seen(count, 0);
  std::vector<std::uint32_t> queue{sides.unbounded};
  seen[sides.unbounded] = 1;
  while (!queue.empty()) {
    const std::uint32_t f = queue.back();
    queue.pop_back();
    for (std::uint32_t k = begin[f]; k < begin[f + 1]; ++k) {
      const std::uint32_t h = link[k];
      const std::uint32_t other = sides.face[faces.cycle[h ^ 1u]];
      if (seen[other]) continue;
      seen[other] = 1;
      sides.inside[other] = static_cast<char>(sides.inside[f] ^ (odd[h / 2] ? 1 : 0));
      queue.push_back(other);
    }
  }
}

}  // namespace

CFaceSides SideFaces(const CPlanarEdges& edges, const CJunctions& junctions,
                     const CPlanarFaces& faces, const std::vector<char>& odd) {
  CFaceSides sides;
  const auto cycles = static_cast<std::uint32_t>(faces.CycleCount());
  sides.unbounded = cycles;
  std::vector<std::uint32_t> partOf;
  const std::vector<std::uint32_t> lowest = LowestJunctions(junctions, edges.size(), partOf);
  sides.outer.assign(cycles, 0);
  for (std::uint32_t j : lowest) sides.outer[faces.cycle[faces.HalfTowards(j, -1.5707963267948966)]] = 1;
  std::vector<std::uint32_t> partOfCycle(cycles);
  for (std::uint32_t c = 0; c < cycles; ++c) partOfCycle[c] = partOf[junctions.ends[faces.cycleStart[c]]];
  const std::vector<std::uint32_t> below = CyclesBelow(edges, junctions, faces, lowest);
  sides.face.resize(cycles);
  for (std::uint32_t c = 0; c < cycles; ++c) {
    sides.face[c] = sides.outer[c] ? Holder(partOfCycle[c], below, partOfCycle, sides) : c;
  }
  SpreadInside(edges, faces, odd, sides);
  return sides;
}

}  // namespace qx::faces
