#pragma once

#include <functional>

#include "output/text_lines.h"
#include "platform/file_system.h"

namespace qx {

// Replaces "jwc_temp.txt" by what `write` writes to the sink it is handed, piece by piece as
// the lines are made, and tells how that went: the old file stays unless all of it was written.
FileResult ReplaceOutputFile(IFileSystem& files, const std::function<void(ITextSink&)>& write);

}  // namespace qx
