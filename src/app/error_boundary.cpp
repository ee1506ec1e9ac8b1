#include "app/error_boundary.h"

#include <cstdio>

#include "numbers/conversions.h"

namespace qx {

// QX2d.ini の読み込み中 (reading QX2d.ini)
const char kLoadingSettingsStep[] = "QX2d.ini \x82\xcc\x93\xc7\x82\xdd\x8d\x9e\x82\xdd\x92\x86";
// QX2d.ini の保存中 (saving QX2d.ini)
const char kSavingSettingsStep[] = "QX2d.ini \x82\xcc\x95\xdb\x91\xb6\x92\x86";
// temp.txt の読み込み中 (reading temp.txt)
const char kReadingDrawingStep[] = "temp.txt \x82\xcc\x93\xc7\x82\xdd\x8d\x9e\x82\xdd\x92\x86";
// " の図形の認識中" after "レイヤ " and the layer code (recognising the figures of layer X)
const char kRecognisingStep[] = " \x82\xcc\x90}\x8c`\x82\xcc\x94\x46\x8e\xaf\x92\x86";
// jwc_temp.txt の書き出し中 (writing jwc_temp.txt)
const char kWritingOutputStep[] = "jwc_temp.txt \x82\xcc\x8f\x91\x82\xab\x8fo\x82\xb5\x92\x86";
// 設定画面 (the settings form)
const char kSettingsFormStep[] = "\x90\xdd\x92\xe8\x89\xe6\x96\xca";

namespace {

// メモリが足りません。 (there is not enough memory)
const char kOutOfMemory[] =
    "\x83\x81\x83\x82\x83\x8a\x82\xaa\x91\xab\x82\xe8\x82\xdc\x82\xb9\x82\xf1\x81\x42";
// 予期しないエラーで止まりました:  (stopped by an unexpected error)
const char kUnexpectedError[] =
    "\x97\\\x8a\xfa\x82\xb5\x82\xc8\x82\xa2\x83G\x83\x89\x81[\x82\xc5\x8e~\x82\xdc\x82\xe8\x82"
    "\xdc\x82\xb5\x82\xbd: ";
// 不明な例外 (an unknown exception)
const char kUnknownException[] = "\x95s\x96\xbe\x82\xc8\x97\xe1\x8aO";
// レイヤ  (layer) and レイヤグループ  (layer group)
const char kLayerWord[] = "\x83\x8c\x83\x43\x83\x84 ";
const char kGroupWord[] = "\x83\x8c\x83\x43\x83\x84\x83\x4f\x83\x8b\x81\x5b\x83\x76 ";
const char kOpenBracket[] = "\x81i";   // （
const char kCloseBracket[] = "\x81j";  // ）

std::string StepText(const CProgress& progress) {
  if (progress.step[0] == '\0') return std::string();
  std::string text = kOpenBracket;
  if (progress.group >= 0) text += kGroupWord + IntToCodeText(progress.group) + " ";
  if (progress.layer >= 0) text += kLayerWord + IntToCodeText(progress.layer);
  return text + progress.step + kCloseBracket;
}

}  // namespace

std::string OutOfMemoryMessage(const CProgress& progress) {
  return kOutOfMemory + StepText(progress);
}

std::string ExceptionMessage(const char* what, const CProgress& progress) {
  const bool named = what != nullptr && what[0] != '\0';
  return kUnexpectedError + std::string(named ? what : kUnknownException) + StepText(progress);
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
