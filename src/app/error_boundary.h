#pragma once

#include <string>

#include "app/progress.h"
#include "platform/message_box.h"

namespace qx {

// "メモリが足りません。" and the step the run was in.
std::string OutOfMemoryMessage(const CProgress& progress);
// The exception's own text (`what`, or none) and the step the run was in.
std::string ExceptionMessage(const char* what, const CProgress& progress);

// Shows `text` in `messages`, or on standard error when there is no message box (the front end
// itself failed); never throws.
void ShowFailure(IMessageBox* messages, const std::string& text) noexcept;

}  // namespace qx
