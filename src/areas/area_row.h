#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "figures/host_units.h"
#include "figures/layer_key.h"

namespace qx {

constexpr std::int32_t kTriangleRow = 3;
constexpr std::int32_t kRectangleRow = 4;
constexpr std::int32_t kSubtotalRow = 5;
constexpr std::int32_t kGrandTotalRow = 6;  // the sum of the subtotals, under the last one

// Which way a side of an axis-parallel figure runs: its side-length text is set along it.  The
// values are the reader's direction codes.
enum class SideRun : std::int32_t {
  kNone = 0,
  kVerticalSide = -1,
  kHorizontalSide = 1,
  kObliqueSide = 100
};

// Where the side-length texts of a figure row stand, in host units.  An axis-parallel figure
// marks each side's midpoint with the way the side runs (a triangle's oblique side gets its run
// but no midpoint, since its length is not written along it).  A general triangle marks its
// base, which runs from its start to its end, and its height, from the apex, the corner opposite
// the base, to its foot on the base's line.  A turned rectangle marks the corners of its first
// side, from the first corner to the second, and of its second side, on to the third.
struct CSideMark {
  CHostPoint midpoint;
  SideRun run = SideRun::kNone;

  friend bool operator==(const CSideMark& a, const CSideMark& b) {
    return a.midpoint == b.midpoint && a.run == b.run;
  }
};
struct CAxisSideMarks {
  std::array<CSideMark, 4> sides{};  // by the figure's sides; a triangle's fourth is kNone
};
struct CBaseAndHeightMarks {
  CHostPoint baseStart;
  CHostPoint baseEnd;
  CHostPoint apex;
  CHostPoint foot;
};
struct CTurnedSideMarks {
  CHostPoint first;
  CHostPoint second;
  CHostPoint third;
};
// Nothing when side lengths are not shown, and for total rows.
using CSideMarks =
    std::variant<std::monostate, CAxisSideMarks, CBaseAndHeightMarks, CTurnedSideMarks>;

// One row of the area table: a triangle, a rectangle, a layer subtotal or the grand total.
// Numbers that a kind does not use stay 0.
// The side lengths' texts are printed where they are written, from the lengths and the factor's
// decimals: most tables show none, and a million rows would carry two texts each.
struct CAreaRow {
  std::string rawProductText;
  std::string productText;
  double centreX = 0.0;
  double centreY = 0.0;
  double lengthY = 0.0;
  double lengthX = 0.0;
  double rawProduct = 0.0;
  double product = 0.0;
  std::string formulaText;
  CSideMarks sideMarks;
  CLayerKey layerKey;  // where the figure, or the subtotal's figures, were drawn
  std::int32_t kind = 0;

  std::int32_t Kind() const { return kind; }
  bool IsTotal() const { return Kind() == kSubtotalRow || Kind() == kGrandTotalRow; }
};

// A division line the recognition drew between figures it made of one face, in host units.
struct CDivisionLine {
  CHostPoint from;
  CHostPoint to;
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
