#pragma once

#include "app/layer_walk.h"
#include "app/progress.h"
#include "app/run_options.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "settings/qx_doc.h"

namespace qx {

struct CalculationResult {
  WalkOutcome outcome = WalkOutcome::kNothingProcessed;
  FileResult output;  // writing "jwc_temp.txt", when the run wrote it
};

// One calculation run: read "temp.txt", recognise each layer's figures, tabulate them, write
// "jwc_temp.txt" (or the error report of the first layer that cannot be computed).  The label
// option and the side-length text kind that the output names are stored in `document` once the
// file is written.  Problems of the drawing and its layers are told in `messages`; the caller
// tells those of writing the output.
CalculationResult RunCalculation(const CRunOptions& options, CQXDoc& document, IFileSystem& files,
                                 IMessageBox& messages, CProgress& progress);

}  // namespace qx
