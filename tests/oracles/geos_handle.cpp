/*
 * Carries segments into GEOS and points back out, within the context the caller passes in. GEOS
 * takes x first while CDPoint is built with y first, so the order changes on the way back.
 */
#include "oracles/geos_handle.h"

namespace qx::oracle {

GEOSGeometry* MultiLine(GEOSContextHandle_t handle, const CSegmentList& lines) {
  std::vector<GEOSGeometry*> parts;
  parts.reserve(lines.size());
  for (const CSegment& line : lines) {
    if (line.p1 == line.p2) continue;
    GEOSCoordSequence* points = GEOSCoordSeq_create_r(handle, 2, 2);
    GEOSCoordSeq_setXY_r(handle, points, 0, line.p2.x, line.p2.y);
    GEOSCoordSeq_setXY_r(handle, points, 1, line.p1.x, line.p1.y);
    parts.push_back(GEOSGeom_createLineString_r(handle, points));
  }
  // The collection takes over the parts, as each line took over its points, so nothing is freed
  // here.
  return GEOSGeom_createCollection_r(handle, GEOS_MULTILINESTRING, parts.data(),
                                     static_cast<unsigned>(parts.size()));
}

std::vector<CDPoint> PointsOf(GEOSContextHandle_t handle, const GEOSGeometry* line) {
  // Borrowed from the line, so it is not destroyed here.
  const GEOSCoordSequence* sequence = GEOSGeom_getCoordSeq_r(handle, line);
  unsigned size = 0;
  GEOSCoordSeq_getSize_r(handle, sequence, &size);
  std::vector<CDPoint> points;
  points.reserve(size);
  for (unsigned i = 0; i < size; ++i) {
    double x = 0.0, y = 0.0;
    GEOSCoordSeq_getXY_r(handle, sequence, i, &x, &y);
    points.emplace_back(y, x);
  }
  return points;
}

}  // namespace qx::oracle
