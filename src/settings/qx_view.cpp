// PLACEHOLDER until the settings form lands.
#include "settings/qx_view.h"

namespace qx {

void CQXView::OnInitialUpdate(CQXDoc&) {}
void CQXView::RefreshControls() {}

}  // namespace qx
