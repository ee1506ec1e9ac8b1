#pragma once

#include <cstddef>
#include <vector>

#include "figures/segment.h"

namespace qx::oracle {

// One edge of the noded drawing between two of its vertices.
struct COracleEdge {
  std::size_t from = 0;
  std::size_t to = 0;
  int solidCoverage = 0;                    // solid segments as read that contain the edge
  std::vector<std::size_t> sources;         // indices of every segment as read that contains it
  std::vector<std::size_t> obliqueSources;  // those of them that are oblique
  std::size_t stretch = 0;    // the maximal collinear run of constant coverage it is in
  bool oddEffective = false;  // crossing it changes sides, after the duplicate rule
};

// The layer's segments noded by GEOS: every crossing and touching is a vertex, duplicates are
// one edge.
struct COracleDrawing {
  std::vector<CDPoint> vertices;
  std::vector<COracleEdge> edges;
  std::vector<std::vector<std::size_t>> incident;  // edges at each vertex
  std::size_t stretchCount = 0;
};

// The segments as the noding sees them: zero-length segments left out, and oblique segments
// split at every end of another segment that lies within 0.001 of their interior; `sources`
// gives the segment as read of each piece.
struct CPieces {
  CSegmentList lines;
  std::vector<std::size_t> sources;
};
CPieces PiecesOf(const CSegmentList& layerSegments);

COracleDrawing NodeDrawing(const CSegmentList& layerSegments);

// Both edges are pieces of one oblique segment as read: one line of the drawing, even where an
// end near it has split it off its exact line.
bool OnOneOblique(const COracleEdge& a, const COracleEdge& b);

}  // namespace qx::oracle
