#pragma once

#include <string>

#include "figures/figure.h"
#include "output/error_report.h"
#include "platform/file_system.h"
#include "platform/message_box.h"

namespace qx {

// The messages of the problems the rooms return, as the message box shows them (code page 932),
// from the texts of platform/message_texts.h.  Only the program's front (this room, and the
// windows above it) shows messages.

// What keeps a file from being read, in the user's words.
std::string ReadProblemText(ReadProblem problem);
// The file's name, ": " and what keeps it from being read.
std::string ReadProblemMessage(const std::string& name, ReadProblem problem);
// The file's name, ": ", "書き込めません" and the reason in brackets.
std::string WriteFailureMessage(const std::string& name, const std::string& reason);
// The same for a failed replacement; a read-only target gets its own words.
std::string WriteFailureMessage(const std::string& name, const FileResult& result);
// A run that waited in vain for another run using `name`.
std::string BusyFileMessage(const std::string& name);
// A run that could not make the lock of `name`, and why.
std::string LockFailureMessage(const std::string& name, const std::string& problem);
// Settings mode without a window to show.
std::string NoSettingsWindowMessage();
// Why the reported layer cannot be computed, naming the layer (and its group where the drawing
// has several).
std::string LayerProblemMessage(const CReportedLayer& reported, LayerProblem problem);

// The settings file's problems, shown if there is one: from the run and from the settings form.
void ShowSettingsLoadProblem(IMessageBox& messages, ReadProblem problem);
void ShowSettingsSaveProblem(IMessageBox& messages, const FileResult& saved);

}  // namespace qx
