#include "app/error_boundary.h"

#include <cstdio>

#include "numbers/conversions.h"
#include "platform/message_texts.h"

namespace qx {
namespace {

// "（", the layer group and the layer where the run was in one, the step and "）"; UTF-8.
std::string StepText(const CProgress& progress) {
  if (progress.step[0] == '\0') return std::string();
  std::string text = texts::kOpenBracket;
  if (progress.group >= 0) text += texts::kGroupWord + IntToCodeText(progress.group) + " ";
  if (progress.layer >= 0) text += texts::kLayerWord + IntToCodeText(progress.layer);
  return text + progress.step + texts::kCloseBracket;
}

}  // namespace

std::string OutOfMemoryMessage(const CProgress& progress) {
  return Cp932(texts::kOutOfMemory + StepText(progress));
}

// The exception's text is bytes of its own, not converted.
std::string ExceptionMessage(const char* what, const CProgress& progress) {
  const bool named = what != nullptr && what[0] != '\0';
  const std::string text = named ? std::string(what) : Cp932(texts::kUnknownException);
  return Cp932(texts::kUnexpectedError) + text + Cp932(StepText(progress));
}

void ShowFailure(IMessageBox* messages, const std::string& text) noexcept {
  try {
    if (messages != nullptr) {
      messages->ShowError(text);
      return;
    }
    CStderrMessageBox().ShowError(text);
    return;
  } catch (...) {
    // The message box itself failed; the bytes as they are still reach standard error.
  }
  std::fprintf(stderr, "QX: %s\n", text.c_str());
}

}  // namespace qx
