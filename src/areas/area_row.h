#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qx {

constexpr std::int32_t kTriangleRow = 3;
constexpr std::int32_t kRectangleRow = 4;
constexpr std::int32_t kSubtotalRow = 5;

// One row of the area table: a triangle, a rectangle or a layer subtotal.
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

  std::int32_t Kind() const { return codes[0]; }
};

// The run's area rows over all layers, and where the next layer subtotal starts summing.
struct CAreaRowList {
  std::vector<CAreaRow> rows;
  std::size_t subtotalStart = 0;
  // The widest integer parts of the figures' sides, which right-align the formula texts; set
  // with them.
  std::int32_t widestX = 0;
  std::int32_t widestY = 0;
};

}  // namespace qx
