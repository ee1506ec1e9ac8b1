#pragma once

#include <cstddef>
#include <vector>

#include "areas/area_row.h"
#include "figures/figure.h"
#include "settings/run_settings.h"

namespace qx {

// Appends one row per figure of the layer, in the figures' order; a large layer's rows are made
// on up to `threads` threads, the calling one included.
void AddFigureRows(const std::vector<CFigure>& figures, CAreaRowList& areaRows,
                   const CRunSettings& settings, const CLayerKey& key = {}, unsigned threads = 1);

// Appends the division lines the recognition drew on the layer, in host units.
void AddDivisionLines(const CSegmentList& cuts, CAreaRowList& areaRows, const CLayerKey& key);

// The row of one figure: sides and area rounded and printed, and the side marks when side
// lengths are shown.  A right triangle and an axis-parallel rectangle are measured along the
// axes, a general triangle by its base, the longest side, and the height over it, a turned
// rectangle by its first and second side.
CAreaRow RowOf(const CFigure& figure, const CRunSettings& settings);

// The distance between the ends of side k, in reader units.
double SideLength(const CFigure& figure, std::size_t k);

// A measured length stands for a decimal of the drawing.  The difference of two corners on the
// reader's 0.01 mm grid lies on that grid (5 decimals).  A length computed from corners through
// a square root or a division is good to about 0.015 mm only, since the reader rounded each
// corner to 0.01 mm, and stands for its 0.1 mm value (4 decimals): a turned side drawn 4,095 mm
// long reads 4.094992 and is 4.0950.
double GridLength(double difference);
double ComputedLength(double length);

}  // namespace qx
