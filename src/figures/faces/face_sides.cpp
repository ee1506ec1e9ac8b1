#include "figures/faces/face_sides.h"

#include "figures/faces/compressed_rows.h"
#include "figures/faces/disjoint_sets.h"
#include "figures/faces/held_parts.h"
#include "figures/faces/ray_below.h"

namespace qx::faces {
namespace {

// Each connected part by its lowest junction (lowest y, then lowest x).
std::vector<std::uint32_t> LowestJunctions(const CPlanarGraph& graph,
                                           std::vector<std::uint32_t>& partOf) {
  CDisjointSets parts(graph.JunctionCount());
  for (std::uint32_t e = 0; e < graph.edges.size(); ++e) {
    parts.Join(graph.Origin(CPlanarGraph::FromA(e)), graph.Origin(CPlanarGraph::FromB(e)));
  }
  const std::vector<CDPoint>& points = graph.points;
  std::vector<std::uint32_t> lowest(graph.JunctionCount(), kNoCycle);
  for (std::uint32_t j : graph.origins) {
    const std::uint32_t root = parts.Find(j);
    const CDPoint& p = points[j];
    const bool lower = lowest[root] == kNoCycle || p.y < points[lowest[root]].y ||
                       (p.y == points[lowest[root]].y && p.x < points[lowest[root]].x);
    if (lower) lowest[root] = j;
  }
  std::vector<std::uint32_t> queries;
  partOf.assign(graph.JunctionCount(), kNoCycle);
  for (std::uint32_t root = 0; root < lowest.size(); ++root) {
    if (lowest[root] == kNoCycle) continue;
    partOf[root] = static_cast<std::uint32_t>(queries.size());
    queries.push_back(lowest[root]);
  }
  for (std::uint32_t j = 0; j < graph.JunctionCount(); ++j) partOf[j] = partOf[parts.Find(j)];
  return queries;
}

// The cycle straight below each part's lowest junction, asked only of the parts another part
// may hold: the others, and a drawing in one piece, lie in the unbounded face.
std::vector<std::uint32_t> PartsBelow(const CPlanarGraph& graph, const CPlanarFaces& faces,
                                      const std::vector<std::uint32_t>& lowest,
                                      const std::vector<std::uint32_t>& partOf) {
  std::vector<std::uint32_t> below(lowest.size(), kNoCycle);
  if (lowest.size() < 2) return below;
  const std::vector<char> held = MayBeHeld(graph.points, partOf, lowest.size());
  std::vector<std::uint32_t> asked, queries;
  for (std::uint32_t part = 0; part < lowest.size(); ++part) {
    if (!held[part]) continue;
    asked.push_back(part);
    queries.push_back(lowest[part]);
  }
  if (queries.empty()) return below;
  const std::vector<std::uint32_t> found = CyclesBelow(graph, faces, queries);
  for (std::size_t k = 0; k < asked.size(); ++k) below[asked[k]] = found[k];
  return below;
}

// The bounded face that holds each part: found by following outer boundaries down to a part
// that lies in a bounded face, each part resolved once.
std::vector<std::uint32_t> Holders(const std::vector<std::uint32_t>& below,
                                   const std::vector<std::uint32_t>& partOfCycle,
                                   const CFaceSides& sides) {
  // Differs from kNoCycle, which means not yet visited; real face numbers must stay clear of both.
  const std::uint32_t pending = kNoCycle - 1;  // on the chain being followed
  std::vector<std::uint32_t> holder(below.size(), kNoCycle);
  std::vector<std::uint32_t> chain;
  for (std::uint32_t part = 0; part < below.size(); ++part) {
    std::uint32_t at = part;
    std::uint32_t found = kNoCycle;
    // If part 2 lies above the outer boundary of part 1, and part 1 above bounded cycle 5, the
    // chain is 2, 1 and both get holder 5. Each step marks another part pending or ends the
    // search.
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

// A face's boundary is its own cycle and the outer cycles of the parts it holds; the cycles are
// grouped by face rather than their half-edges, a row per face of a few numbers instead of one
// per half-edge at the recognition's peak of memory.  The parity of every junction is even by
// now, so the order the faces are reached in does not change what they are.
void SpreadInside(const CPlanarFaces& faces, const std::vector<char>& odd, CFaceSides& sides) {
  const std::size_t count = sides.unbounded + 1;
  const CCompressedRows cyclesOf =
      GroupRows(faces.CycleCount(), count, [&](std::size_t c) { return sides.face[c]; });
  sides.inside.assign(count, 0);
  std::vector<char> seen(count, 0);
  std::vector<std::uint32_t> queue;
  queue.reserve(count);  // the faces beside the unbounded one are most of a row of rooms
  queue.push_back(sides.unbounded);
  seen[sides.unbounded] = 1;
  while (!queue.empty()) {
    const std::uint32_t f = queue.back();
    queue.pop_back();
    for (std::uint32_t c : cyclesOf.Row(f)) {
      std::uint32_t h = faces.cycleStart[c];
      do {
        const std::uint32_t other = sides.face[faces.cycle[CPlanarGraph::Twin(h)]];
        if (!seen[other]) {
          seen[other] = 1;
          sides.inside[other] =
              static_cast<char>(sides.inside[f] ^ (odd[CPlanarGraph::EdgeOf(h)] ? 1 : 0));
          queue.push_back(other);
        }
        h = faces.next[h];
      } while (h != faces.cycleStart[c]);
    }
  }
}

}  // namespace

CFaceSides SideFaces(const CPlanarGraph& graph, const CPlanarFaces& faces,
                     const std::vector<char>& odd) {
  CFaceSides sides;
  const auto cycles = static_cast<std::uint32_t>(faces.CycleCount());
  sides.unbounded = cycles;
  std::vector<std::uint32_t> partOf;
  const std::vector<std::uint32_t> lowest = LowestJunctions(graph, partOf);
  sides.outer.assign(cycles, 0);
  for (std::uint32_t j : lowest) sides.outer[faces.cycle[graph.HalfTowardsDown(j)]] = 1;
  std::vector<std::uint32_t> partOfCycle(cycles);
  for (std::uint32_t c = 0; c < cycles; ++c)
    partOfCycle[c] = partOf[graph.Origin(faces.cycleStart[c])];
  const std::vector<std::uint32_t> below = PartsBelow(graph, faces, lowest, partOf);
  const std::vector<std::uint32_t> holder = Holders(below, partOfCycle, sides);
  sides.face.resize(cycles);
  for (std::uint32_t c = 0; c < cycles; ++c)
    sides.face[c] = sides.outer[c] ? holder[partOfCycle[c]] : c;
  SpreadInside(faces, odd, sides);
  return sides;
}

}  // namespace qx::faces
