#pragma once

#include <string>

#include "app/layer_walk.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "settings/qx_doc.h"

namespace qx {

struct CalculationResult {
  WalkOutcome outcome = WalkOutcome::kNothingProcessed;
  FileResult output;  // writing "jwc_temp.txt", when the walk wrote it
};

// One calculation run: read "temp.txt", walk the layers, write "jwc_temp.txt".
CalculationResult RunCalculation(const std::string& firstArgument, CQXDoc& document,
                                 IFileSystem& files, IMessageBox& messages);

}  // namespace qx
