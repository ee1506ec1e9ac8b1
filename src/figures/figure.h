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

// One figure as a recognition hands it to the tables, in reader units: its corners, and per
// side whether it is solid (drawn) or a division line.  Side k runs from corner k to the next
// corner, and is side k + 1 of the side-length texts.  The faces recognition gives the corners
// clockwise from the top-left corner; the chain recognition, whose results never change, gives
// them in the order its chain search closed the figure, which may start anywhere and turn
// either way.
struct CFigure {
  FigureShape shape = FigureShape::kRectangle;
  std::array<CDPoint, 4> corners{};  // a triangle uses the first three
  std::array<bool, 4> solid{};

  std::size_t SideCount() const { return IsTriangle(shape) ? 3 : 4; }
  const CDPoint& SideStart(std::size_t k) const { return corners[k]; }
  const CDPoint& SideEnd(std::size_t k) const { return corners[(k + 1) % SideCount()]; }
};

// The way side k runs, as the reader codes a line: kVertical when its ends share x, else
// kHorizontal when they share y, else kOblique.
inline double SideDirection(const CFigure& figure, std::size_t k) {
  const CDPoint& a = figure.SideStart(k);
  const CDPoint& b = figure.SideEnd(k);
  if (a.x == b.x) return kVertical;
  if (a.y == b.y) return kHorizontal;
  return kOblique;
}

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
