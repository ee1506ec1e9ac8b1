#pragma once

#include "platform/win_api.h"

#include <string>

#include "platform/message_box.h"

namespace qx {

// The Windows message box: modal, the error icon, the application title "QX" as its caption.
class CWin32MessageBox : public IMessageBox {
 public:
  void ShowError(const std::string& text) override;
  // The window the message belongs to while one is shown (none during a calculation run).
  void SetOwner(HWND owner) { owner_ = owner; }

 private:
  HWND owner_ = nullptr;
};

}  // namespace qx
