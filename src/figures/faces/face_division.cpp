/*
 * Divides a face by trying methods in a fixed order, after turning its corner list to a start that
 * depends on its geometry alone. Faces without oblique sides go straight to the rectangle
 * partition. For others, cut corners come off first and the rest is split into rectangles; if
 * either step gives nothing, the whole face is triangulated instead.
 */
#include "figures/faces/face_division.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "figures/faces/angle_triangulation.h"
#include "figures/faces/corner_triangles.h"
#include "figures/faces/plane_geometry.h"
#include "figures/faces/rectilinear_partition.h"

namespace qx::faces {
namespace {

// Both lists turn by the same shift, since solid[k] belongs to the side leaving corners[k].
// Corners (0,0), (4,0), (4,3), (0,3) give top = 3 and then begin at (0,3).
void StartAtTopLeft(CPiece& face) {
  std::size_t top = 0;
  for (std::size_t k = 1; k < face.corners.size(); ++k) {
    const CDPoint &p = face.corners[k], &best = face.corners[top];
    if (p.y > best.y || (p.y == best.y && p.x < best.x)) top = k;
  }
  const auto shift = static_cast<std::ptrdiff_t>(top);
  std::rotate(face.corners.begin(), face.corners.begin() + shift, face.corners.end());
  std::rotate(face.solid.begin(), face.solid.begin() + shift, face.solid.end());
}

bool AllAxisParallel(const CPiece& face) {
  for (std::size_t k = 0; k < face.corners.size(); ++k) {
    if (IsOblique(face.corners[k], face.corners[(k + 1) % face.corners.size()])) return false;
  }
  return true;
}

std::optional<CDivision> CornersThenRectangles(const CPiece& face) {
  std::optional<CCornersOff> off = TakeOffCornerTriangles(face);
  if (!off) return std::nullopt;
  std::optional<CDivision> division = DivideIntoRectangles(off->rest);
  // The triangles already taken off are dropped as well, so the caller can start afresh from the
  // uncut face.
  if (!division) return std::nullopt;
  for (CPiece& triangle : off->triangles) division->pieces.push_back(std::move(triangle));
  division->cuts.insert(division->cuts.end(), off->cuts.begin(), off->cuts.end());
  return division;
}

std::optional<CDivision> Triangulated(const CPiece& face) {
  const std::optional<std::vector<CTriangleCorners>> triangles = TriangulateForAngles(face.corners);
  if (!triangles) return std::nullopt;
  const std::size_t n = face.corners.size();
  CDivision division;
  for (const CTriangleCorners& t : *triangles) {
    CPiece piece;
    for (std::size_t k = 0; k < 3; ++k) {
      const std::uint32_t from = t[k], to = t[(k + 1) % 3];
      piece.corners.push_back(face.corners[from]);
      // A side runs from a corner to its successor, wrapping at the end: with n = 5, 4 to 0 is a
      // side, while 2 to 0 is a diagonal and never solid.
      const bool side = (from + 1) % n == to;
      piece.solid.push_back(side && face.solid[from]);
      // Each diagonal bounds two triangles; it is drawn once, from its lower corner.
      if (!side && from < to) division.cuts.push_back({face.corners[from], face.corners[to]});
    }
    division.pieces.push_back(std::move(piece));
  }
  return division;
}

}  // namespace

std::optional<CDivision> DivideFace(CPiece face) {
  StartAtTopLeft(face);
  // There is no fallback here: when the rectangle partition gives nothing, neither does this.
  if (AllAxisParallel(face)) return DivideIntoRectangles(face);
  std::optional<CDivision> division = CornersThenRectangles(face);
  if (division) return division;
  return Triangulated(face);
}

}  // namespace qx::faces
