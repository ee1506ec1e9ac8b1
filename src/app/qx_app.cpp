#include "app/qx_app.h"

#include "app/calculation_run.h"
#include "app/messages.h"
#include "app/staged_files.h"
#include "output/area_output.h"
#include "settings/qx_doc.h"
#include "settings/qx_view.h"
#include "settings/rounding_codes.h"

namespace qx {
namespace {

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

int CQXApp::Run(const CRunOptions& options) {
  // From loading the settings to saving them, so that two runs in one folder cannot both take
  // the same next label.
  const LockResult lock = files_.LockFile(kSettingsFileName, settingsLockWait_);
  if (!lock.lock) {
    messages_.ShowError(lock.busy ? BusyFileMessage(kSettingsFileName)
                                  : LockFailureMessage(kSettingsFileName, lock.problem));
    return kExitWriteFailed;
  }
  // The settings form saves as it is confirmed; a calculation run holds its files back.
  CStagedFiles staged(files_, !options.settingsMode);
  progress_ = {kLoadingSettingsStep, -1};
  CQXDoc document(staged);
  ShowSettingsLoadProblem(messages_, document.LoadSettings());
  // Both modes compute and save with the rounding codes the form would show.
  NormaliseRoundingCodes(document);

  int status = options.settingsMode ? RunSettingsMode(document)
                                    : RunCalculationMode(options, document, staged);
  // The settings table is written back at the end of every run, in both modes.
  progress_ = {kSavingSettingsStep, -1};
  const FileResult saved = document.SaveSettings();
  ShowSettingsSaveProblem(messages_, saved);
  if (!saved.ok) status = kExitWriteFailed;
  return PublishHeldFiles(staged, saved, document.KeepsFile(), status);
}

// Both files are written whole before either takes its name, the settings first: a label the
// host draws is then one the settings already name as used (a label skipped, when the output
// cannot take its name, is harmless; one drawn twice is not).  Settings that could not be
// written keep the output back, since the next "/T" run would draw its labels again; settings
// left as they are on purpose (a file that could not be read, or one marked read-only) do not.
int CQXApp::PublishHeldFiles(CStagedFiles& staged, const FileResult& saved, bool settingsKept,
                             int status) {
  bool outputMayFollow = saved.ok || saved.readOnly || settingsKept;
  if (saved.ok) {
    const FileResult published = staged.Publish(kSettingsFileName);
    if (!published.ok) {
      messages_.ShowError(WriteFailureMessage(kSettingsFileName, published));
      status = kExitWriteFailed;
      outputMayFollow = false;
    }
  }
  if (!outputMayFollow || !staged.Holds(kOutputFileName)) return status;
  const FileResult output = staged.Publish(kOutputFileName);
  if (output.ok) return status;
  messages_.ShowError(WriteFailureMessage(kOutputFileName, output));
  return kExitWriteFailed;
}

int CQXApp::RunSettingsMode(CQXDoc& document) {
  progress_ = {kSettingsFormStep, -1};
  CQXView view;
  view.OnInitialUpdate(document);
  if (settingsWindow_ != nullptr && settingsWindow_->Run(document, view, messages_)) return kExitOk;
  messages_.ShowError(NoSettingsWindowMessage());
  return kExitNoWindow;
}

int CQXApp::RunCalculationMode(const CRunOptions& options, CQXDoc& document, IFileSystem& files) {
  const CalculationResult run = RunCalculation(options, document, files, messages_, progress_);
  if (!run.output.ok) messages_.ShowError(WriteFailureMessage(kOutputFileName, run.output));
  return StatusOf(run);
}

}  // namespace qx
