/*
 * Finds the bounded faces of a noded drawing with GEOS and expresses them in the drawing's own
 * vertex and edge indexes. FacesOf polygonizes the edges, FaceOf translates each polygon through
 * one shared CLookup, and AddCutEdges then adds the edges that have one face on both sides.
 * Whether a face is inside comes from the parity rule, which reads oddEffective, so those flags
 * must be set on the drawing before FacesOf runs. A GEOS point or edge that the drawing lacks
 * throws.
 */
#include "oracles/oracle_faces.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "oracles/geos_handle.h"
#include "oracles/oracle_parity.h"

namespace qx::oracle {
namespace {

using CPointKey = std::pair<double, double>;

// Keys are exact coordinates without tolerance, so a lookup succeeds only while GEOS hands back
// the very doubles it was given.
class CLookup {
 public:
  explicit CLookup(const COracleDrawing& drawing) {
    for (std::size_t v = 0; v < drawing.vertices.size(); ++v) {
      vertexAt_[Key(drawing.vertices[v])] = v;
    }
    for (std::size_t e = 0; e < drawing.edges.size(); ++e) {
      // Stored both ways because GEOS may walk an edge in either direction: an edge from 3 to 7 is
      // found as {3, 7} and as {7, 3}.
      edgeOf_[{drawing.edges[e].from, drawing.edges[e].to}] = e;
      edgeOf_[{drawing.edges[e].to, drawing.edges[e].from}] = e;
    }
  }
  std::size_t Vertex(const CDPoint& p) const {
    auto found = vertexAt_.find(Key(p));
    if (found == vertexAt_.end()) throw std::runtime_error("GEOS made a point of its own");
    return found->second;
  }
  std::size_t Edge(std::size_t a, std::size_t b) const {
    auto found = edgeOf_.find({a, b});
    if (found == edgeOf_.end()) throw std::runtime_error("GEOS made an edge of its own");
    return found->second;
  }

 private:
  static CPointKey Key(const CDPoint& p) { return {p.x, p.y}; }
  std::map<CPointKey, std::size_t> vertexAt_;
  std::map<std::pair<std::size_t, std::size_t>, std::size_t> edgeOf_;
};

// The ring's vertices without the closing repeat; its edges go to `edges`.
std::vector<std::size_t> RingOf(GEOSContextHandle_t h, const GEOSGeometry* ring,
                                const CLookup& lookup, std::vector<std::size_t>& edges) {
  const std::vector<CDPoint> points = PointsOf(h, ring);
  std::vector<std::size_t> vertices;
  // Comparing i + 1 with the size, not i with size - 1, keeps an empty list from wrapping the
  // unsigned size around.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) vertices.push_back(lookup.Vertex(points[i]));
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    edges.push_back(lookup.Edge(vertices[i], vertices[(i + 1) % vertices.size()]));
  }
  return vertices;
}

CDPoint PointOnSurface(GEOSContextHandle_t h, const GEOSGeometry* polygon) {
  CGeometry point(h, GEOSPointOnSurface_r(h, polygon));
  if (point.Empty()) throw std::runtime_error("GEOS found no point on a face");
  double x = 0.0, y = 0.0;
  GEOSGeomGetX_r(h, point.Get(), &x);
  GEOSGeomGetY_r(h, point.Get(), &y);
  // CDPoint takes y before x.
  return CDPoint(y, x);
}

COracleFace FaceOf(GEOSContextHandle_t h, const GEOSGeometry* polygon, const CLookup& lookup,
                   const COracleDrawing& drawing) {
  COracleFace face;
  face.ring = RingOf(h, GEOSGetExteriorRing_r(h, polygon), lookup, face.boundaryEdges);
  const int holes = GEOSGetNumInteriorRings_r(h, polygon);
  // GEOS reports a failed count as -1, which a bare cast would turn into a huge size.
  face.holes = holes > 0 ? static_cast<std::size_t>(holes) : 0;
  for (int i = 0; i < holes; ++i) {
    RingOf(h, GEOSGetInteriorRingN_r(h, polygon, i), lookup, face.boundaryEdges);
  }
  // Copied before AddCutEdges appends to boundaryEdges, so ringEdges holds no edge that has the
  // face on both sides.
  face.ringEdges = face.boundaryEdges;
  face.inside = Inside(drawing, PointOnSurface(h, polygon));
  return face;
}

CSegmentList EdgeLines(const COracleDrawing& drawing) {
  CSegmentList lines;
  for (const COracleEdge& edge : drawing.edges) {
    CSegment line;
    line.p2 = drawing.vertices[edge.from];
    line.p1 = drawing.vertices[edge.to];
    lines.push_back(line);
  }
  return lines;
}

// A cut edge has one face on both sides, so it is part of that face's boundary: the face whose
// interior holds the edge's middle.
void AddCutEdges(GEOSContextHandle_t h, const GEOSGeometry* polygons, const GEOSGeometry* cuts,
                 const CLookup& lookup, const COracleDrawing& drawing,
                 std::vector<COracleFace>& faces) {
  for (int c = 0; c < GEOSGetNumGeometries_r(h, cuts); ++c) {
    const std::vector<CDPoint> line = PointsOf(h, GEOSGetGeometryN_r(h, cuts, c));
    for (std::size_t i = 1; i < line.size(); ++i) {
      const std::size_t edge = lookup.Edge(lookup.Vertex(line[i - 1]), lookup.Vertex(line[i]));
      const CDPoint& a = drawing.vertices[drawing.edges[edge].from];
      const CDPoint& b = drawing.vertices[drawing.edges[edge].to];
      // The ends of a cut edge can lie on a face's boundary, which GEOSContains does not count as
      // contained, so the middle decides.
      CGeometry middle(h, GEOSGeom_createPointFromXY_r(h, (a.x + b.x) / 2, (a.y + b.y) / 2));
      for (std::size_t f = 0; f < faces.size(); ++f) {
        // faces[f] was built from polygon f, so both lists must keep the same order.
        const GEOSGeometry* polygon = GEOSGetGeometryN_r(h, polygons, static_cast<int>(f));
        // GEOS predicates return 2 on an exception, which would pass as true without the
        // comparison with 1.
        if (GEOSContains_r(h, polygon, middle.Get()) == 1) faces[f].boundaryEdges.push_back(edge);
      }
    }
  }
}

}  // namespace

std::vector<COracleFace> FacesOf(const COracleDrawing& drawing) {
  std::vector<COracleFace> faces;
  if (drawing.edges.empty()) return faces;
  // Declared before the geometries so that it is destroyed after them, as they use its handle.
  CGeosHandle context;
  GEOSContextHandle_t h = context.Get();
  CGeometry lines(h, MultiLine(h, EdgeLines(drawing)));
  GEOSGeometry* cuts = nullptr;
  GEOSGeometry* dangles = nullptr;
  GEOSGeometry* invalid = nullptr;
  CGeometry polygons(h, GEOSPolygonize_full_r(h, lines.Get(), &cuts, &dangles, &invalid));
  const CGeometry cutLines(h, cuts), dangleLines(h, dangles), invalidRings(h, invalid);
  if (polygons.Empty()) throw std::runtime_error("GEOS could not polygonize the lines");
  const CLookup lookup(drawing);
  const int count = GEOSGetNumGeometries_r(h, polygons.Get());
  for (int i = 0; i < count; ++i) {
    faces.push_back(FaceOf(h, GEOSGetGeometryN_r(h, polygons.Get(), i), lookup, drawing));
  }
  if (!cutLines.Empty()) AddCutEdges(h, polygons.Get(), cutLines.Get(), lookup, drawing, faces);
  return faces;
}

}  // namespace qx::oracle
