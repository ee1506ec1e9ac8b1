#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "areas/area_row.h"
#include "areas/sheet_texts.h"
#include "drawing/drawing.h"
#include "output/text_lines.h"
#include "settings/run_settings.h"

namespace qx {

constexpr char kOutputFileName[] = "jwc_temp.txt";

// Writes the lines of "jwc_temp.txt" to `sink` from the run's rows, formula texts included: the
// division lines the recognition drew, labels and circles at the figures, the area table (with
// the captions of `texts`), the subtotals and, when asked for, the side lengths.  Returns the
// settings the output changes, to be stored only when the file was written.  A large table's
// rows are written out on up to `threads` threads, the calling one included.
CWrittenSettings WriteAreaOutput(const CDrawing& drawing, const CAreaRowList& rows,
                                 const CRunSettings& settings, const CSheetTexts& texts,
                                 const std::string& firstArgument, ITextSink& sink,
                                 unsigned threads = 1);

}  // namespace qx
