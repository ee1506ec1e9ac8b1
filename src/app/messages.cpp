/*
 * Builds the run's problem messages in code page 932. The fixed wording goes through Cp932, while
 * file names and reasons are joined on as they come. Layer messages are put together whole and
 * converted once at the end. The two Show functions use the same builders and stay silent when
 * there is no problem.
 */
#include "app/messages.h"

#include "numbers/conversions.h"
#include "platform/message_texts.h"
#include "settings/qx_doc.h"

namespace qx {
namespace {

// Only the text is converted: the name must already be in the message box's encoding.
std::string NameAnd(const std::string& name, const char* text) { return name + ": " + Cp932(text); }

std::string LayerCode(const CReportedLayer& reported) {
  return IntToCodeText(static_cast<std::int32_t>(reported.key.layer));
}

std::string GroupCode(const CReportedLayer& reported) {
  return IntToCodeText(static_cast<std::int32_t>(reported.key.group));
}

// "（レイヤ 3）", or "（レイヤグループ 1 レイヤ 3）" where the group is named.
std::string LayerInBrackets(const CReportedLayer& reported) {
  // Stays unconverted, as in TooManyPiecesText, because LayerProblemMessage converts the joined
  // text; converting here as well would do it twice.
  std::string text = texts::kOpenBracket;
  if (reported.namesGroup) text += texts::kGroupWord + GroupCode(reported) + " ";
  return text + texts::kLayerWord + LayerCode(reported) + texts::kCloseBracket;
}

// "レイヤグループ 1 の 3 レイヤの線が多すぎて…", or "3 レイヤの…" in a drawing of one group.
std::string TooManyPiecesText(const CReportedLayer& reported) {
  std::string text;
  if (reported.namesGroup) text = texts::kGroupWord + GroupCode(reported) + texts::kOfWord;
  return text + LayerCode(reported) + texts::kTooManyPieces;
}

}  // namespace

std::string ReadProblemText(ReadProblem problem) {
  switch (problem) {
    // kNone shares the missing file's words, so a caller has to test for it first, as
    // ShowSettingsLoadProblem does.
    case ReadProblem::kNone:
    case ReadProblem::kMissing: return Cp932(texts::kMissingFile);
    case ReadProblem::kNotRegularFile: return Cp932(texts::kNotRegularFile);
    case ReadProblem::kNoPermission: return Cp932(texts::kNoReadPermission);
    case ReadProblem::kReadError: return Cp932(texts::kReadError);
  }
  // The switch has no default, so a value without a case ends here as a read error.
  return Cp932(texts::kReadError);
}

std::string ReadProblemMessage(const std::string& name, ReadProblem problem) {
  return name + ": " + ReadProblemText(problem);
}

std::string WriteFailureMessage(const std::string& name, const std::string& reason) {
  return NameAnd(name, texts::kCannotWrite) + " (" + reason + ")";
}

std::string WriteFailureMessage(const std::string& name, const FileResult& result) {
  // The reason is shown only for a target that is not read-only; the read-only words stand without
  // it.
  if (!result.readOnly) return WriteFailureMessage(name, result.reason);
  return NameAnd(name, texts::kReadOnly);
}

std::string BusyFileMessage(const std::string& name) { return NameAnd(name, texts::kBusy); }

std::string LockFailureMessage(const std::string& name, const std::string& problem) {
  return NameAnd(name, texts::kNoLock) + " (" + problem + ")";
}

std::string NoSettingsWindowMessage() { return Cp932(texts::kNoSettingsWindow); }

// A problem of the whole line work names its layer only where a layer number alone would not
// tell the storey.
std::string LayerProblemMessage(const CReportedLayer& reported, LayerProblem problem) {
  switch (problem) {
    case LayerProblem::kTooManyPieces: return Cp932(TooManyPiecesText(reported));
    case LayerProblem::kOpenOutline: return Cp932(texts::kOpenOutline + LayerInBrackets(reported));
    case LayerProblem::kAmbiguousOutline:
      return Cp932(texts::kAmbiguousOutline + LayerInBrackets(reported));
    case LayerProblem::kBadFace: return Cp932(texts::kBadFace + LayerInBrackets(reported));
    // Both leave the switch for the unused lines' text below, so kNone also yields a message and
    // should not be passed in.
    case LayerProblem::kNone:
    case LayerProblem::kUnusedLines: break;
  }
  if (!reported.namesGroup) return Cp932(texts::kUnusedLines);
  return Cp932(texts::kUnusedLines + LayerInBrackets(reported));
}

void ShowSettingsLoadProblem(IMessageBox& messages, ReadProblem problem) {
  // Anything but kNone is shown, kMissing included.
  if (problem != ReadProblem::kNone)
    messages.ShowError(ReadProblemMessage(kSettingsFileName, problem));
}

void ShowSettingsSaveProblem(IMessageBox& messages, const FileResult& saved) {
  // Passes the whole result, not just its reason, so that a read-only settings file gets its own
  // words.
  if (!saved.ok) messages.ShowError(WriteFailureMessage(kSettingsFileName, saved));
}

}  // namespace qx
