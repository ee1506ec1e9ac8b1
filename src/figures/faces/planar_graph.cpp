#include "figures/faces/planar_graph.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "figures/faces/plane_geometry.h"
#include "figures/faces/radix_sort.h"

namespace qx::faces {
namespace {

struct CLeaving {
  double dx;
  double dy;
  std::uint32_t half;
};

// 0: towards -x, 1: below, 2: towards +x, 3: above; counter-clockwise from -x.
int HalfPlane(const CLeaving& d) {
  if (d.dy == 0.0) return d.dx < 0.0 ? 0 : 2;
  return d.dy < 0.0 ? 1 : 3;
}

// A direction scaled by a power of two, exactly, to below 1, so that no product of two overflows
// or loses the exactness of the split below; an infinite difference keeps only its sign.
CLeaving Leaving(double dx, double dy, std::uint32_t half) {
  if (!std::isfinite(dx) || !std::isfinite(dy)) {
    auto sign = [](double v) { return std::isinf(v) ? std::copysign(1.0, v) : 0.0; };
    return {sign(dx), sign(dy), half};
  }
  const double largest = std::max(std::fabs(dx), std::fabs(dy));
  std::uint64_t bits = 0;
  std::memcpy(&bits, &largest, sizeof bits);
  // The exponent as frexp gives it, read from the bits, and a product with the power of two,
  // which rounds as ldexp does: the library's calls were a tenth of a small plan's time.  Near
  // the ends of the range, where that power is no double, the library's way.
  const int exponent = static_cast<int>(bits >> 52) - 1022;
  if (exponent > -1000 && exponent < 1000) {
    const std::uint64_t scaleBits = static_cast<std::uint64_t>(1023 - exponent) << 52;
    double scale = 0.0;
    std::memcpy(&scale, &scaleBits, sizeof scale);
    return {dx * scale, dy * scale, half};
  }
  int libraryExponent = 0;
  std::frexp(largest, &libraryExponent);
  return {std::ldexp(dx, -libraryExponent), std::ldexp(dy, -libraryExponent), half};
}

// The rounding error of a * b, exactly (Veltkamp's split, Dekker's product) for |a|, |b| < 1.
double ProductError(double a, double b, double product) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double ca = kSplitter * a, cb = kSplitter * b;
  const double aHigh = ca - (ca - a), aLow = a - aHigh;
  const double bHigh = cb - (cb - b), bLow = b - bHigh;
  return ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
}

// a * b > c * d, decided exactly: rounding is monotone, so unequal rounded products are in the
// order of the exact ones, and equal ones differ by their errors alone.
bool ProductGreater(double a, double b, double c, double d) {
  const double p = a * b, q = c * d;
  if (p != q) return p > q;
  return ProductError(a, b, p) > ProductError(c, d, q);
}

// Directions go by half-plane, then by the sign of their cross product, decided exactly for the
// directions as computed.  Angles would round: two edges leaving a junction a rounding apart in
// angle would tie or swap, and the boundaries traced from the swapped order cross each other.
bool Before(const CLeaving& l, const CLeaving& r) {
  const int pl = HalfPlane(l), pr = HalfPlane(r);
  if (pl != pr) return pl < pr;
  if (ProductGreater(l.dx, r.dy, l.dy, r.dx)) return true;
  if (ProductGreater(r.dx, l.dy, r.dy, l.dx)) return false;
  return l.half < r.half;
}

// Most junctions meet a few edges, which an insertion sorts fastest.  Neither sort reads outside
// the row whatever the comparisons say, so directions beyond the exact range (coordinates near
// the largest doubles) do no harm.
void SortAround(std::vector<CLeaving>& leaving) {
  if (leaving.size() > 16) {
    std::stable_sort(leaving.begin(), leaving.end(), Before);
    return;
  }
  for (std::size_t i = 1; i < leaving.size(); ++i) {
    const CLeaving item = leaving[i];
    std::size_t k = i;
    for (; k > 0 && Before(item, leaving[k - 1]); --k) leaving[k] = leaving[k - 1];
    leaving[k] = item;
  }
}

// An edge end as it is sorted: its point's bits and its half-edge in 20 bytes, not the 24 a
// point and a number take with the point's alignment.  The ends are the largest array but the
// edges while the junctions are numbered, the peak of the recognition's memory.
struct CEnd {
  std::uint32_t at[4];
  std::uint32_t half;
};

CEnd EndAt(const CDPoint& p, std::uint32_t half) {
  CEnd end;
  std::memcpy(end.at, &p.x, sizeof p.x);
  std::memcpy(end.at + 2, &p.y, sizeof p.y);
  end.half = half;
  return end;
}

CDPoint PointOf(const CEnd& end) {
  CDPoint p;
  std::memcpy(&p.x, end.at, sizeof p.x);
  std::memcpy(&p.y, end.at + 2, sizeof p.y);
  return p;
}

// The bits of an end's x and y, ordered as the doubles are.
std::uint64_t XBits(const CEnd& end) { return OrderedBits(PointOf(end).x); }
std::uint64_t YBits(const CEnd& end) { return OrderedBits(PointOf(end).y); }

// Not a number, or a zero with a sign, whose ends the merge below might order unlike the sort.
bool Unusual(const CEnd& end) {
  const CDPoint p = PointOf(end);
  return std::isnan(p.x) || std::isnan(p.y) || (p.x == 0.0 && std::signbit(p.x)) ||
         (p.y == 0.0 && std::signbit(p.y));
}

bool ByYThenX(const CEnd& l, const CEnd& r) {
  return YBits(l) < YBits(r) || (YBits(l) == YBits(r) && XBits(l) <= XBits(r));
}

bool XYLess(const CEnd& l, const CEnd& r) {
  return XBits(l) < XBits(r) || (XBits(l) == XBits(r) && YBits(l) < YBits(r));
}

// The ends as the noding lays the edges out: the horizontal pieces line after line, so a first
// stretch of ends in order of y, then x, and the vertical ones after them, in order of x, then
// y.  The length of that first stretch; 0 where the ends are not laid out so, too few for the
// sort to take more than a comparison sort, or too many for the copy of the first stretch to
// cost no more memory than the sort's buffer.
std::size_t RowsLaidOut(const std::vector<CEnd>& ends) {
  if (ends.size() < kRadixSortFrom || ends.size() > radix::kBufferedUpTo || Unusual(ends.front())) {
    return 0;
  }
  std::size_t split = 1;
  while (split < ends.size() && ByYThenX(ends[split - 1], ends[split])) {
    if (Unusual(ends[split])) return 0;
    ++split;
  }
  for (std::size_t i = split; i < ends.size(); ++i) {
    if (Unusual(ends[i]) || (i > split && XYLess(ends[i], ends[i - 1]))) return 0;
  }
  return split;
}

// The ends so laid out in the order SortByPoint gives, handed to `ordered`: the first stretch
// put in order by a stable sort by x alone, and merged with the rest.
template <class Ordered>
void MergeLaidOut(const std::vector<CEnd>& ends, std::size_t split, Ordered ordered) {
  std::vector<CEnd> rows(ends.begin(), ends.begin() + static_cast<std::ptrdiff_t>(split));
  StableSortByKey(rows, XBits);
  std::size_t r = 0, c = split;
  while (r < rows.size() || c < ends.size()) {
    if (c == ends.size() || (r < rows.size() && !XYLess(ends[c], rows[r]))) {
      ordered(rows[r++]);
    } else {
      ordered(ends[c++]);
    }
  }
}

// One sort of the edge ends, by integer keys, numbers the junctions and tells every end its number.
// The noding lays the pieces of a line one after another, so an edge that starts where the one
// before it ends takes that end's junction without a place in the sort.  The ends are counted
// before they are gathered and the numbers are made only once the sort's own buffer is gone:
// the sort is the peak of the recognition's memory.
void NumberJunctions(CPlanarGraph& graph, unsigned threads) {
  const CPlanarEdges& edges = graph.edges;
  auto follows = [&](std::uint32_t e) { return e > 0 && edges[e].a == edges[e - 1].b; };
  std::size_t endCount = 0;
  for (std::uint32_t e = 0; e < edges.size(); ++e) endCount += follows(e) ? 1 : 2;
  std::vector<CEnd> ends;
  ends.reserve(endCount);
  for (std::uint32_t e = 0; e < edges.size(); ++e) {
    if (!follows(e)) ends.push_back(EndAt(edges[e].a, CPlanarGraph::FromA(e)));
    ends.push_back(EndAt(edges[e].b, CPlanarGraph::FromB(e)));
  }
  const std::size_t split = RowsLaidOut(ends);
  if (split == 0) {
    SortByPoint(
        ends, [](const CEnd& end) { return PointOf(end); }, threads);
  }
  graph.origins.assign(edges.size() * 2, 0);
  graph.points.reserve(ends.size());  // pages of the reserve that stay unused are never touched
  const auto number = [&](const CEnd& end) {
    const CDPoint at = PointOf(end);
    if (graph.points.empty() || graph.points.back() != at) graph.points.push_back(at);
    graph.origins[end.half] = static_cast<std::uint32_t>(graph.points.size() - 1);
  };
  if (split == 0) {
    for (const CEnd& end : ends) number(end);
  } else {
    MergeLaidOut(ends, split, number);
  }
  for (std::uint32_t e = 1; e < edges.size(); ++e) {
    if (follows(e))
      graph.origins[CPlanarGraph::FromA(e)] = graph.origins[CPlanarGraph::FromB(e - 1)];
  }
}

// The last half-edge around `junction` whose direction comes before a given one, which `before`
// tells; the last of all when none does.
template <class Before>
std::uint32_t LastBefore(const CPlanarGraph& graph, std::uint32_t junction, Before before) {
  const CCompressedRows::CRow row = graph.Around(junction);
  std::uint32_t chosen = *(row.end() - 1);
  for (std::uint32_t h : row) {
    if (!before(graph.To(h).x - graph.From(h).x, graph.To(h).y - graph.From(h).y)) break;
    chosen = h;
  }
  return chosen;
}

// Where every edge leaving a junction runs along an axis, as at nearly all, each half-plane holds
// one direction and the exact order is the half-planes', then the halves' ascending order, which
// the row has already.  False, the row untouched, where an edge does not.
bool OrderAlongAxes(const CPlanarGraph& graph, std::uint32_t* first, std::uint32_t* last) {
  constexpr std::size_t kMost = 8;
  const auto count = static_cast<std::size_t>(last - first);
  if (count > kMost) return false;
  std::uint32_t halves[kMost];
  int planes[kMost];
  int inPlane[4] = {0, 0, 0, 0};
  for (std::size_t k = 0; k < count; ++k) {
    const CDPoint& p = graph.From(first[k]);
    const CDPoint& q = graph.To(first[k]);
    const double dx = q.x - p.x, dy = q.y - p.y;
    if (!std::isfinite(dx) || !std::isfinite(dy) || (dx != 0.0 && dy != 0.0)) return false;
    halves[k] = first[k];
    planes[k] = HalfPlane({dx, dy, first[k]});  // unscaled: the same signs and zeros
    ++inPlane[planes[k]];
  }
  int start[4] = {0, inPlane[0], inPlane[0] + inPlane[1], inPlane[0] + inPlane[1] + inPlane[2]};
  for (std::size_t k = 0; k < count; ++k) first[start[planes[k]]++] = halves[k];
  return true;
}

}  // namespace

CPlanarGraph PlanarGraph(CPlanarEdges edges, unsigned threads) {
  CPlanarGraph graph;
  graph.edges = std::move(edges);
  NumberJunctions(graph, threads);
  return graph;
}

void OrderAround(CPlanarGraph& graph) {
  graph.around = GroupRows(graph.HalfCount(), graph.JunctionCount(),
                           [&](std::size_t h) { return graph.origins[h]; });
  std::vector<CLeaving> leaving;
  leaving.reserve(8);  // more than most junctions have
  for (std::uint32_t j = 0; j < graph.JunctionCount(); ++j) {
    const std::uint32_t begin = graph.around.begin[j], end = graph.around.begin[j + 1];
    if (end - begin < 2) continue;
    std::uint32_t* row = graph.around.items.data();
    if (OrderAlongAxes(graph, row + begin, row + end)) continue;
    leaving.clear();
    for (std::uint32_t k = begin; k < end; ++k) {
      const std::uint32_t h = graph.around.items[k];
      const CDPoint& p = graph.From(h);
      const CDPoint& q = graph.To(h);
      leaving.push_back(Leaving(q.x - p.x, q.y - p.y, h));
    }
    SortAround(leaving);
    for (std::uint32_t k = begin; k < end; ++k) graph.around.items[k] = leaving[k - begin].half;
  }
}

std::uint32_t CPlanarGraph::HalfTowardsDown(std::uint32_t junction) const {
  return LastBefore(*this, junction, [](double dx, double dy) { return dx < 0.0 && dy <= 0.0; });
}

std::uint32_t CPlanarGraph::HalfTowardsUp(std::uint32_t junction) const {
  return LastBefore(*this, junction, [](double dx, double dy) { return dy <= 0.0 || dx > 0.0; });
}

}  // namespace qx::faces
