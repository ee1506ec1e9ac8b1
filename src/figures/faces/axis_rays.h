#pragma once

#include <cstdint>
#include <vector>

namespace qx::faces {

// A horizontal or vertical stretch that stops rays running across it: it lies at `u` along the
// rays' axis and spans `v0` to `v1` (v0 <= v1, ends included) across it.
struct CRayStop {
  double u = 0.0;
  double v0 = 0.0;
  double v1 = 0.0;
};

// A ray from `u` at height `v`, towards greater u when `forward`.
struct CAxisRay {
  double u = 0.0;
  double v = 0.0;
  bool forward = true;
};

constexpr std::uint32_t kNoStop = 0xffffffffu;

// The first stop each ray meets beyond its start (a stop at the start itself does not count),
// or kNoStop; of stops at one u, the first in the list.  One sweep across the rays' axis.
std::vector<std::uint32_t> FirstStops(const std::vector<CRayStop>& stops,
                                      const std::vector<CAxisRay>& rays);

}  // namespace qx::faces
