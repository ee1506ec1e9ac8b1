#pragma once

#include "areas/area_row.h"
#include "figures/figure.h"

namespace qx {

// How a row measures each kind of figure: its side lengths (in reader units, before the
// settings' rounding) and its centre (in host units).
void MeasureRightTriangle(CAreaRow& row, const CFigure& figure);
void MeasureRectangle(CAreaRow& row, const CFigure& figure);
void MeasureGeneralTriangle(CAreaRow& row, const CFigure& figure);
void MeasureTurnedRectangle(CAreaRow& row, const CFigure& figure);

// Where each kind of figure has its side-length texts.
CSideMarks MarkAxisSides(const CFigure& figure);
CSideMarks MarkBaseAndHeight(const CFigure& figure);
CSideMarks MarkTurnedSides(const CFigure& figure);

}  // namespace qx
