#pragma once

#include <optional>

#include "figures/figure.h"
#include "oracles/oracle_drawing.h"
#include "oracles/oracle_faces.h"

namespace qx::oracle {

// The figure an inside face makes: an axis-parallel rectangle or a right triangle with one
// horizontal and one vertical leg once the corners between collinear edges are dropped, its
// sides from the top-left corner clockwise.  Nothing for any other face.
std::optional<CFigure> FigureOf(const COracleDrawing& drawing, const COracleFace& face);

// Reading order: highest y descending, lowest x ascending, then the mean of the corners, y
// descending and x ascending.
void SortInReadingOrder(std::vector<CFigure>& figures);

// The signed area of the corners (p2 ends) by the shoelace formula, positive clockwise.
double ClockwiseArea(const CFigure& figure);

}  // namespace qx::oracle
