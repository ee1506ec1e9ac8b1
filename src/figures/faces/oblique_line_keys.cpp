#include "figures/faces/oblique_line_keys.h"

#include <cmath>

#include "figures/faces/plane_geometry.h"

namespace qx::faces {
namespace {

constexpr double kHalfTurn = 3.14159265358979323846;

// Lines of scale s are at least 2^s reaches long and shorter than twice that.
int ScaleOf(double length) {
  return static_cast<int>(std::floor(std::log2(std::fmax(length / kObliqueReach, 1.0))));
}
double ShortestOf(int scale) { return kObliqueReach * std::ldexp(1.0, scale); }

// A line of the scale turns from an oblique lying along it by at most this much.
double TurnOf(int scale) {
  return std::asin(std::fmin(1.0, 2.0 * kObliqueReach / ShortestOf(scale)));
}

// An oblique that overlaps a line in x and lies along it starts within twice the line's length
// of the line's start in each direction; squares of twice that side, so that the squares within
// that distance of a point are four at most.
double ApartOf(int scale) { return 4.0 * ShortestOf(scale) * 1.001 + kObliqueReach; }
double SideOf(int scale) { return 2.0 * ApartOf(scale); }

long long Cell(double value, double side) {
  return static_cast<long long>(std::floor(value / side));
}

// The direction of an edge: its angle in (-pi/2, pi/2) and its unit vector.
struct CDirection {
  double angle;
  double ux;
  double uy;

  explicit CDirection(const CPlanarEdge& edge) {
    const double dx = edge.b.x - edge.a.x, dy = edge.b.y - edge.a.y;
    const double length = std::hypot(dx, dy);
    angle = std::atan2(dy, dx);
    ux = dx / length;
    uy = dy / length;
  }
  // The offset of the line through `p` from `origin`, across the direction.
  double Offset(const CDPoint& p, const CDPoint& origin) const {
    return ux * (p.y - origin.y) - uy * (p.x - origin.x);
  }
};

}  // namespace

void CObliqueLineKeys::Add(const CPlanarEdge& line, double length, std::uint32_t id) {
  const int scale = ScaleOf(length);
  const double side = SideOf(scale);
  const CSquare square{scale, Cell(line.a.x, side), Cell(line.a.y, side)};
  const CDirection direction(line);
  const CDPoint corner(static_cast<double>(square.row) * side,
                       static_cast<double>(square.column) * side);
  const auto bin = static_cast<long long>(std::floor(direction.angle / TurnOf(scale)));
  squares_[square].emplace(std::make_pair(bin, direction.Offset(line.a, corner)), id);
  scales_.insert(scale);
}

void CObliqueLineKeys::Near(const CPlanarEdge& edge, double length,
                            std::vector<std::uint32_t>& found) const {
  found.clear();
  const CDirection direction(edge);
  const double ownTurn = std::asin(std::fmin(1.0, 2.0 * kObliqueReach / length));
  for (auto it = scales_.lower_bound(ScaleOf(length)); it != scales_.end(); ++it) {
    const int scale = *it;
    const double side = SideOf(scale), apart = ApartOf(scale), binWidth = TurnOf(scale);
    const double turn = std::fmin(ownTurn, binWidth) * 1.001 + 1e-12;
    const long long lastColumn = Cell(edge.a.x + apart, side);
    const long long lastRow = Cell(edge.a.y + apart, side);
    for (long long c = Cell(edge.a.x - apart, side); c <= lastColumn; ++c) {
      for (long long r = Cell(edge.a.y - apart, side); r <= lastRow; ++r) {
        const auto square = squares_.find(CSquare{scale, c, r});
        if (square == squares_.end()) continue;
        const CDPoint corner(static_cast<double>(r) * side, static_cast<double>(c) * side);
        const double offset = direction.Offset(edge.a, corner);
        const double far = std::hypot(edge.a.x - corner.x, edge.a.y - corner.y);
        const double shift = (kObliqueReach + turn * far) * 1.001 + 1e-9 * (1.0 + far);
        // Across the wrap of the angle the direction, and so the offset, changes sign.
        const double spans[3][3] = {
            {direction.angle - turn, direction.angle + turn, offset},
            {direction.angle - turn + kHalfTurn, direction.angle + turn + kHalfTurn, -offset},
            {direction.angle - turn - kHalfTurn, direction.angle + turn - kHalfTurn, -offset}};
        for (const auto& span : spans) {
          const double low = std::fmax(span[0], -kHalfTurn / 2);
          const double high = std::fmin(span[1], kHalfTurn / 2);
          if (low > high) continue;
          const auto last = static_cast<long long>(std::floor(high / binWidth));
          for (auto bin = static_cast<long long>(std::floor(low / binWidth)); bin <= last; ++bin) {
            const CLines& lines = square->second;
            for (auto at = lines.lower_bound({bin, span[2] - shift});
                 at != lines.end() && at->first.first == bin && at->first.second <= span[2] + shift;
                 ++at) {
              found.push_back(at->second);
            }
          }
        }
      }
    }
  }
}

}  // namespace qx::faces
