#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/front_end.h"
#include "win/command_line.h"
#include "win/settings_window.h"
#include "win/win_message_box.h"

namespace qx {

// The Windows front end: message boxes, or standard error when QX_MESSAGES is "stderr" (for
// tests and batch runs that nobody watches), and the Win32 settings window.
CFrontEnd CreateFrontEnd(int& argc, char** argv) {
  UseCodePage932Arguments(argc, argv);
  CFrontEnd frontEnd;
  const char* messages = std::getenv("QX_MESSAGES");
  if (messages != nullptr && std::strcmp(messages, "stderr") == 0) {
    frontEnd.messages = std::make_unique<CStderrMessageBox>();
    frontEnd.settingsWindow = std::make_unique<CSettingsWindow>(nullptr);
  } else {
    auto box = std::make_unique<CWin32MessageBox>();
    frontEnd.settingsWindow = std::make_unique<CSettingsWindow>(box.get());
    frontEnd.messages = std::move(box);
  }
  return frontEnd;
}

}  // namespace qx
