#pragma once

#include <cstddef>

#include "figures/figure.h"

namespace qx::test {

// The area a figure encloses, in the program's units squared (its sides run clockwise).
inline double FigureArea(const CFigure& figure) {
  double twice = 0.0;
  for (std::size_t k = 0; k < figure.SideCount(); ++k) {
    const CDPoint& a = figure.SideStart(k);
    const CDPoint& b = figure.SideEnd(k);
    twice += a.x * b.y - b.x * a.y;
  }
  return -twice / 2.0;
}

}  // namespace qx::test
