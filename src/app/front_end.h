#pragma once

#include <memory>

#include "platform/message_box.h"
#include "settings/qx_doc.h"
#include "settings/qx_view.h"

namespace qx {

// The settings window.  The core only knows this interface; a window toolkit provides it.
class ISettingsWindow {
 public:
  virtual ~ISettingsWindow() = default;
  // Shows the main window with the form until the form closes it, and tells in `messages` when
  // the settings file cannot be loaded or saved from it.  False when no window can be shown (no
  // display); the caller then tells the user.
  virtual bool Run(CQXDoc& document, CQXView& view, IMessageBox& messages) = 0;
};

// What the program's front end provides: its message box and, if it has one, a settings window.
struct CFrontEnd {
  std::unique_ptr<IMessageBox> messages;
  std::unique_ptr<ISettingsWindow> settingsWindow;
};

// Defined by the front end that is linked in (a window toolkit, or none).
CFrontEnd CreateFrontEnd(int& argc, char** argv);

}  // namespace qx
