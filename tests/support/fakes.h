#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/message_box.h"

namespace qx::test {

// Files in memory.  A name listed in `failWrites` cannot be written (its new contents are
// produced in full, then refused, as on a full disk); one in `failPublishes` is written but cannot
// take its name (a failed rename); `failReadsAfter` makes the
// reader fail after that many lines, as a disk error in the middle of a file would; a name in
// `failOpens` exists but cannot be opened for that reason.  A name in `heldLocks` is locked by
// another run that never lets go; every other lock is granted at once.  Lines beyond
// kMaxLineBytes read as empty lines, as on disk.
class CMemoryFileSystem : public IFileSystem {
 public:
  FileOpening OpenForReading(const std::string& name) override;
  LockResult LockFile(const std::string& name, std::chrono::milliseconds wait) override;
  FilePreparation PrepareFile(const std::string& name, FileDurability durability,
                              const std::function<void(IFileSink&)>& produce) override;

  bool Has(const std::string& name) const { return files.count(name) != 0; }

  std::map<std::string, std::string> files;
  std::map<std::string, std::string> failWrites;     // name -> reason
  std::map<std::string, std::string> failPublishes;  // name -> reason
  std::map<std::string, std::size_t> failReadsAfter;
  std::map<std::string, ReadProblem> failOpens;
  std::set<std::string> heldLocks;
  int locksHeld = 0;
  std::vector<std::string> unlockedWrites;           // names replaced while no lock was held
  std::vector<std::chrono::milliseconds> lockWaits;  // the wait of every lock asked for
  std::vector<std::string> writeLog;                 // names in the order they were replaced
  // "write NAME" when new contents were written whole, "publish NAME" when they took the name.
  std::vector<std::string> steps;
  std::map<std::string, FileDurability> durabilities;  // as each file was last replaced
};

// Remembers every message instead of showing it.
class CRecordingMessageBox : public IMessageBox {
 public:
  void ShowError(const std::string& text) override { messages.push_back(text); }
  std::vector<std::string> messages;
};

// The lines of a file's bytes, split at CR LF; a last line without CR LF is kept as it is.
std::vector<std::string> SplitCrLf(const std::string& contents);

}  // namespace qx::test
