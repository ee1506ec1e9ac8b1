#include "oracles/face_oracle.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "oracles/oracle_drawing.h"
#include "oracles/oracle_faces.h"
#include "oracles/oracle_figures.h"
#include "oracles/oracle_parity.h"

namespace qx::oracle {
namespace {

// Marked segments as read, each once, in file order.
class CMarks {
 public:
  explicit CMarks(const CSegmentList& segments) : segments_(segments), marked_(segments.size()) {}
  // An edge under several overlapping segments marks them all; solidOnly passes over those of any
  // other kind.
  void Edge(const COracleEdge& edge, bool solidOnly) {
    for (std::size_t s : edge.sources) {
      if (!solidOnly || segments_[s].kind == kSolid) marked_[s] = true;
    }
  }
  CLayerRecognition Problem(LayerProblem problem) const {
    CLayerRecognition result;
    result.problem = problem;
    for (std::size_t i = 0; i < segments_.size(); ++i) {
      if (marked_[i]) result.markedLines.push_back(segments_[i]);
    }
    return result;
  }

 private:
  // Held by reference, so the list must outlive the marks; marked_ has one flag for each of its
  // segments.
  const CSegmentList& segments_;
  std::vector<bool> marked_;
};

std::optional<CLayerRecognition> OpenOutline(const COracleDrawing& d, const CSegmentList& read) {
  CMarks marks(read);
  bool open = false;
  for (std::size_t v = 0; v < d.vertices.size(); ++v) {
    std::vector<std::size_t> solid;
    for (std::size_t e : d.incident[v]) {
      if (d.edges[e].solidCoverage > 0) solid.push_back(e);
    }
    // Two solid segments drawn over each other are one edge with coverage 2, so their shared loose
    // end still counts as open.
    if (solid.size() != 1) continue;
    open = true;
    marks.Edge(d.edges[solid.front()], true);
  }
  if (!open) return std::nullopt;
  return marks.Problem(LayerProblem::kOpenOutline);
}

// Edges that a bounded face has on one side appear once in the rings of the faces, edges
// between two bounded faces twice, so an edge met fewer than twice borders the unbounded face.
std::vector<bool> BordersTheUnboundedFace(const COracleDrawing& d) {
  std::vector<int> sides(d.edges.size(), 0);
  for (const COracleFace& face : FacesOf(d)) {
    for (std::size_t e : face.ringEdges) ++sides[e];
  }
  std::vector<bool> borders(d.edges.size());
  for (std::size_t e = 0; e < d.edges.size(); ++e) borders[e] = sides[e] < 2;
  return borders;
}

std::optional<CLayerRecognition> AmbiguousOutline(COracleDrawing& d, const CSegmentList& read) {
  std::vector<std::size_t> odd = ApplyDuplicateRule(d);
  std::vector<std::size_t> outside =
      odd.empty() ? SolidEdgesOutside(d) : std::vector<std::size_t>{};
  // No outline is lost: solid edges with the outside on both sides that border the unbounded
  // face count once, and the drawing is counted again.
  if (!outside.empty()) {
    const std::vector<bool> borders = BordersTheUnboundedFace(d);
    bool recount = false;
    for (std::size_t e : outside) {
      if (!borders[e]) continue;
      d.edges[e].oddEffective = true;
      recount = true;
    }
    if (recount) {
      odd = OddJunctions(d);
      outside = odd.empty() ? SolidEdgesOutside(d) : std::vector<std::size_t>{};
    }
  }
  CMarks marks(read);
  for (std::size_t v : odd) {
    for (std::size_t e : d.incident[v]) marks.Edge(d.edges[e], true);
  }
  // Where junctions are odd, inside and outside are undefined: only the junctions are marked.
  for (std::size_t e : outside) marks.Edge(d.edges[e], true);
  if (odd.empty() && outside.empty()) return std::nullopt;
  return marks.Problem(LayerProblem::kAmbiguousOutline);
}

CLayerRecognition Classify(const COracleDrawing& d, const CSegmentList& read) {
  CMarks marks(read);
  bool bad = false;
  CLayerRecognition result;
  for (const COracleFace& face : FacesOf(d)) {
    if (!face.inside) continue;
    std::optional<CFigure> figure = FigureOf(d, face);
    if (figure) {
      result.figures.push_back(*figure);
      continue;
    }
    bad = true;
    // Unlike the outline checks, this marks division lines as well, as they bound the face too.
    for (std::size_t e : face.boundaryEdges) marks.Edge(d.edges[e], false);
  }
  // One bad face discards the figures already found: the problem result carries only marked lines.
  if (bad) return marks.Problem(LayerProblem::kBadFace);
  SortInReadingOrder(result.figures);
  return result;
}

}  // namespace

CLayerRecognition OracleRecognition(const CSegmentList& layerSegments) {
  COracleDrawing drawing = NodeDrawing(layerSegments);
  if (auto open = OpenOutline(drawing, layerSegments)) return *open;
  if (auto ambiguous = AmbiguousOutline(drawing, layerSegments)) return *ambiguous;
  return Classify(drawing, layerSegments);
}

namespace {

bool Near(const CDPoint& a, const CDPoint& b) {
  return std::fabs(a.x - b.x) <= 1e-9 && std::fabs(a.y - b.y) <= 1e-9;
}

}  // namespace

bool SameFigure(const CFigure& a, const CFigure& b) {
  if (a.shape != b.shape) return false;
  for (std::size_t k = 0; k < a.SideCount(); ++k) {
    if (!Near(a.corners[k], b.corners[k]) || a.solid[k] != b.solid[k] ||
        SideDirection(a, k) != SideDirection(b, k)) {
      return false;
    }
  }
  return true;
}

}  // namespace qx::oracle
