#include "figures/faces/oblique_line_keys.h"

#include <cmath>

#include "figures/faces/plane_geometry.h"

namespace qx::faces {
namespace {

constexpr double kHalfTurn = 3.14159265358979323846;
// Angle bins: a long line searches one or two, a short one many, most of them empty.
constexpr double kBin = 1e-4;

long long BinOf(double angle) { return static_cast<long long>(std::floor(angle / kBin)); }

}  // namespace

CObliqueLineKeys::CKey CObliqueLineKeys::KeyOf(const CPlanarEdge& edge) const {
  double dx = edge.b.x - edge.a.x, dy = edge.b.y - edge.a.y;
  double angle = std::atan2(dy, dx);
  // A direction and its opposite are one: nearly vertical lines leaning opposite ways meet at
  // the ends of the range, where the search wraps.
  if (angle >= kHalfTurn / 2) {
    angle -= kHalfTurn;
    dx = -dx;
    dy = -dy;
  }
  const double length = std::hypot(dx, dy);
  const double offset = (dx * (edge.a.y - origin_.y) - dy * (edge.a.x - origin_.x)) / length;
  return CKey{angle, offset};
}

void CObliqueLineKeys::Add(const CPlanarEdge& line, std::uint32_t id) {
  const CKey key = KeyOf(line);
  lines_.emplace(std::make_pair(BinOf(key.angle), key.offset), id);
}

void CObliqueLineKeys::Search(double angle0, double angle1, double offset0, double offset1,
                              std::vector<std::uint32_t>& found) const {
  const long long last = BinOf(angle1);
  for (long long bin = BinOf(angle0); bin <= last;) {
    auto it = lines_.lower_bound({bin, offset0});
    if (it == lines_.end()) return;
    if (it->first.first != bin) {
      bin = it->first.first;  // the next bin that holds any line
      continue;
    }
    for (; it != lines_.end() && it->first.first == bin && it->first.second <= offset1; ++it) {
      found.push_back(it->second);
    }
    ++bin;
  }
}

void CObliqueLineKeys::Near(const CPlanarEdge& edge, double length,
                            std::vector<std::uint32_t>& found) const {
  found.clear();
  const CKey key = KeyOf(edge);
  // Both ends within the reach of a line turn the edge from it by at most this angle, and move
  // its offset by at most the reach and that turn over the distance from the origin.
  const double turn = std::asin(std::fmin(1.0, 2.0 * kObliqueReach / length)) * 1.001 + 1e-12;
  const double far = std::hypot(edge.a.x - origin_.x, edge.a.y - origin_.y);
  const double shift = (kObliqueReach + turn * far) * 1.001 + 1e-9 * (1.0 + far);
  Search(key.angle - turn, key.angle + turn, key.offset - shift, key.offset + shift, found);
  // Across the wrap the offset changes sign.
  if (key.angle + turn >= kHalfTurn / 2) {
    Search(-kHalfTurn / 2, key.angle + turn - kHalfTurn, -key.offset - shift, -key.offset + shift,
           found);
  }
  if (key.angle - turn < -kHalfTurn / 2) {
    Search(key.angle - turn + kHalfTurn, kHalfTurn / 2, -key.offset - shift, -key.offset + shift,
           found);
  }
}

}  // namespace qx::faces
