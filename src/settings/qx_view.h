#pragma once

#include <cstdint>
#include <string>

#include "settings/qx_doc.h"

namespace qx {

// The settings form without its window: the working values, the captions and enabled states it
// shows, and its handlers.  A window shows this state and forwards clicks; a calculation run
// uses it without any window for the form's initial update.
class CQXView {
 public:
  // Fills the form from the document and refreshes it (which already normalises two rounding
  // codes in the settings table).
  void OnInitialUpdate(CQXDoc& document);
  void RefreshControls();
};

}  // namespace qx
