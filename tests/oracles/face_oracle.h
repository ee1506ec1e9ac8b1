#pragma once

#include "figures/figure.h"
#include "figures/segment.h"

namespace qx::oracle {

// What the faces recognition should make of one layer, found independently: GEOS nodes the
// segments and polygonizes them, and the even-odd rule over the solid lines decides which faces
// are inside.  There is no gap tolerance here: the caller hands over the drawing as the
// recognition should see it once gaps are closed.
CLayerRecognition OracleRecognition(const CSegmentList& layerSegments);

// Whether two figures agree as the recognition and the oracle must: the same shape, and side by
// side the same start corner within 1e-9, the same solidity and the same way of running.
bool SameFigure(const CFigure& a, const CFigure& b);

}  // namespace qx::oracle
