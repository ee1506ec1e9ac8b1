// PLACEHOLDER until the area tables land.
#include "areas/figure_table.h"

namespace qx {

void CRectangleTable::AddRows(CShapeFinder&, CAreaRowList&, CQXDoc&) {}
void CRectangleTable::MeasureRectangle(CAreaRow&, std::size_t) const {}
void CRectangleTable::RoundAndFormat(CAreaRow&, int, int, int, int) {}
void CTriangleTable::AddRows(CShapeFinder&, CAreaRowList&, CQXDoc&) {}
void CTriangleTable::MeasureTriangle(CAreaRow&, std::size_t) const {}
void CTriangleTable::RoundAndFormat(CAreaRow&, int, int, int, int) {}

}  // namespace qx
