#pragma once

#include <string>

namespace qx {

// A run ended by the user (SIGTERM, SIGINT or SIGHUP; on Windows Ctrl+C or closing the console)
// removes the temporary file it was writing before it ends, so no half-made file is left beside
// the user's files.  Called once at start-up.
void InstallTerminationCleanup();

// Marks the temporary file being written for removal on such an end, for as long as it lives.
// Only one temporary file is written at a time.
class CPendingTemporary {
 public:
  explicit CPendingTemporary(const std::string& path);   // POSIX
  explicit CPendingTemporary(const std::wstring& path);  // Windows
  ~CPendingTemporary();
  CPendingTemporary(const CPendingTemporary&) = delete;
  CPendingTemporary& operator=(const CPendingTemporary&) = delete;
};

}  // namespace qx
