#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "areas/area_row.h"
#include "drawing/drawing.h"
#include "platform/file_system.h"
#include "settings/qx_doc.h"

namespace qx {

constexpr char kOutputFileName[] = "jwc_temp.txt";

// The two settings an area output changes: the label option naming the label the next figure
// would get, and the side-length text kind once side lengths were written with the text kind.
struct CWrittenSettings {
  std::string labelOption;
  std::int32_t sideLengthTextKind = 0;

  static CWrittenSettings Of(const CQXDoc& document);
  void StoreInto(CQXDoc& document) const;
};

struct CAreaOutputResult {
  FileResult file;
  CWrittenSettings settings;  // to be stored only when the file was written
};

// Writes "jwc_temp.txt" from the run's rows, formula texts included: the division lines the
// recognition drew, labels and circles at the figures, the area table, the subtotals and, when
// asked for, the side lengths.
CAreaOutputResult WriteAreaOutput(const CDrawing& drawing, const CAreaRowList& rows,
                                  const CQXDoc& document, const std::string& firstArgument,
                                  IFileSystem& files);

}  // namespace qx
