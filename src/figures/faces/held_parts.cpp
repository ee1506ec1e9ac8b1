#include "figures/faces/held_parts.h"

#include <algorithm>
#include <numeric>

namespace qx::faces {
namespace {

struct CRange {
  double low = 0.0;
  double high = 0.0;
};

// Marks the parts whose range some other part's range holds strictly at both ends, visiting the
// parts in ascending order of their low ends: a part is held when a part of a lower low end
// reaches higher.
void MarkSpanned(const std::vector<CRange>& ranges, const std::vector<std::uint32_t>& byLow,
                 std::vector<char>& spanned) {
  bool reached = false;
  double highest = 0.0;  // of the parts of lower low ends than the current group's
  for (std::size_t first = 0; first < byLow.size();) {
    const double low = ranges[byLow[first]].low;
    std::size_t end = first;
    for (; end < byLow.size() && ranges[byLow[end]].low == low; ++end) {
      if (reached && highest > ranges[byLow[end]].high) spanned[byLow[end]] = 1;
    }
    for (; first < end; ++first) {
      const double high = ranges[byLow[first]].high;
      if (!reached || high > highest) highest = high;
      reached = true;
    }
  }
}

}  // namespace

std::vector<char> MayBeHeld(const std::vector<CDPoint>& junctions,
                            const std::vector<std::uint32_t>& partOf, std::size_t partCount) {
  // Junctions come in PointLess order, x first: the order in which parts are first met is the
  // order of their lowest x, with no sort.
  std::vector<CRange> xs(partCount), ys(partCount);
  std::vector<char> met(partCount, 0);
  std::vector<std::uint32_t> byLowX;
  byLowX.reserve(partCount);
  for (std::uint32_t j = 0; j < junctions.size(); ++j) {
    const std::uint32_t part = partOf[j];
    if (part >= partCount) continue;
    const CDPoint& p = junctions[j];
    if (!met[part]) {
      met[part] = 1;
      byLowX.push_back(part);
      xs[part] = {p.x, p.x};
      ys[part] = {p.y, p.y};
      continue;
    }
    xs[part].high = p.x;
    ys[part].low = std::min(ys[part].low, p.y);
    ys[part].high = std::max(ys[part].high, p.y);
  }
  std::vector<char> inX(partCount, 0);
  MarkSpanned(xs, byLowX, inX);
  std::vector<char> held(partCount, 0);
  // Separate pieces side by side, the usual case, end here without ordering anything by y.
  if (std::find(inX.begin(), inX.end(), 1) == inX.end()) return held;
  std::vector<std::uint32_t> byLowY(partCount);
  std::iota(byLowY.begin(), byLowY.end(), 0u);
  std::sort(byLowY.begin(), byLowY.end(), [&ys](std::uint32_t l, std::uint32_t r) {
    return ys[l].low < ys[r].low || (ys[l].low == ys[r].low && l < r);
  });
  MarkSpanned(ys, byLowY, held);
  for (std::size_t part = 0; part < partCount; ++part) held[part] = held[part] && inX[part];
  return held;
}

}  // namespace qx::faces
