/*
 * Finds the first stop of many rays in one sweep over rising v, with the stops whose span holds
 * the current v in a set ordered by u. For each ray FirstStops brings in the stops begun by then,
 * takes out those ended, and lets Ask look up the ray's neighbour in the set. Answers go under the
 * ray's own index, not in sweep order.
 */
#include "figures/faces/axis_rays.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <utility>

namespace qx::faces {
namespace {

using CActive = std::set<std::pair<double, std::uint32_t>>;

std::uint32_t Ask(const CActive& active, const CAxisRay& ray) {
  if (ray.forward) {
    // kNoStop sorts after real indices, so stops at the ray's own start are passed over.
    const auto at = active.upper_bound({ray.u, kNoStop});
    return at == active.end() ? kNoStop : at->second;
  }
  auto at = active.lower_bound({ray.u, 0});
  if (at == active.begin()) return kNoStop;
  const double u = std::prev(at)->first;
  // Of several stops at one u the first in the list: the first in the set at that u.
  return active.lower_bound({u, 0})->second;
}

}  // namespace

std::vector<std::uint32_t> FirstStops(const std::vector<CRayStop>& stops,
                                      const std::vector<CAxisRay>& rays) {
  auto sortedBy = [](std::size_t count, auto key) {
    std::vector<std::uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t l, std::uint32_t r) { return key(l) < key(r); });
    return order;
  };
  const auto entering = sortedBy(stops.size(), [&](std::uint32_t s) { return stops[s].v0; });
  const auto leaving = sortedBy(stops.size(), [&](std::uint32_t s) { return stops[s].v1; });
  const auto asking = sortedBy(rays.size(), [&](std::uint32_t r) { return rays[r].v; });
  std::vector<std::uint32_t> first(rays.size(), kNoStop);
  CActive active;
  std::size_t in = 0, out = 0;
  for (std::uint32_t r : asking) {
    const double v = rays[r].v;
    for (; in < entering.size() && stops[entering[in]].v0 <= v; ++in)
      active.insert({stops[entering[in]].u, entering[in]});
    // Strictly less, so a stop ending at v still counts; one that ended earlier also began earlier
    // and is already in the set.
    for (; out < leaving.size() && stops[leaving[out]].v1 < v; ++out)
      active.erase({stops[leaving[out]].u, leaving[out]});
    first[r] = Ask(active, rays[r]);
  }
  return first;
}

}  // namespace qx::faces
