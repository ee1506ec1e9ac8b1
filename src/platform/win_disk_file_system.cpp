#include "platform/win_api.h"

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/chunk_line_reader.h"
#include "platform/disk_file_system.h"
#include "platform/message_texts.h"
#include "platform/termination_cleanup.h"
#include "platform/win_final_path.h"
#include "platform/win_wide_text.h"

namespace qx {
namespace {

class CFileLineReader : public CChunkLineReader {
 public:
  explicit CFileLineReader(HANDLE file) : file_(file) {}
  ~CFileLineReader() override { ::CloseHandle(file_); }
  CFileLineReader(const CFileLineReader&) = delete;
  CFileLineReader& operator=(const CFileLineReader&) = delete;

 protected:
  std::size_t ReadChunk(char* buffer, std::size_t size, bool& failed) override {
    DWORD count = 0;
    if (!::ReadFile(file_, buffer, static_cast<DWORD>(size), &count, nullptr)) {
      failed = true;
      return 0;
    }
    return count;
  }

 private:
  HANDLE file_;
};

// A directory may not be replaced by a text file, nor a file the user marked read-only.
FileResult RefusedTarget(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return FileResult::Success();
  const std::string denied = SystemErrorText(ERROR_ACCESS_DENIED);
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return FileResult::Failure(denied);
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return FileResult::ReadOnly(denied);
  return FileResult::Success();
}

ReadProblem ProblemOfOpen(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME: return ReadProblem::kMissing;
    case ERROR_ACCESS_DENIED: return ReadProblem::kNoPermission;
    default: return ReadProblem::kReadError;
  }
}

// Writes everything or reports why not; short writes are retried.
bool WriteAll(HANDLE file, std::string_view contents, DWORD& error) {
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    const DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
    DWORD written = 0;
    if (!::WriteFile(file, data, chunk, &written, nullptr)) {
      error = ::GetLastError();
      return false;
    }
    data += written;
    left -= written;
  }
  return true;
}

// The bytes go straight to the temporary file; after the first failure nothing more is tried.
class CHandleSink : public IFileSink {
 public:
  explicit CHandleSink(HANDLE file) : file_(file) {}
  void Write(std::string_view bytes) override {
    if (error_ == 0 && !WriteAll(file_, bytes, error_) && error_ == 0) error_ = ERROR_WRITE_FAULT;
  }
  DWORD Error() const { return error_; }

 private:
  HANDLE file_;
  DWORD error_ = 0;
};

// The temporary name is fixed, so a run removes what a killed run left (CREATE_ALWAYS); runs
// in one folder are serialised by the settings lock.  Deleting stays allowed, so that the
// console's control handler can remove it while it is open.
HANDLE CreateTemporaryBeside(const std::wstring& target, std::wstring& temporary, DWORD& error) {
  temporary = Beside(target, L".qx-new");
  const HANDLE file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) error = ::GetLastError();
  return file;
}

// A temporary file written whole and closed; deleted unless it took the target's name.
class CPreparedDiskFile : public IPreparedFile {
 public:
  CPreparedDiskFile(std::wstring temporary, std::wstring target, FileDurability durability)
      : temporary_(std::move(temporary)),
        target_(std::move(target)),
        durability_(durability),
        pending_(temporary_) {}
  ~CPreparedDiskFile() override {
    if (!published_) ::DeleteFileW(temporary_.c_str());
  }
  CPreparedDiskFile(const CPreparedDiskFile&) = delete;
  CPreparedDiskFile& operator=(const CPreparedDiskFile&) = delete;

  FileResult Publish() override {
    const DWORD moveFlags = MOVEFILE_REPLACE_EXISTING |
                            (durability_ == FileDurability::kOnDisk ? MOVEFILE_WRITE_THROUGH : 0);
    if (!::MoveFileExW(temporary_.c_str(), target_.c_str(), moveFlags)) {
      return FileResult::Failure(SystemErrorText(::GetLastError()));
    }
    published_ = true;
    return FileResult::Success();
  }

 private:
  std::wstring temporary_;
  std::wstring target_;
  FileDurability durability_;
  CPendingTemporary pending_;
  bool published_ = false;
};

}  // namespace

CDiskFileSystem::CDiskFileSystem(std::string directory) : directory_(std::move(directory)) {}

std::string CDiskFileSystem::PathOf(const std::string& name) const {
  if (directory_.empty()) return name;
  return directory_ + "\\" + name;
}

// Only a file on a disk is read: a directory, a pipe or a device is no text file of QX's.
FileOpening CDiskFileSystem::OpenForReading(const std::string& name) {
  std::wstring path;
  if (!Cp932NameToWide(PathOf(name), path)) return FileOpening::Refused(ReadProblem::kMissing);
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES)
    return FileOpening::Refused(ProblemOfOpen(::GetLastError()));
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return FileOpening::Refused(ReadProblem::kNotRegularFile);
  }
  // Another program may still hold the file open; reading beside it is harmless.
  const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FileOpening::Refused(ProblemOfOpen(::GetLastError()));
  if (::GetFileType(file) != FILE_TYPE_DISK) {
    ::CloseHandle(file);
    return FileOpening::Refused(ReadProblem::kNotRegularFile);
  }
  return {std::make_unique<CFileLineReader>(file), ReadProblem::kNone};
}

// The new contents go to a temporary file beside the target (and reach the disk where they must)
// and only then may take the target's name, so the host or the next run never finds a
// half-written file.
FilePreparation CDiskFileSystem::PrepareFile(const std::string& name, FileDurability durability,
                                             const std::function<void(IFileSink&)>& produce) {
  std::wstring named;
  if (!Cp932NameToWide(PathOf(name), named)) {
    return {FileResult::Failure(Cp932(texts::kInvalidName)), {}};
  }
  // A symbolic link stays: the file it leads to is replaced.
  const std::wstring path = FinalTargetOf(named);
  // Checked before anything is written: a rename is not refused by every file system.
  FileResult refused = RefusedTarget(path);
  if (!refused.ok) return {std::move(refused), {}};

  DWORD error = 0;
  std::wstring temporary;
  auto prepared = std::make_unique<CPreparedDiskFile>(Beside(path, L".qx-new"), path, durability);
  const HANDLE file = CreateTemporaryBeside(path, temporary, error);
  if (file == INVALID_HANDLE_VALUE) return {FileResult::Failure(SystemErrorText(error)), {}};

  CHandleSink sink(file);
  try {
    produce(sink);
  } catch (...) {
    ::CloseHandle(file);
    throw;
  }
  error = sink.Error();
  if (error == 0 && durability == FileDurability::kOnDisk && !::FlushFileBuffers(file)) {
    error = ::GetLastError();
  }
  if (!::CloseHandle(file) && error == 0) error = ::GetLastError();
  if (error != 0) return {FileResult::Failure(SystemErrorText(error)), {}};
  return {FileResult::Success(), std::move(prepared)};
}

}  // namespace qx
