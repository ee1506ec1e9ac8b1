#include "figures/faces/axis_crossings.h"

#include <algorithm>
#include <cmath>

#include "figures/faces/bit_tree.h"
#include "figures/faces/radix_sort.h"

namespace qx::faces {
namespace {

// At equal x the lower value goes first, so a horizontal spanning 0 to 5 is still open when a
// vertical at 5 looks for it.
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

// The horizontal lines a vertical run spans, ends included: [first, last) of runs.horizontals.
struct CLinesSpanned {
  std::size_t first;
  std::size_t last;
};

CLinesSpanned LinesSpanned(const CLineRuns& runs, const CPlanarEdge& vertical) {
  const auto from = [&](auto within) {
    return static_cast<std::size_t>(
        std::partition_point(runs.horizontals.begin(), runs.horizontals.end(),
                             [&](const CAxisLine& l) { return !within(l.key); }) -
        runs.horizontals.begin());
  };
  return {from([&](double y) { return y >= vertical.a.y; }),
          from([&](double y) { return y > vertical.b.y; })};
}

// Where the verticals together span few horizontal lines, as in rows of rooms, each vertical
// looks along the lines it spans for the runs it meets: the verticals come by x, so a mark on
// every line moves only forwards, and no events are sorted.  Lines spanned but not met would
// make that quadratic, so the sweep takes a layer whose verticals span many.
constexpr std::size_t kSpannedPerRun = 4;

// The lines' marks move forwards only in an order of the doubles, which one that is not a
// number breaks.
bool AllNumbers(const CLineRuns& runs) {
  return std::none_of(
      runs.edges.begin(), runs.edges.begin() + runs.firstOblique, [](const CPlanarEdge& e) {
        return std::isnan(e.a.x) || std::isnan(e.a.y) || std::isnan(e.b.x) || std::isnan(e.b.y);
      });
}

// Whether the verticals together span few enough lines; told before any cut is made, so that a
// layer the sweep takes (a grid of whole lines) does not make most of its cuts twice.
bool SpanFewLines(const CLineRuns& runs, std::uint32_t horizontalsEnd) {
  std::size_t budget = kSpannedPerRun * runs.firstOblique;
  for (std::uint32_t v = horizontalsEnd; v < runs.firstOblique; ++v) {
    const CLinesSpanned lines = LinesSpanned(runs, runs.edges[v]);
    if (lines.last - lines.first > budget) return false;
    budget -= lines.last - lines.first;
  }
  return true;
}

// The cuts the sweep below makes, in its order: by vertical, then by horizontal, the ones open
// where the vertical is met, those whose ends lie at its x or on either side of it.  False, with
// no cut made, where the verticals span more lines than the budget.
bool CutAlongLines(const CLineRuns& runs, std::uint32_t horizontalsEnd, std::vector<CCut>& cuts) {
  if (!SpanFewLines(runs, horizontalsEnd)) return false;
  // Per line, its first run that does not end before the vertical's x.
  std::vector<std::uint32_t> mark(runs.horizontals.size());
  for (std::size_t l = 0; l < mark.size(); ++l) mark[l] = runs.horizontals[l].begin;
  for (std::uint32_t v = horizontalsEnd; v < runs.firstOblique; ++v) {
    const CPlanarEdge& edge = runs.edges[v];
    const std::uint64_t x = OrderedBits(edge.a.x);
    const CLinesSpanned lines = LinesSpanned(runs, edge);
    for (std::size_t l = lines.first; l < lines.last; ++l) {
      const std::uint32_t end = runs.horizontals[l].end;
      std::uint32_t h = mark[l];
      while (h < end && OrderedBits(runs.edges[h].b.x) < x) ++h;
      mark[l] = h;
      for (; h < end && OrderedBits(runs.edges[h].a.x) <= x; ++h) {
        const CPlanarEdge& horizontal = runs.edges[h];
        const CDPoint at(horizontal.a.y, edge.a.x);
        if (horizontal.a.x < at.x && at.x < horizontal.b.x) cuts.push_back({h, at});
        if (edge.a.y < at.y && at.y < edge.b.y) cuts.push_back({v, at});
      }
    }
  }
  return true;
}

}  // namespace

// A sweep from left to right keeps the horizontals under the sweep line; each vertical collects
// the ones within its span, ends included, so T-junctions are found too.  The horizontal runs are
// laid out by y, then x, so their numbers are their order by y and the open ones are a set of
// numbers, whose next member is found without a tree of nodes made and freed for every run.
void CutAxisCrossings(const CLineRuns& runs, std::vector<CCut>& cuts) {
  const std::uint32_t horizontalsEnd =
      runs.verticals.empty() ? runs.firstOblique : runs.verticals.front().begin;
  if (AllNumbers(runs) && CutAlongLines(runs, horizontalsEnd, cuts)) return;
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
