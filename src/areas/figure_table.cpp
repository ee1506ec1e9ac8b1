#include "areas/figure_table.h"

#include <algorithm>
#include <cmath>

#include "numbers/rounding.h"

namespace qx {

// A square root of a sum, not std::hypot: the square root is correctly rounded on every
// platform, so the Linux and the Windows build print the same digits.
double SideLength(const CSegment& side) {
  const double dx = side.p1.x - side.p2.x;
  const double dy = side.p1.y - side.p2.y;
  return std::sqrt(dx * dx + dy * dy);
}

SideRun RunOf(const CSegment& side) {
  return static_cast<SideRun>(static_cast<std::int32_t>(side.direction));
}

double GridLength(double difference) { return RoundValue(std::fabs(difference), 5, ROUND_HALF_UP); }

double ComputedLength(double length) { return RoundValue(length, 4, ROUND_HALF_UP); }

CAreaRow FigureRow(const CFigure& figure, const CRunSettings& settings) {
  switch (figure.shape) {
    case FigureShape::kTriangle: return TriangleRow(figure, settings);
    case FigureShape::kGeneralTriangle: return GeneralTriangleRow(figure, settings);
    case FigureShape::kTurnedRectangle: return TurnedRectangleRow(figure, settings);
    case FigureShape::kRectangle: break;
  }
  return RectangleRow(figure, settings);
}

void AddDivisionLines(const CSegmentList& cuts, CAreaRowList& areaRows, const CLayerKey& key) {
  for (const CSegment& cut : cuts) {
    areaRows.divisionLines.push_back({HostPoint(cut.p2), HostPoint(cut.p1), key});
  }
}

void AddFigureRows(const std::vector<CFigure>& figures, CAreaRowList& areaRows,
                   const CRunSettings& settings, const CLayerKey& key) {
  if (figures.empty()) return;
  // Room for this layer's rows and its subtotal at once, and at least twice the room so far: an
  // exact reservation would move every earlier layer's rows again at each layer.
  std::vector<CAreaRow>& rows = areaRows.rows;
  const std::size_t needed = rows.size() + figures.size() + 1;
  if (needed > rows.capacity()) rows.reserve(std::max(needed, 2 * rows.capacity()));
  for (const CFigure& figure : figures) {
    rows.push_back(FigureRow(figure, settings));
    rows.back().layerKey = key;
  }
}

}  // namespace qx
