#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/progress.h"
#include "app/run_options.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "settings/qx_doc.h"
#include "settings/qx_view.h"

namespace qx {

class CStagedFiles;

// Exit statuses of the program.
enum ExitStatus : int {
  kExitOk = 0,                // areas written, or settings mode ended
  kExitLinesReported = 1,     // the error report was written
  kExitNothingProcessed = 2,  // no readable "temp.txt", or no segment on layers 0 to 15
  kExitWriteFailed = 3,       // "jwc_temp.txt" or "QX2d.ini" could not be written (or read), or
                              // another run kept the settings file the whole wait
  kExitNoWindow = 4,          // settings mode could not show its window
  kExitTooManyPieces = 5,     // too many lines for the chain recognition: no file written
  kExitFailed = 6,            // the run stopped: out of memory, or an unexpected exception
};

// Start-up: loads the settings, chooses the mode by the first argument and runs it.
class CQXApp {
 public:
  // `settingsLockWait`: how long to wait for another run using the same settings file.
  CQXApp(IFileSystem& files, IMessageBox& messages, ISettingsWindow* settingsWindow,
         std::chrono::milliseconds settingsLockWait = kSettingsLockWait);

  // Runs what the command line asks for.
  int Run(const CRunOptions& options);
  // The same from the command-line arguments after the program name.
  int InitInstance(const std::vector<std::string>& arguments) {
    return Run(ParseRunOptions(arguments));
  }

  // Where the run is, for the message of a run that stops on the way.
  const CProgress& Progress() const { return progress_; }

 private:
  int RunSettingsMode(CQXDoc& document);
  int RunCalculationMode(const CRunOptions& options, CQXDoc& document, IFileSystem& files);
  int PublishHeldFiles(CStagedFiles& staged, const FileResult& saved, bool settingsKept,
                       int status);

  IFileSystem& files_;
  IMessageBox& messages_;
  ISettingsWindow* settingsWindow_;
  std::chrono::milliseconds settingsLockWait_;
  CProgress progress_;
};

}  // namespace qx
