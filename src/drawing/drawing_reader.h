#pragma once

#include "drawing/drawing.h"
#include "platform/file_system.h"

namespace qx {

// Reads "temp.txt" into `drawing`: ReadProblem::kNone when it was read whole, otherwise why it
// could not be opened or read (what was read before a read error stays).
ReadProblem ReadDrawing(IFileSystem& files, CDrawing& drawing);

}  // namespace qx
