#pragma once

#include "app/front_end.h"
#include "win/win_message_box.h"

namespace qx {

// Settings mode on Windows: the main window "Varnok  設定" with the form as its child, sized to
// the form, without a menu, with the accelerators of the document's resources.
class CSettingsWindow : public ISettingsWindow {
 public:
  // `messages`, if given, is the program's message box; it gets the window as its owner while
  // the window is open.
  explicit CSettingsWindow(CWin32MessageBox* messages) : messages_(messages) {}
  bool Run(CQXDoc& document, CQXView& view, IMessageBox& messages) override;

 private:
  CWin32MessageBox* messages_;
};

}  // namespace qx
