#pragma once

#include <cstdint>

#include "drawing/drawing.h"
#include "settings/run_settings.h"

namespace qx {

// The host's text size and scale that the output is measured with: the text kind setting's
// metrics at the input's layer-group scale.
struct COutputMetrics {
  std::int32_t scale = 0;
  double textHeight = 0.0;  // at scale 1
  double textWidth = 0.0;
  double textSpacing = 0.0;
};

COutputMetrics OutputMetrics(const CDrawing& drawing, const CRunSettings& settings);

}  // namespace qx
