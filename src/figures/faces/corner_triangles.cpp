/*
 * Splits a face into a right triangle on each oblique side and a rest with only horizontal and
 * vertical sides, or returns nothing when that fails. TakeOffCornerTriangles goes round the
 * corners, finds each triangle's right angle inside the face, lets Fits check its room, and
 * records the triangle and the cuts along its legs. The outline of the rest grows in the same
 * pass, with the right angle put between the ends of the oblique side. It is then straightened,
 * tested for touching itself and checked by area before the result is given.
 */
#include "figures/faces/corner_triangles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "figures/faces/segment_touch.h"

namespace qx::faces {
namespace {

std::size_t Next(std::size_t i, std::size_t n) { return i + 1 == n ? 0 : i + 1; }
std::size_t Prev(std::size_t i, std::size_t n) { return i == 0 ? n - 1 : i - 1; }

// The counter-clockwise triangle p, q, c.
bool InsideOrOn(const CDPoint& p, const CDPoint& q, const CDPoint& c, const CDPoint& r) {
  return Cross(p, q, r) >= 0.0 && Cross(q, c, r) >= 0.0 && Cross(c, p, r) >= 0.0;
}

bool StrictlyInside(const CDPoint& p, const CDPoint& q, const CDPoint& c, const CDPoint& r) {
  return Cross(p, q, r) > 0.0 && Cross(q, c, r) > 0.0 && Cross(c, p, r) > 0.0;
}

// A cut corner's right angle: the one of the two axis corners on the face's inside.
CDPoint RightAngleOf(const CDPoint& p, const CDPoint& q) {
  // The face lies on the left of p to q, so a positive cross product marks the inner corner. For p
  // (4, 3) and q (3, 4) in x, y that is (3, 3), not (4, 4).
  const CDPoint c(p.y, q.x);
  return Cross(p, q, c) > 0.0 ? c : CDPoint(q.y, p.x);
}

bool Fits(const CPiece& face, std::size_t side, const CDPoint& c) {
  const std::size_t n = face.corners.size();
  const CDPoint &p = face.corners[side], &q = face.corners[Next(side, n)];
  for (std::size_t s = 0; s < n; ++s) {
    if (s == side) continue;
    const CDPoint &a = face.corners[s], &b = face.corners[Next(s, n)];
    // The sides next to the oblique one share a corner with the triangle and may run along a leg,
    // so a touch there proves nothing; just their far corner is tested, and it may lie on the
    // triangle's edge.
    if (s == Prev(side, n)) {
      if (StrictlyInside(p, q, c, a)) return false;
    } else if (s == Next(side, n)) {
      if (StrictlyInside(p, q, c, b)) return false;
    } else if (InsideOrOn(p, q, c, a) || SegmentsTouch(a, b, p, c) || SegmentsTouch(a, b, c, q)) {
      return false;
    }
  }
  return true;
}

double Along(const CDPoint& from, const CDPoint& to, const CDPoint& p) {
  return from.x == to.x ? (p.y - from.y) * (to.y > from.y ? 1 : -1)
                        : (p.x - from.x) * (to.x > from.x ? 1 : -1);
}

// Whether the axis stretch a-b runs, for some length, along side s-t.
bool Overlaps(const CDPoint& a, const CDPoint& b, const CDPoint& s, const CDPoint& t) {
  if (IsOblique(s, t) || IsOblique(a, b)) return false;
  if (a.x == b.x) {
    if (s.x != t.x || s.x != a.x) return false;
    // Strictly less, so stretches that share a single point do not overlap.
    return std::max(std::min(a.y, b.y), std::min(s.y, t.y)) <
           std::min(std::max(a.y, b.y), std::max(s.y, t.y));
  }
  if (s.y != t.y || s.y != a.y) return false;
  return std::max(std::min(a.x, b.x), std::min(s.x, t.x)) <
         std::min(std::max(a.x, b.x), std::max(s.x, t.x));
}

bool SolidAlong(const CPiece& face, const CDPoint& a, const CDPoint& b) {
  const std::size_t n = face.corners.size();
  for (std::size_t s = 0; s < n; ++s) {
    // Any shared length with a solid side is enough to make the whole stretch solid.
    if (face.solid[s] && Overlaps(a, b, face.corners[s], face.corners[Next(s, n)])) return true;
  }
  return false;
}

// The part of the leg from `corner` (a corner of the face) to c that the face's side from
// `corner` to `other` does not cover.
void AddLegCut(const CDPoint& corner, const CDPoint& c, const CDPoint& other,
               std::vector<CDivisionCut>& cuts) {
  CDPoint from = corner;
  if (!IsOblique(corner, other) && Overlaps(corner, c, corner, other)) {
    // Where the side covers the whole leg no cut is needed, and where it covers a part the cut
    // starts at its end. For a leg from (0, 0) to (4, 0), a side to (3, 0) leaves the cut (3, 0)
    // to (4, 0), and a side to (5, 0) leaves none.
    if (Along(corner, c, other) >= Along(corner, c, c)) return;
    from = other;
  }
  cuts.push_back({from, c});
}

// Drops corners where the outline runs straight on or turns back on itself.
void DropStraightCorners(std::vector<CDPoint>& v) {
  // Dropping a corner changes the angles at its neighbours, so passes repeat until one drops
  // nothing.
  bool dropped = true;
  while (dropped && v.size() >= 3) {
    dropped = false;
    for (std::size_t i = 0; i < v.size() && v.size() >= 3; ++i) {
      const std::size_t n = v.size();
      if (v[i] == v[Next(i, n)] || Cross(v[Prev(i, n)], v[i], v[Next(i, n)]) == 0.0) {
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
        dropped = true;
      }
    }
  }
}

// Positive for a counter-clockwise outline.
double TwiceArea(const std::vector<CDPoint>& v) {
  double sum = 0.0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const CDPoint &p = v[i], &q = v[Next(i, v.size())];
    sum += p.x * q.y - q.x * p.y;
  }
  return sum;
}

bool SimpleRectilinear(const std::vector<CDPoint>& v) {
  const std::size_t n = v.size();
  if (n < 4) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (IsOblique(v[i], v[Next(i, n)])) return false;
    for (std::size_t j = i + 2; j < n; ++j) {
      // The first and the last side meet at the starting corner, as neighbours do.
      if (i == 0 && j == n - 1) continue;
      if (SegmentsTouch(v[i], v[Next(i, n)], v[j], v[Next(j, n)])) return false;
    }
  }
  return true;
}

}  // namespace

std::optional<CCornersOff> TakeOffCornerTriangles(const CPiece& face) {
  const std::size_t n = face.corners.size();
  const std::vector<CDPoint>& v = face.corners;
  CCornersOff off;
  std::vector<CDPoint> rest;
  double trianglesArea = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    rest.push_back(v[i]);
    const CDPoint &p = v[i], &q = v[Next(i, n)];
    if (!IsOblique(p, q)) continue;
    const CDPoint &before = v[Prev(i, n)], &after = v[Next(Next(i, n), n)];
    // Two oblique sides in a row are refused, so both neighbours of a triangle's oblique side are
    // axis stretches.
    if (IsOblique(before, p) || IsOblique(q, after)) return std::nullopt;
    const CDPoint c = RightAngleOf(p, q);
    if (!Fits(face, i, c)) return std::nullopt;
    rest.push_back(c);
    // The flags follow the sides in order: p to q, q to c, c to p.
    CPiece triangle{{p, q, c}, {face.solid[i], SolidAlong(face, q, c), SolidAlong(face, c, p)}};
    off.triangles.push_back(std::move(triangle));
    AddLegCut(p, c, before, off.cuts);
    AddLegCut(q, c, after, off.cuts);
    // Twice the triangle's area, the same measure as TwiceArea.
    trianglesArea += Cross(p, q, c);
  }
  if (off.triangles.empty()) return std::nullopt;
  // A right angle lying on a neighbouring side makes the outline double back there; that must go
  // first, or the test for touching sides would refuse the rest.
  DropStraightCorners(rest);
  if (!SimpleRectilinear(rest)) return std::nullopt;
  // Triangles that overlap one another leave a rest whose area does not add up.
  const double whole = TwiceArea(v), left = TwiceArea(rest);
  // A square of side 4 with the corner cut from (4, 3) to (3, 4) gives 31 for the whole, 30 for
  // the rest and 1 for the triangle, which adds up. The tolerance scales with the face's area.
  if (!(left > 0.0) || std::fabs(left + trianglesArea - whole) > 1e-9 * std::fabs(whole))
    return std::nullopt;
  off.rest.corners = std::move(rest);
  for (std::size_t k = 0; k < off.rest.corners.size(); ++k) {
    const CDPoint& a = off.rest.corners[k];
    const CDPoint& b = off.rest.corners[Next(k, off.rest.corners.size())];
    off.rest.solid.push_back(SolidAlong(face, a, b));
  }
  return off;
}

}  // namespace qx::faces
