#include "app/qx_app.h"

#include "app/calculation_run.h"
#include "output/area_output.h"
#include "settings/qx_doc.h"
#include "settings/qx_view.h"
#include "settings/rounding_codes.h"

namespace qx {
namespace {

const char kSettingsMode[] = "/s";
// 設定画面を開けません (the settings window cannot be opened)
const char kNoWindowMessage[] =
    "\x90\xdd\x92\xe8\x89\xe6\x96\xca\x82\xf0\x8aJ\x82\xaf\x82\xdc\x82\xb9\x82\xf1";

int StatusOf(const CalculationResult& run) {
  if (!run.output.ok) return kExitWriteFailed;
  switch (run.outcome) {
    case WalkOutcome::kAreasWritten: return kExitOk;
    case WalkOutcome::kErrorReported: return kExitLinesReported;
    case WalkOutcome::kNothingProcessed: return kExitNothingProcessed;
    case WalkOutcome::kTooManyPieces: return kExitTooManyPieces;
  }
  return kExitOk;
}

}  // namespace

CQXApp::CQXApp(IFileSystem& files, IMessageBox& messages, ISettingsWindow* settingsWindow,
               std::chrono::milliseconds settingsLockWait)
    : files_(files),
      messages_(messages),
      settingsWindow_(settingsWindow),
      settingsLockWait_(settingsLockWait) {}

int CQXApp::InitInstance(const std::vector<std::string>& arguments) {
  // From loading the settings to saving them, so that two runs in one folder cannot both take
  // the same next label.
  const LockResult lock = files_.LockFile(kSettingsFileName, settingsLockWait_);
  if (!lock.lock) {
    messages_.ShowError(lock.busy ? BusyFileMessage(kSettingsFileName)
                                  : LockFailureMessage(kSettingsFileName, lock.problem));
    return kExitWriteFailed;
  }
  progress_ = {kLoadingSettingsStep, -1};
  CQXDoc document(files_, messages_);
  document.LoadSettings();
  // Both modes compute and save with the rounding codes the form would show.
  NormaliseRoundingCodes(document);

  const std::string firstArgument = arguments.empty() ? std::string() : arguments.front();
  int status = firstArgument == kSettingsMode ? RunSettingsMode(document)
                                              : RunCalculationMode(firstArgument, document);
  // The settings table is written back at the end of every run, in both modes.
  progress_ = {kSavingSettingsStep, -1};
  if (!document.SaveSettings().ok) status = kExitWriteFailed;
  return status;
}

int CQXApp::RunSettingsMode(CQXDoc& document) {
  progress_ = {kSettingsFormStep, -1};
  CQXView view;
  view.OnInitialUpdate(document);
  if (settingsWindow_ != nullptr && settingsWindow_->Run(document, view)) return kExitOk;
  messages_.ShowError(kNoWindowMessage);
  return kExitNoWindow;
}

int CQXApp::RunCalculationMode(const std::string& firstArgument, CQXDoc& document) {
  const CalculationResult run =
      RunCalculation(firstArgument, document, files_, messages_, progress_);
  if (!run.output.ok) messages_.ShowError(WriteFailureMessage(kOutputFileName, run.output));
  return StatusOf(run);
}

}  // namespace qx
