#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "areas/area_row.h"
#include "drawing/drawing.h"
#include "platform/file_system.h"
#include "settings/run_settings.h"

namespace qx {

constexpr char kOutputFileName[] = "jwc_temp.txt";

struct CAreaOutputResult {
  FileResult file;
  CWrittenSettings settings;  // to be stored only when the file was written
};

// Writes "jwc_temp.txt" from the run's rows, formula texts included: the division lines the
// recognition drew, labels and circles at the figures, the area table, the subtotals and, when
// asked for, the side lengths.
CAreaOutputResult WriteAreaOutput(const CDrawing& drawing, const CAreaRowList& rows,
                                  const CRunSettings& settings, const std::string& firstArgument,
                                  IFileSystem& files);

}  // namespace qx
