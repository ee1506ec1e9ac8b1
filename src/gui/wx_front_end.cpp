#include "gui/form_module.h"
#include "gui/wx_message_box.h"
#include "gui/wx_settings_window.h"

// The one entry of the form module: its message box, which owns the toolkit's session, and its
// settings window.
extern "C" QX_FORM_MODULE_ENTRY void QxCreateFormFrontEnd(int* argc, char** argv,
                                                          qx::CFrontEnd* frontEnd) {
  auto messages = std::make_unique<qx::CWxMessageBox>(*argc, argv, false);
  frontEnd->settingsWindow = std::make_unique<qx::CWxSettingsWindow>(messages->Session());
  frontEnd->messages = std::move(messages);
}
