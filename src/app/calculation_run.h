#pragma once

#include <string>

#include "app/layer_walk.h"
#include "app/progress.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "settings/qx_doc.h"

namespace qx {

struct CalculationResult {
  WalkOutcome outcome = WalkOutcome::kNothingProcessed;
  FileResult output;  // writing "jwc_temp.txt", when the walk wrote it
};

// One calculation run: read "temp.txt", recognise each layer's figures, tabulate them, write
// "jwc_temp.txt".  The label option and the side-length text kind that the output names are
// stored in `document` once the file is written.
CalculationResult RunCalculation(const std::string& firstArgument, CQXDoc& document,
                                 IFileSystem& files, IMessageBox& messages, CProgress& progress);

}  // namespace qx
