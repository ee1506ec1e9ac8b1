#pragma once

#include <string>

#include "gui/wx_session.h"
#include "platform/message_box.h"

namespace qx {

// Messages as modal dialogs when a display is available, otherwise on standard error.  It owns
// the toolkit session because messages can come in either mode, before and after any window.
class CWxMessageBox : public IMessageBox {
 public:
  // With `toStandardError` no dialog is ever shown, so that nothing waits for a user.
  CWxMessageBox(int& argc, char** argv, bool toStandardError);

  void ShowError(const std::string& text) override;

  CWxSession& Session() { return session_; }

 private:
  CWxSession session_;
  bool toStandardError_;
  CStderrMessageBox standardError_;
};

}  // namespace qx
