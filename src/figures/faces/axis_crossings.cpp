#include "figures/faces/axis_crossings.h"

#include <algorithm>
#include <set>
#include <utility>

#include "figures/faces/radix_sort.h"

namespace qx::faces {
namespace {

enum EventOrder : std::uint32_t { kEnter = 0, kMeet = 1, kLeave = 2 };

struct CSweepEvent {
  double x;
  std::uint32_t order;
  std::uint32_t edge;
};

std::vector<CSweepEvent> Events(const CLineRuns& runs) {
  std::vector<CSweepEvent> events;
  events.reserve(runs.firstOblique * 2);
  const std::uint32_t verticalsEnd = runs.firstOblique;
  const std::uint32_t horizontalsEnd =
      runs.verticals.empty() ? verticalsEnd : runs.verticals.front().begin;
  // Laid out by order and edge, the events need a stable sort by x alone.
  for (std::uint32_t e = 0; e < horizontalsEnd; ++e)
    events.push_back({runs.edges[e].a.x, kEnter, e});
  for (std::uint32_t e = horizontalsEnd; e < verticalsEnd; ++e) {
    events.push_back({runs.edges[e].a.x, kMeet, e});
  }
  for (std::uint32_t e = 0; e < horizontalsEnd; ++e)
    events.push_back({runs.edges[e].b.x, kLeave, e});
  StableSortByKey(events, [](const CSweepEvent& event) { return OrderedBits(event.x); });
  return events;
}

}  // namespace

// A sweep from left to right keeps the horizontals under the sweep line ordered by y; each
// vertical collects the ones within its span, ends included, so T-junctions are found too.
void CutAxisCrossings(const CLineRuns& runs, std::vector<CCut>& cuts) {
  std::set<std::pair<double, std::uint32_t>> open;
  for (const CSweepEvent& event : Events(runs)) {
    const CPlanarEdge& edge = runs.edges[event.edge];
    if (event.order == kEnter) {
      open.insert({edge.a.y, event.edge});
    } else if (event.order == kLeave) {
      open.erase({edge.a.y, event.edge});
    } else {
      for (auto it = open.lower_bound({edge.a.y, 0}); it != open.end() && it->first <= edge.b.y;
           ++it) {
        const CPlanarEdge& horizontal = runs.edges[it->second];
        const CDPoint at(it->first, edge.a.x);
        if (horizontal.a.x < at.x && at.x < horizontal.b.x) cuts.push_back({it->second, at});
        if (edge.a.y < at.y && at.y < edge.b.y) cuts.push_back({event.edge, at});
      }
    }
  }
}

}  // namespace qx::faces
