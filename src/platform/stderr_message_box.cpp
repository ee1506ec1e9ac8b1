/*
 * Converts an error text to UTF-8 and prints it on standard error, flushed at once.
 */
#include <cstdio>

#include "platform/encoding.h"
#include "platform/message_box.h"

namespace qx {

void CStderrMessageBox::ShowError(const std::string& text) {
  const std::string shown = Cp932ToUtf8(text);
  std::fprintf(stderr, "QX: %s\n", shown.c_str());
  std::fflush(stderr);
}

}  // namespace qx
