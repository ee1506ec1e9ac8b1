#pragma once

#include <string>
#include <vector>

#include "support/fakes.h"

namespace qx::test {

// A whole calculation run in memory, through the application as `qx` runs it: the files it
// reads and leaves, and the messages it shows.
struct CMemoryRun {
  int status = -1;
  CMemoryFileSystem files;
  CRecordingMessageBox messages;
};

// Runs the application on the files already in `run.files`.
void RunInMemory(CMemoryRun& run, const std::vector<std::string>& arguments = {});

}  // namespace qx::test
