#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "figures/segment.h"

namespace qx {

// kTriangle is a right triangle with a horizontal and a vertical leg and kRectangle an
// axis-parallel rectangle: their rows are measured along the axes.  The general triangle is
// measured by its base and height, the turned rectangle by its two sides.
enum class FigureShape { kTriangle, kRectangle, kGeneralTriangle, kTurnedRectangle };

inline bool IsTriangle(FigureShape shape) {
  return shape == FigureShape::kTriangle || shape == FigureShape::kGeneralTriangle;
}

// One figure as a recognition hands it to the tables.  Its sides are in chain order: each side
// ends where the one before it begins (sides[k].p2 == sides[k - 1].p1, and sides[0].p2 is the
// last side's p1), so the p2 ends are the corners.  Side k of the side-length texts is
// sides[k - 1].
struct CFigure {
  FigureShape shape = FigureShape::kRectangle;
  std::array<CSegment, 4> sides{};  // a triangle uses the first three

  std::size_t SideCount() const { return IsTriangle(shape) ? 3 : 4; }
};

// Why a layer cannot be computed; the error report says which.
enum class LayerProblem {
  kNone,
  kUnusedLines,       // solid lines that belong to no figure (chain recognition)
  kOpenOutline,       // a solid line with a free end
  kAmbiguousOutline,  // solid lines meet so that inside and outside cannot be told
  kBadFace,           // an inside face is neither a triangle nor a rectangle
  kTooManyPieces,     // the chain recognition would outgrow its memory or work bound
};

// What a recognition makes of one layer: its figures in the order of their rows, or the problem
// and the lines it concerns, as they were read, in the order the error report marks them.
struct CLayerRecognition {
  std::vector<CFigure> figures;
  LayerProblem problem = LayerProblem::kNone;
  CSegmentList markedLines;
  // The division lines the recognition drew to divide faces into figures, for the output.
  CSegmentList cuts;

  bool Ok() const { return problem == LayerProblem::kNone; }
};

}  // namespace qx
