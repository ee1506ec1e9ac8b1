#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/qx_app.h"
#include "platform/disk_file_system.h"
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

}  // namespace

// The one error boundary: the front end, the working directory's files, and the exit status.
int main(int argc, char** argv) {
  qx::InstallTerminationCleanup();
  qx::CFrontEnd frontEnd = qx::CreateFrontEnd(argc, argv);
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  qx::CDiskFileSystem files;
  qx::CQXApp app(files, *frontEnd.messages, frontEnd.settingsWindow.get(), SettingsLockWait());
  return app.InitInstance(arguments);
}
