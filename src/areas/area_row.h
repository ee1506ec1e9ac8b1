#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "figures/layer_key.h"

namespace qx {

constexpr std::int32_t kTriangleRow = 3;
constexpr std::int32_t kRectangleRow = 4;
constexpr std::int32_t kSubtotalRow = 5;
constexpr std::int32_t kGrandTotalRow = 6;  // the sum of the subtotals, under the last one

// How a figure row's marks place its side-length texts (codes[kSideMarksCode]).  The marks of
// an axis-parallel figure are its sides' midpoints, with the sides' direction codes in codes[1]
// to codes[4].  A general triangle and a turned rectangle carry points instead, in host units;
// the elements of codes they leave alone stay 0.
constexpr std::size_t kSideMarksCode = 5;
constexpr std::int32_t kMarksBySide = 0;
constexpr std::int32_t kMarksOfBaseAndHeight = 1;
constexpr std::int32_t kMarksOfTurnedSides = 2;

// The points of kMarksOfBaseAndHeight: the base runs from its start to its end, and the height
// from the apex, the corner opposite the base, to its foot on the base's line.
constexpr std::size_t kBaseStartMark = 1;
constexpr std::size_t kBaseEndMark = 2;
constexpr std::size_t kApexMark = 3;
constexpr std::size_t kFootMark = 4;

// The points of kMarksOfTurnedSides: the first side runs from the first corner to the second,
// the second side on to the third.
constexpr std::size_t kFirstCornerMark = 1;
constexpr std::size_t kSecondCornerMark = 2;
constexpr std::size_t kThirdCornerMark = 3;

// One row of the area table: a triangle, a rectangle, a layer subtotal or the grand total.
// Numbers that a kind does not use stay 0.
struct CAreaRow {
  std::string lengthYText;
  std::string lengthXText;
  std::array<double, 10> markY{};
  std::array<double, 10> markX{};
  std::array<std::int32_t, 10> codes{};  // codes[0] is the row kind
  std::string rawProductText;
  std::string productText;
  double centreX = 0.0;
  double centreY = 0.0;
  double lengthY = 0.0;
  double lengthX = 0.0;
  double rawProduct = 0.0;
  double product = 0.0;
  std::string formulaText;
  CLayerKey layerKey;  // where the figure, or the subtotal's figures, were drawn

  std::int32_t Kind() const { return codes[0]; }
  bool IsTotal() const { return Kind() == kSubtotalRow || Kind() == kGrandTotalRow; }
};

// A division line the recognition drew between figures it made of one face, in host units.
struct CDivisionLine {
  double x1 = 0.0;
  double y1 = 0.0;
  double x2 = 0.0;
  double y2 = 0.0;
  CLayerKey layerKey;  // where the divided face was drawn
};

// The run's area rows over all layers, and where the next layer subtotal starts summing.
struct CAreaRowList {
  std::vector<CAreaRow> rows;
  std::vector<CDivisionLine> divisionLines;  // of every layer, drawn with the figures
  std::size_t subtotalStart = 0;
  // The widest integer parts of the figures' sides, which right-align the formula texts; set
  // with them.
  std::int32_t widestX = 0;
  std::int32_t widestY = 0;
};

}  // namespace qx
