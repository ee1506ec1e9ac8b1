#include <chrono>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/error_boundary.h"
#include "app/front_end.h"
#include "app/qx_app.h"
#include "app/version.h"
#include "platform/disk_file_system.h"
#include "platform/standard_output.h"
#include "platform/termination_cleanup.h"

namespace {

// QX_LOCK_WAIT_MS shortens (or lengthens) the wait for another run, for tests and batch use.
std::chrono::milliseconds SettingsLockWait() {
  const char* value = std::getenv("QX_LOCK_WAIT_MS");
  if (value == nullptr || *value == '\0') return qx::kSettingsLockWait;
  char* end = nullptr;
  const long milliseconds = std::strtol(value, &end, 10);
  if (*end != '\0' || milliseconds < 0 || milliseconds > 3600000) return qx::kSettingsLockWait;
  return std::chrono::milliseconds(milliseconds);
}

int Run(int argc, char** argv, qx::CDiskFileSystem& files, qx::CFrontEnd& frontEnd,
        std::unique_ptr<qx::CQXApp>& app) {
  frontEnd = qx::CreateFrontEnd(argc, argv);
  // After the front end, which may rewrite the arguments (as code page 932 on Windows).
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  const qx::CRunOptions options = qx::ParseRunOptions(arguments);
  app = std::make_unique<qx::CQXApp>(files, *frontEnd.messages, frontEnd.settingsWindow.get(),
                                     SettingsLockWait());
  return app->Run(options);
}

}  // namespace

// The one error boundary: the front end, the working directory's files, and the exit status.
// Whatever escapes the run (memory that runs out among others) ends it with a message that says
// what the run was doing, never with the run-time's own abort.
int main(int argc, char** argv) {
  // Before anything else: the version alone touches no file and opens no window.
  if (argc > 1 && qx::IsVersionRequest(argv[1])) {
    return qx::WriteStandardOutputLine(qx::VersionLine()) ? qx::kExitOk : qx::kExitWriteFailed;
  }
  qx::InstallTerminationCleanup();
  qx::CDiskFileSystem files;
  qx::CFrontEnd frontEnd;
  std::unique_ptr<qx::CQXApp> app;
  const qx::CProgress none;
  try {
    return Run(argc, argv, files, frontEnd, app);
  } catch (const std::bad_alloc&) {
    qx::ShowFailure(frontEnd.messages.get(), qx::OutOfMemoryMessage(app ? app->Progress() : none));
  } catch (const std::exception& error) {
    qx::ShowFailure(frontEnd.messages.get(),
                    qx::ExceptionMessage(error.what(), app ? app->Progress() : none));
  } catch (...) {
    qx::ShowFailure(frontEnd.messages.get(),
                    qx::ExceptionMessage(nullptr, app ? app->Progress() : none));
  }
  return qx::kExitFailed;
}
