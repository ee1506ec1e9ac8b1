// PLACEHOLDER until the area tables land.
#include "areas/layer_subtotal.h"

namespace qx {

void AddLayerSubtotal(CAreaRowList&, CQXDoc&) {}

}  // namespace qx
