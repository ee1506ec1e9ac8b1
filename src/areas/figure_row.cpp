#include <cstddef>
#include <cstdint>

#include "areas/figure_table.h"
#include "areas/fitted_text.h"
#include "areas/shape_measures.h"
#include "numbers/rounding.h"

namespace qx {
namespace {

// What a row makes of one kind of figure.
struct CShapeRule {
  std::int32_t rowKind;
  void (*measure)(CAreaRow& row, const CFigure& figure);
  double areaFactor;  // of the product of the two lengths
  CSideMarks (*mark)(const CFigure& figure);
};

// By FigureShape.  A right triangle and an axis-parallel rectangle are measured along the axes,
// a general triangle by its base and height, a turned rectangle by its first two sides.
constexpr CShapeRule kShapeRules[] = {
    {kTriangleRow, MeasureRightTriangle, 0.5, MarkAxisSides},
    {kRectangleRow, MeasureRectangle, 1.0, MarkAxisSides},
    {kTriangleRow, MeasureGeneralTriangle, 0.5, MarkBaseAndHeight},
    {kRectangleRow, MeasureTurnedRectangle, 1.0, MarkTurnedSides},
};

const CShapeRule& RuleOf(FigureShape shape) { return kShapeRules[static_cast<std::size_t>(shape)]; }

void RoundAndFormat(CAreaRow& row, double areaFactor, const CRunSettings& settings) {
  const CRounding& factor = settings.factor;
  row.lengthX = RoundValue(row.lengthX, factor.digits, factor.code);
  row.lengthY = RoundValue(row.lengthY, factor.digits, factor.code);
  row.rawProduct = (row.lengthY * row.lengthX) * areaFactor;
  row.product = RoundValue(row.rawProduct, settings.product.digits, settings.product.code);
  row.productText = FittedText(row.product, settings.product.digits);
  // A product of two numbers with fd decimals has 2 x fd of them, whatever the product digits;
  // halving may add one more, which the printing rule settles.
  row.rawProductText = BracketedFittedText(row.rawProduct, 2 * std::int64_t{factor.digits});
}

}  // namespace

CAreaRow RowOf(const CFigure& figure, const CRunSettings& settings) {
  const CShapeRule& rule = RuleOf(figure.shape);
  CAreaRow row;
  rule.measure(row, figure);
  RoundAndFormat(row, rule.areaFactor, settings);
  if (settings.showSideLengths) row.sideMarks = rule.mark(figure);
  row.kind = rule.rowKind;
  return row;
}

}  // namespace qx
