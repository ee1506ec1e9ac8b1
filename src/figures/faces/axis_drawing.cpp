/*
 * Cuts axis-parallel stretches at their junctions and walks the resulting directed edges to
 * collect the faces on their left. The constructor gathers and sorts the points of all stretches
 * before linking any, because a junction is known by its index in that sorted list. Faces then
 * starts a walk at each edge no earlier walk has used, and gives up on the whole drawing if one
 * walk fails to close.
 */
#include "figures/faces/axis_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "figures/faces/plane_geometry.h"

namespace qx::faces {
namespace {

constexpr std::uint32_t kNone = 0xffffffffu;

// 0 east, 1 north, 2 west, 3 south: a left turn adds one.
std::uint32_t Heading(const CDPoint& a, const CDPoint& b) {
  if (b.x > a.x) return 0;
  if (b.y > a.y) return 1;
  if (b.x < a.x) return 2;
  return 3;
}

struct CHalf {
  std::uint32_t to = kNone;
  bool solid = false;
  bool used = false;
};

// The drawing as half-edges by junction and heading: at most one leaves a junction each way.
class CAxisDrawing {
 public:
  explicit CAxisDrawing(std::vector<CAxisStretch>& stretches) {
    for (CAxisStretch& s : stretches) {
      points_.push_back(s.a);
      points_.push_back(s.b);
      points_.insert(points_.end(), s.splits.begin(), s.splits.end());
    }
    std::sort(points_.begin(), points_.end(), PointLess);
    points_.erase(std::unique(points_.begin(), points_.end()), points_.end());
    // Junction n owns slots 4n to 4n + 3, so slot 9 is the edge leaving junction 2 northwards.
    halves_.resize(points_.size() * 4);
    for (CAxisStretch& s : stretches) AddStretch(s);
  }

  std::optional<std::vector<CPiece>> Faces() {
    std::vector<CPiece> pieces;
    for (std::uint32_t h = 0; h < halves_.size(); ++h) {
      if (halves_[h].to == kNone || halves_[h].used) continue;
      std::optional<CPiece> piece = Trace(h);
      if (!piece) return std::nullopt;
      pieces.push_back(std::move(*piece));
    }
    return pieces;
  }

 private:
  std::uint32_t Node(const CDPoint& p) const {
    return static_cast<std::uint32_t>(
        std::lower_bound(points_.begin(), points_.end(), p, PointLess) - points_.begin());
  }

  void Link(const CDPoint& a, const CDPoint& b, bool solid) {
    CHalf& half = halves_[Node(a) * 4 + Heading(a, b)];
    half.to = Node(b);
    half.solid = solid;
  }

  void AddStretch(CAxisStretch& s) {
    const CDPoint a = s.a, b = s.b;
    auto along = [&](const CDPoint& p, const CDPoint& q) {
      return std::fabs(p.x - a.x) + std::fabs(p.y - a.y) <
             std::fabs(q.x - a.x) + std::fabs(q.y - a.y);
    };
    // Distance from a orders the splits whichever way the stretch runs. The caller's vector is
    // changed: sorted, rid of duplicates and ended with b.
    std::sort(s.splits.begin(), s.splits.end(), along);
    s.splits.erase(std::unique(s.splits.begin(), s.splits.end()), s.splits.end());
    s.splits.push_back(b);
    CDPoint from = a;
    for (const CDPoint& to : s.splits) {
      // A split at either end would otherwise link a junction to itself.
      if (to == from) continue;
      Link(from, to, s.solid);
      // A side is linked from a to b only, so no walk follows it on its right. For other stretches
      // the way back is linked as not solid, so a solid one counts for the face on its left alone.
      if (!s.side) Link(to, from, false);
      from = to;
    }
  }

  // The face on the left of half-edge `start`, turning as far left as the drawing allows.
  std::optional<CPiece> Trace(std::uint32_t start) {
    CPiece piece;
    std::uint32_t h = start;
    std::size_t steps = 0;
    do {
      CHalf& half = halves_[h];
      half.used = true;
      const std::uint32_t node = h / 4, heading = h % 4, to = half.to;
      if (piece.corners.empty() || heading != lastHeading_) {
        piece.corners.push_back(points_[node]);
        piece.solid.push_back(half.solid);
      } else {
        piece.solid.back() = piece.solid.back() || half.solid;
      }
      lastHeading_ = heading;
      h = kNone;
      // Left, straight, right, back: arriving eastwards (0) tries headings 1, 0, 3, 2.
      for (std::uint32_t turn : {1u, 0u, 3u, 2u}) {
        const std::uint32_t next = to * 4 + (heading + turn) % 4;
        if (halves_[next].to != kNone) {
          h = next;
          break;
        }
      }
      // A walk can enter a loop that does not contain its start; taking more steps than there are
      // slots reveals that.
      if (h == kNone || ++steps > halves_.size()) return std::nullopt;
    } while (h != start);
    // The start may lie within the piece's last side.
    if (piece.corners.size() > 1 && Heading(piece.corners.back(), piece.corners.front()) ==
                                        Heading(piece.corners[0], piece.corners[1])) {
      // A walk begun at x = 1 on a bottom side from 0 to 2 has 1 as its first corner and 0 as its
      // last; dropping the first leaves one side, solid if either part was.
      const bool solid = piece.solid.front() || piece.solid.back();
      piece.corners.erase(piece.corners.begin());
      piece.solid.erase(piece.solid.begin());
      piece.solid.back() = solid;
    }
    return piece;
  }

  std::vector<CDPoint> points_;
  std::vector<CHalf> halves_;
  std::uint32_t lastHeading_ = kNone;
};

}  // namespace

std::optional<std::vector<CPiece>> AxisPieces(std::vector<CAxisStretch>& stretches) {
  return CAxisDrawing(stretches).Faces();
}

}  // namespace qx::faces
