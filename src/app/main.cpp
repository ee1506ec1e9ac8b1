#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/qx_app.h"
#include "platform/disk_file_system.h"

// The one error boundary: the front end, the working directory's files, and the exit status.
int main(int argc, char** argv) {
  qx::CFrontEnd frontEnd = qx::CreateFrontEnd(argc, argv);
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  qx::CDiskFileSystem files;
  qx::CQXApp app(files, *frontEnd.messages, frontEnd.settingsWindow.get());
  return app.InitInstance(arguments);
}
