#include <exception>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/error_boundary.h"
#include "app/front_end.h"
#include "app/qx_app.h"
#include "platform/disk_file_system.h"

namespace {

int Run(int argc, char** argv, qx::CDiskFileSystem& files, qx::CFrontEnd& frontEnd,
        std::unique_ptr<qx::CQXApp>& app) {
  frontEnd = qx::CreateFrontEnd(argc, argv);
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  app = std::make_unique<qx::CQXApp>(files, *frontEnd.messages, frontEnd.settingsWindow.get());
  return app->InitInstance(arguments);
}

}  // namespace

// The one error boundary: the front end, the working directory's files, and the exit status.
// Whatever escapes the run (memory that runs out among others) ends it with a message that says
// what the run was doing, never with the run-time's own abort.
int main(int argc, char** argv) {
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
