#include "figures/faces/axis_crossings.h"

#include <algorithm>

#include "figures/faces/bit_tree.h"
#include "figures/faces/radix_sort.h"

namespace qx::faces {
namespace {

enum EventOrder : std::uint32_t { kEnter = 0, kMeet = 1, kLeave = 2 };

struct CSweepEvent {
  double x;
  std::uint32_t order;
  std::uint32_t edge;
};

// Written in place: an event made aside is read back in words its fields were not written in,
// which stalls.
void AddEvent(std::vector<CSweepEvent>& events, double x, std::uint32_t order, std::uint32_t edge) {
  CSweepEvent& event = events.emplace_back();
  event.x = x;
  event.order = order;
  event.edge = edge;
}

std::vector<CSweepEvent> Events(const CLineRuns& runs) {
  std::vector<CSweepEvent> events;
  events.reserve(runs.firstOblique * 2);
  const std::uint32_t verticalsEnd = runs.firstOblique;
  const std::uint32_t horizontalsEnd =
      runs.verticals.empty() ? verticalsEnd : runs.verticals.front().begin;
  // Laid out by order and edge, the events need a stable sort by x alone.
  for (std::uint32_t e = 0; e < horizontalsEnd; ++e) AddEvent(events, runs.edges[e].a.x, kEnter, e);
  for (std::uint32_t e = horizontalsEnd; e < verticalsEnd; ++e) {
    AddEvent(events, runs.edges[e].a.x, kMeet, e);
  }
  for (std::uint32_t e = 0; e < horizontalsEnd; ++e) AddEvent(events, runs.edges[e].b.x, kLeave, e);
  StableSortByKey(events, [](const CSweepEvent& event) { return OrderedBits(event.x); });
  return events;
}

}  // namespace

// A sweep from left to right keeps the horizontals under the sweep line; each vertical collects
// the ones within its span, ends included, so T-junctions are found too.  The horizontal runs are
// laid out by y, then x, so their numbers are their order by y and the open ones are a set of
// numbers, whose next member is found without a tree of nodes made and freed for every run.
void CutAxisCrossings(const CLineRuns& runs, std::vector<CCut>& cuts) {
  const std::uint32_t horizontalsEnd =
      runs.verticals.empty() ? runs.firstOblique : runs.verticals.front().begin;
  // The first run on the first line whose y passes `within`: the lines are fewer than their
  // runs and searched in the cache.
  const auto firstFrom = [&](auto within) {
    const auto line = std::partition_point(runs.horizontals.begin(), runs.horizontals.end(),
                                           [&](const CAxisLine& l) { return !within(l.key); });
    return line == runs.horizontals.end() ? horizontalsEnd : line->begin;
  };
  CBitTree open(horizontalsEnd);
  for (const CSweepEvent& event : Events(runs)) {
    const CPlanarEdge& edge = runs.edges[event.edge];
    if (event.order == kEnter) {
      open.Insert(event.edge);
    } else if (event.order == kLeave) {
      open.Erase(event.edge);
    } else {
      const std::uint32_t first = firstFrom([&](double y) { return y >= edge.a.y; });
      const std::uint32_t last = firstFrom([&](double y) { return y > edge.b.y; });
      for (std::size_t h = open.Next(first); h < last; h = open.Next(h + 1)) {
        const auto e = static_cast<std::uint32_t>(h);
        const CPlanarEdge& horizontal = runs.edges[e];
        const CDPoint at(horizontal.a.y, edge.a.x);
        if (horizontal.a.x < at.x && at.x < horizontal.b.x) cuts.push_back({e, at});
        if (edge.a.y < at.y && at.y < edge.b.y) cuts.push_back({event.edge, at});
      }
    }
  }
}

}  // namespace qx::faces
