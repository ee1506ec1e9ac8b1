#pragma once

#include <string>

namespace qx {

// A modal message with the caption "QX" and the error icon.  Texts are code page 932 bytes.
class IMessageBox {
 public:
  virtual ~IMessageBox() = default;
  // Returns when the user has dismissed the message.
  virtual void ShowError(const std::string& text) = 0;
};

// The message box of a program without a display: the text, as UTF-8, on standard error.
class CStderrMessageBox : public IMessageBox {
 public:
  void ShowError(const std::string& text) override;
};

}  // namespace qx
