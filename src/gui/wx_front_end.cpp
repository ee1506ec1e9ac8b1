#include <cstdlib>
#include <cstring>

#include "app/front_end.h"
#include "gui/wx_message_box.h"
#include "gui/wx_settings_window.h"

namespace qx {
namespace {

// QX_MESSAGES=stderr: messages go to standard error even on a display, so that tests and batch
// runs never wait for someone to dismiss a dialog.
bool MessagesToStandardError() {
  const char* value = std::getenv("QX_MESSAGES");
  return value != nullptr && std::strcmp(value, "stderr") == 0;
}

}  // namespace

CFrontEnd CreateFrontEnd(int& argc, char** argv) {
  auto messages = std::make_unique<CWxMessageBox>(argc, argv, MessagesToStandardError());
  CFrontEnd frontEnd;
  frontEnd.settingsWindow = std::make_unique<CWxSettingsWindow>(messages->Session());
  frontEnd.messages = std::move(messages);
  return frontEnd;
}

}  // namespace qx
