/*
 * Counts the faces that a set of segments encloses by passing them through the GEOS C API. Each
 * segment becomes a two-point line, the lines are gathered into one multi-line, noded, and
 * polygonized, and the polygons in the result are counted. All geometries of a call belong to the
 * one context, so they are destroyed before it is released. For a square with both diagonals, six
 * segments give four faces.
 */
#include "geos_faces.h"

#include <geos_c.h>

#include <stdexcept>
#include <vector>

namespace qx::bench {
namespace {

// One GEOS context per call, released however the call ends.
class CGeosContext {
 public:
  CGeosContext() : handle_(GEOS_init_r()) {}
  ~CGeosContext() { GEOS_finish_r(handle_); }
  CGeosContext(const CGeosContext&) = delete;
  CGeosContext& operator=(const CGeosContext&) = delete;
  GEOSContextHandle_t Get() const { return handle_; }

 private:
  GEOSContextHandle_t handle_;
};

GEOSGeometry* Line(GEOSContextHandle_t h, const CSegment& segment) {
  GEOSCoordSequence* points = GEOSCoordSeq_create_r(h, 2, 2);
  GEOSCoordSeq_setXY_r(h, points, 0, segment.p2.x, segment.p2.y);
  GEOSCoordSeq_setXY_r(h, points, 1, segment.p1.x, segment.p1.y);
  return GEOSGeom_createLineString_r(h, points);
}

}  // namespace

std::size_t GeosFaceCount(const CSegmentList& segments) {
  CGeosContext context;
  GEOSContextHandle_t h = context.Get();
  std::vector<GEOSGeometry*> lines;
  lines.reserve(segments.size());
  for (const CSegment& segment : segments) {
    if (segment.p1 == segment.p2) continue;  // GEOS refuses lines of one point
    lines.push_back(Line(h, segment));
  }
  // The collection takes over the line geometries, so destroying it frees them too; the vector
  // keeps only its own array of pointers.
  GEOSGeometry* all = GEOSGeom_createCollection_r(h, GEOS_MULTILINESTRING, lines.data(),
                                                  static_cast<unsigned>(lines.size()));
  GEOSGeometry* noded = GEOSNode_r(h, all);
  GEOSGeom_destroy_r(h, all);
  if (noded == nullptr) throw std::runtime_error("GEOS could not node the lines");
  const GEOSGeometry* input[] = {noded};
  GEOSGeometry* faces = GEOSPolygonize_r(h, input, 1);
  GEOSGeom_destroy_r(h, noded);
  if (faces == nullptr) throw std::runtime_error("GEOS could not polygonize the lines");
  const int count = GEOSGetNumGeometries_r(h, faces);
  GEOSGeom_destroy_r(h, faces);
  // GEOS reports a failed count as -1, which would turn into a huge number as std::size_t.
  return count < 0 ? 0 : static_cast<std::size_t>(count);
}

}  // namespace qx::bench
