/*
 * Runs the application once on in-memory files and messages and keeps its status.
 */
#include "support/memory_run.h"

#include "app/qx_app.h"

namespace qx::test {

void RunInMemory(CMemoryRun& run, const std::vector<std::string>& arguments) {
  CQXApp app(run.files, run.messages, nullptr);
  run.status = app.InitInstance(arguments);
}

}  // namespace qx::test
