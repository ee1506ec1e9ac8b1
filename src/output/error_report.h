#pragma once

#include "areas/sheet_texts.h"
#include "drawing/drawing.h"
#include "figures/figure.h"
#include "figures/layer_key.h"
#include "output/text_lines.h"
#include "settings/run_settings.h"

namespace qx {

// The layer a report is about, and whether it names the layer's group too (in a drawing of
// several layer groups, where a layer number alone does not tell which storey).
struct CReportedLayer {
  CLayerKey key;
  bool namesGroup = false;
};

// Writes the lines of "jwc_temp.txt" to `sink` as the error report of a layer that cannot be
// computed: the line that says why (in the words of `texts`), the group and the layer, the first
// colour, and one circle at the midpoint of each marked line.
void WriteErrorReport(const CReportedLayer& reported, const CLayerRecognition& recognition,
                      const CDrawing& drawing, const CRunSettings& settings,
                      const CSheetTexts& texts, ITextSink& sink);

}  // namespace qx
