#include "figures/faces/face_sides.h"

#include <numeric>

#include "figures/faces/held_parts.h"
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
  for (std::size_t e = 0; e < edgeCount; ++e)
    parts.Join(junctions.ends[2 * e], junctions.ends[2 * e + 1]);
  std::vector<std::uint32_t> lowest(junctions.points.size(), kNoCycle);
  for (std::size_t k = 0; k < edgeCount * 2; ++k) {
    const std::uint32_t j = junctions.ends[k], root = parts.Find(j);
    const CDPoint& p = junctions.points[j];
    const bool lower =
        lowest[root] == kNoCycle || p.y < junctions.points[lowest[root]].y ||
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

// The cycle straight below each part's lowest junction, asked only of the parts another part
// may hold: the others, and a drawing in one piece, lie in the unbounded face.
std::vector<std::uint32_t> PartsBelow(const CPlanarEdges& edges, const CJunctions& junctions,
                                      const CPlanarFaces& faces,
                                      const std::vector<std::uint32_t>& lowest,
                                      const std::vector<std::uint32_t>& partOf) {
  std::vector<std::uint32_t> below(lowest.size(), kNoCycle);
  if (lowest.size() < 2) return below;
  const std::vector<char> held = MayBeHeld(junctions, partOf, lowest.size());
  std::vector<std::uint32_t> asked, queries;
  for (std::uint32_t part = 0; part < lowest.size(); ++part) {
    if (!held[part]) continue;
    asked.push_back(part);
    queries.push_back(lowest[part]);
  }
  if (queries.empty()) return below;
  const std::vector<std::uint32_t> found = CyclesBelow(edges, junctions, faces, queries);
  for (std::size_t k = 0; k < asked.size(); ++k) below[asked[k]] = found[k];
  return below;
}

// The bounded face that holds each part: found by following outer boundaries down to a part
// that lies in a bounded face, each part resolved once.
std::vector<std::uint32_t> Holders(const std::vector<std::uint32_t>& below,
                                   const std::vector<std::uint32_t>& partOfCycle,
                                   const CFaceSides& sides) {
  const std::uint32_t pending = kNoCycle - 1;  // on the chain being followed
  std::vector<std::uint32_t> holder(below.size(), kNoCycle);
  std::vector<std::uint32_t> chain;
  for (std::uint32_t part = 0; part < below.size(); ++part) {
    std::uint32_t at = part;
    std::uint32_t found = kNoCycle;
    while (found == kNoCycle) {
      if (holder[at] == pending) {
        found = sides.unbounded;  // a loop only rounding could make: nothing holds it
      } else if (holder[at] != kNoCycle) {
        found = holder[at];
      } else {
        holder[at] = pending;
        chain.push_back(at);
        const std::uint32_t cycle = below[at];
        if (cycle == kNoCycle) {
          found = sides.unbounded;
        } else if (!sides.outer[cycle]) {
          found = cycle;
        } else {
          at = partOfCycle[cycle];
        }
      }
    }
    for (std::uint32_t p : chain) holder[p] = found;
    chain.clear();
  }
  return holder;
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
  for (std::uint32_t j : lowest)
    sides.outer[faces.cycle[faces.HalfTowards(j, -1.5707963267948966)]] = 1;
  std::vector<std::uint32_t> partOfCycle(cycles);
  for (std::uint32_t c = 0; c < cycles; ++c)
    partOfCycle[c] = partOf[junctions.ends[faces.cycleStart[c]]];
  const std::vector<std::uint32_t> below = PartsBelow(edges, junctions, faces, lowest, partOf);
  const std::vector<std::uint32_t> holder = Holders(below, partOfCycle, sides);
  sides.face.resize(cycles);
  for (std::uint32_t c = 0; c < cycles; ++c)
    sides.face[c] = sides.outer[c] ? holder[partOfCycle[c]] : c;
  SpreadInside(edges, faces, odd, sides);
  return sides;
}

}  // namespace qx::faces
