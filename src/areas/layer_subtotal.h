#pragma once

#include "areas/area_row.h"
#include "settings/run_settings.h"

namespace qx {

// Appends the subtotal row of the layer whose rows follow `subtotalStart`.
void AddLayerSubtotal(CAreaRowList& areaRows, const CRunSettings& settings,
                      const CLayerKey& key = {});

// Appends the grand total when the grand-total setting is on and the rows hold two or more
// subtotals: the sum of the subtotals as printed, as one adds the floors of a building.
void AddGrandTotal(CAreaRowList& areaRows, const CRunSettings& settings);

}  // namespace qx
