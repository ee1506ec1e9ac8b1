#include "platform/win_api.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/chunk_line_reader.h"
#include "platform/disk_file_system.h"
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

// A directory, or a file the user marked read-only: neither may be replaced by a text file.
bool RefusesReplacement(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0;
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

// A new file beside the target that no other run uses: the name, the process and a counter.
HANDLE CreateTemporaryBeside(const std::wstring& target, std::wstring& temporary, DWORD& error) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = target + L"." + std::to_wstring(::GetCurrentProcessId()) + L"." +
                std::to_wstring(++counter) + L".tmp";
    const HANDLE file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) return file;
    error = ::GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
  }
  return INVALID_HANDLE_VALUE;
}

// 名前に使えない文字があります (the name holds a byte sequence that is no character)
const char kInvalidNameReason[] =
    "\x96\xbc\x91O\x82\xc9\x8eg\x82\xa6\x82\xc8\x82\xa2\x95\xb6\x8e\x9a\x82\xaa\x82\xa0\x82\xe8"
    "\x82\xdc\x82\xb7";

}  // namespace

CDiskFileSystem::CDiskFileSystem(std::string directory) : directory_(std::move(directory)) {}

std::string CDiskFileSystem::PathOf(const std::string& name) const {
  if (directory_.empty()) return name;
  return directory_ + "\\" + name;
}

std::unique_ptr<ILineReader> CDiskFileSystem::OpenForReading(const std::string& name) {
  std::wstring path;
  if (!Cp932NameToWide(PathOf(name), path)) return nullptr;
  // Another program may still hold the file open; reading beside it is harmless.
  const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  return std::make_unique<CFileLineReader>(file);
}

// The new contents go to a temporary file beside the target (and reach the disk where they must)
// and only then take the target's name, so the host or the next run never finds a half-written
// file.
FileResult CDiskFileSystem::ReplaceFileWith(const std::string& name, FileDurability durability,
                                            const std::function<void(IFileSink&)>& produce) {
  std::wstring path;
  if (!Cp932NameToWide(PathOf(name), path)) return FileResult::Failure(kInvalidNameReason);
  // Checked before anything is written: a rename is not refused by every file system.
  if (RefusesReplacement(path)) return FileResult::Failure(SystemErrorText(ERROR_ACCESS_DENIED));

  DWORD error = 0;
  std::wstring temporary;
  const HANDLE file = CreateTemporaryBeside(path, temporary, error);
  if (file == INVALID_HANDLE_VALUE) return FileResult::Failure(SystemErrorText(error));

  const bool onDisk = durability == FileDurability::kOnDisk;
  CHandleSink sink(file);
  try {
    produce(sink);
  } catch (...) {
    ::CloseHandle(file);
    ::DeleteFileW(temporary.c_str());
    throw;
  }
  error = sink.Error();
  bool ok = error == 0;
  if (ok && onDisk && !::FlushFileBuffers(file)) {
    error = ::GetLastError();
    ok = false;
  }
  if (!::CloseHandle(file) && ok) {
    error = ::GetLastError();
    ok = false;
  }
  const DWORD moveFlags = MOVEFILE_REPLACE_EXISTING | (onDisk ? MOVEFILE_WRITE_THROUGH : 0);
  if (ok && !::MoveFileExW(temporary.c_str(), path.c_str(), moveFlags)) {
    error = ::GetLastError();
    ok = false;
  }
  if (!ok) {
    ::DeleteFileW(temporary.c_str());
    return FileResult::Failure(SystemErrorText(error));
  }
  return FileResult::Success();
}

}  // namespace qx
