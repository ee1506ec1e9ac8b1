/*
 * Turns a layer's segments into a graph of vertices and edges. Obliques are first split at ends of
 * other segments close to them, GEOS nodes the pieces, nearly equal points are merged into
 * vertices, and each distinct pair of vertices becomes one edge. Every edge is then traced back to
 * the segments it lies on, and only with those sources filled in does the drawing go on to the
 * joining of near points on obliques.
 */
#include "oracles/oracle_drawing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

#include "oracles/geos_handle.h"
#include "oracles/oracle_geometry.h"
#include "oracles/oracle_near_points.h"

namespace qx::oracle {
namespace {

// The test against this is strict: an end exactly this far from the oblique does not split it.
constexpr double kOnOblique = 0.001;

// Ends of other segments that lie on the oblique's interior, ordered along it from p2.
std::vector<std::pair<double, CDPoint>> EndsOnOblique(const CSegmentList& segments,
                                                      std::size_t oblique) {
  const CSegment& line = segments[oblique];
  std::vector<std::pair<double, CDPoint>> ends;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (i == oblique || segments[i].p1 == segments[i].p2) continue;
    for (const CDPoint& end : {segments[i].p1, segments[i].p2}) {
      if (end == line.p1 || end == line.p2) continue;
      const double t = ParameterAlong(end, line.p2, line.p1);
      // Ends level with or beyond either end of the line are no split points, however near they
      // are, so the pieces never run back on themselves.
      if (t <= 0.0 || t >= 1.0) continue;
      if (DistanceToSegment(end, line.p2, line.p1) < kOnOblique) ends.emplace_back(t, end);
    }
  }
  std::sort(ends.begin(), ends.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  return ends;
}

void AddPiece(CPieces& pieces, const CSegment& line, const CDPoint& from, const CDPoint& to,
              std::size_t source) {
  // Two segments ending at the same point of an oblique give the same split twice; the empty piece
  // between them is dropped here.
  if (from == to) return;
  // The piece keeps the kind and direction of the whole line, even where a split point slightly
  // off the line tilts it.
  CSegment piece = line;
  piece.p2 = from;
  piece.p1 = to;
  pieces.lines.push_back(piece);
  pieces.sources.push_back(source);
}

// Points closer than kSamePoint become the first of them; returns each point's vertex.
std::vector<std::size_t> SnapPoints(const std::vector<CDPoint>& points,
                                    std::vector<CDPoint>& vertices) {
  std::vector<std::size_t> order(points.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Going by rising x lets the search below look at a few recent vertices only: one left behind by
  // more than kSamePoint cannot match any later point either.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return points[a].x != points[b].x ? points[a].x < points[b].x : points[a].y < points[b].y;
  });
  std::vector<std::size_t> vertexOf(points.size());
  std::vector<std::size_t> recent;  // vertices whose x lies within kSamePoint of the current
  for (std::size_t i : order) {
    const CDPoint& p = points[i];
    recent.erase(std::remove_if(recent.begin(), recent.end(),
                                [&](std::size_t v) { return vertices[v].x < p.x - kSamePoint; }),
                 recent.end());
    // The distance is taken to the vertex, not to the last point merged into it, so merging does
    // not creep along a chain. For points on a level at 0, 0.6 and 1.2 times kSamePoint, the
    // second joins the first and the third starts a new vertex.
    auto same = std::find_if(recent.begin(), recent.end(), [&](std::size_t v) {
      return Length(Between(vertices[v], p)) <= kSamePoint;
    });
    if (same != recent.end()) {
      vertexOf[i] = *same;
      continue;
    }
    vertexOf[i] = vertices.size();
    recent.push_back(vertices.size());
    vertices.push_back(p);
  }
  return vertexOf;
}

// The noded lines as consecutive point pairs.
std::vector<CDPoint> NodedPoints(const CSegmentList& pieces) {
  // Declared before the geometries so that it is released after them; they need its handle to be
  // destroyed.
  CGeosHandle context;
  GEOSContextHandle_t h = context.Get();
  CGeometry all(h, MultiLine(h, pieces));
  CGeometry noded(h, GEOSNode_r(h, all.Get()));
  if (noded.Empty()) throw std::runtime_error("GEOS could not node the lines");
  std::vector<CDPoint> pairs;
  const int count = GEOSGetNumGeometries_r(h, noded.Get());
  for (int g = 0; g < count; ++g) {
    const std::vector<CDPoint> line = PointsOf(h, GEOSGetGeometryN_r(h, noded.Get(), g));
    // A line through A, B and C gives the pairs A B and B C, so an inner point is stored twice and
    // the list length stays even.
    for (std::size_t i = 1; i < line.size(); ++i) {
      pairs.push_back(line[i - 1]);
      pairs.push_back(line[i]);
    }
  }
  return pairs;
}

void AddCoverage(COracleDrawing& drawing, const CPieces& pieces, const CSegmentList& segments) {
  for (COracleEdge& edge : drawing.edges) {
    const CDPoint& a = drawing.vertices[edge.from];
    const CDPoint& b = drawing.vertices[edge.to];
    for (std::size_t p = 0; p < pieces.lines.size(); ++p) {
      // Compared with the pieces rather than the segments, because the noded edges follow the
      // pieces, which may leave an oblique's exact line.
      if (!LiesOn(a, b, pieces.lines[p])) continue;
      edge.sources.push_back(pieces.sources[p]);
    }
    std::sort(edge.sources.begin(), edge.sources.end());
    // A segment may match through more than one of its pieces but must count once in
    // solidCoverage.
    edge.sources.erase(std::unique(edge.sources.begin(), edge.sources.end()), edge.sources.end());
    for (std::size_t s : edge.sources) {
      edge.solidCoverage += segments[s].kind == kSolid ? 1 : 0;
      if (segments[s].direction == kOblique) edge.obliqueSources.push_back(s);
    }
  }
}

}  // namespace

// Rounding seldom lets an end lie exactly on an oblique, so noding alone would miss the touch. For
// an oblique from (0, 0) to (3, 1) and an end at (1, 0.3333), about 0.00003 off it, the pieces are
// (0, 0) to (1, 0.3333) and (1, 0.3333) to (3, 1).
CPieces PiecesOf(const CSegmentList& segments) {
  CPieces pieces;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const CSegment& line = segments[i];
    if (line.p1 == line.p2) continue;
    if (DirectionCode(line.p2, line.p1) != kOblique) {
      AddPiece(pieces, line, line.p2, line.p1, i);
      continue;
    }
    CDPoint from = line.p2;
    for (const auto& end : EndsOnOblique(segments, i)) {
      AddPiece(pieces, line, from, end.second, i);
      from = end.second;
    }
    AddPiece(pieces, line, from, line.p1, i);
  }
  return pieces;
}

bool OnOneOblique(const COracleEdge& a, const COracleEdge& b) {
  for (std::size_t s : a.obliqueSources) {
    if (std::find(b.obliqueSources.begin(), b.obliqueSources.end(), s) != b.obliqueSources.end()) {
      return true;
    }
  }
  return false;
}

COracleDrawing NodeDrawing(const CSegmentList& segments) {
  const CPieces pieces = PiecesOf(segments);
  COracleDrawing drawing;
  if (pieces.lines.empty()) return drawing;
  const std::vector<CDPoint> points = NodedPoints(pieces.lines);
  const std::vector<std::size_t> vertexOf = SnapPoints(points, drawing.vertices);
  std::vector<std::pair<std::size_t, std::size_t>> ends;
  for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
    const std::size_t a = vertexOf[i], b = vertexOf[i + 1];
    // The smaller index goes first so that the same edge met in both directions compares equal
    // below; a pair snapped to one vertex has no length left and is dropped.
    if (a != b) ends.emplace_back(std::min(a, b), std::max(a, b));
  }
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  drawing.incident.resize(drawing.vertices.size());
  for (const auto& [a, b] : ends) {
    // The edge is pushed further down, so the current size is already its index.
    drawing.incident[a].push_back(drawing.edges.size());
    drawing.incident[b].push_back(drawing.edges.size());
    COracleEdge edge;
    edge.from = a;
    edge.to = b;
    drawing.edges.push_back(edge);
  }
  AddCoverage(drawing, pieces, segments);
  return JoinNearPointsOnObliques(drawing, segments);
}

}  // namespace qx::oracle
