#pragma once

#include <string>

namespace qx {

// A run ended by the user (SIGTERM, SIGINT or SIGHUP; on Windows Ctrl+C or closing the console)
// removes the temporary file it was writing before it ends, so no half-made file is left beside
// the user's files.  Called once at start-up.
void InstallTerminationCleanup();

// At most this many temporary files are pending at a time: the output and the settings, both
// written before either takes its name.
constexpr int kMaxPendingTemporaries = 2;

// Marks a temporary file for removal on such an end, for as long as it lives.  A mark beyond
// kMaxPendingTemporaries is not made; such a file is left to the next run, which removes it.
class CPendingTemporary {
 public:
  explicit CPendingTemporary(const std::string& path);   // POSIX
  explicit CPendingTemporary(const std::wstring& path);  // Windows
  ~CPendingTemporary();
  CPendingTemporary(const CPendingTemporary&) = delete;
  CPendingTemporary& operator=(const CPendingTemporary&) = delete;

 private:
  int slot_ = -1;  // none
};

}  // namespace qx
