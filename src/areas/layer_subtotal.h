#pragma once

#include "areas/area_row.h"
#include "settings/qx_doc.h"

namespace qx {

// Appends the subtotal row of the layer whose rows follow `subtotalStart`.
void AddLayerSubtotal(CAreaRowList& areaRows, const CQXDoc& document);

}  // namespace qx
