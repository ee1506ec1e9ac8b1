#include <chrono>
#include <string>

#include "platform/disk_file_system.h"
#include "platform/message_texts.h"
#include "platform/win_api.h"
#include "platform/win_final_path.h"
#include "platform/win_wide_text.h"

namespace qx {
namespace {

constexpr DWORD kRetryPauseMs = 20;

class CHandleLock : public IFileLock {
 public:
  explicit CHandleLock(HANDLE file) : file_(file) {}
  ~CHandleLock() override { ::CloseHandle(file_); }  // releases the lock
  CHandleLock(const CHandleLock&) = delete;
  CHandleLock& operator=(const CHandleLock&) = delete;

 private:
  HANDLE file_;
};

// Locks the one byte at offset 0, which works on an empty file too, and returns at once when
// another handle holds it.
bool TryLock(HANDLE file) {
  OVERLAPPED start{};
  return ::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start) !=
         0;
}

// What keeps the lock file at `lockPath` from serving as a lock: its name and why.
std::string ProblemOf(const std::wstring& lockPath, const std::string& why) {
  const std::size_t slash = lockPath.find_last_of(L"\\/");
  return WideToCp932(slash == std::wstring::npos ? lockPath : lockPath.substr(slash + 1)) + ": " +
         why;
}

}  // namespace

// The lock file stays: removing it would let a waiting run lock a file nobody else sees.  A
// killed run's lock goes with its process.  A folder at its name cannot be opened as a file and
// is refused with the reason, as is anything that is no file on a disk, so nothing planted there
// switches the lock off; a link to a file is followed by every run alike and locks that file.
LockResult CDiskFileSystem::LockFile(const std::string& name, std::chrono::milliseconds wait) {
  LockResult refused;
  std::wstring path;
  if (!Cp932NameToWide(PathOf(name), path)) {
    refused.problem = name + ": " + SystemErrorText(ERROR_INVALID_NAME);
    return refused;
  }
  const std::wstring lockPath = Beside(FinalTargetOf(path), L".lock");
  constexpr DWORD kShared = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  HANDLE file = ::CreateFileW(lockPath.c_str(), GENERIC_READ | GENERIC_WRITE, kShared, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
  // One that another user made (or marked read-only) still locks when opened for reading.
  if (file == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_ACCESS_DENIED) {
    file = ::CreateFileW(lockPath.c_str(), GENERIC_READ, kShared, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) ::SetLastError(ERROR_ACCESS_DENIED);
  }
  if (file == INVALID_HANDLE_VALUE) {
    refused.problem = ProblemOf(lockPath, SystemErrorText(::GetLastError()));
    return refused;
  }
  if (::GetFileType(file) != FILE_TYPE_DISK) {
    ::CloseHandle(file);
    refused.problem = ProblemOf(lockPath, Cp932(texts::kNotRegularFile));
    return refused;
  }
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (TryLock(file)) {
      LockResult taken;
      taken.lock = std::make_unique<CHandleLock>(file);
      return taken;
    }
    const DWORD error = ::GetLastError();
    const bool held = error == ERROR_LOCK_VIOLATION;
    if (!held || std::chrono::steady_clock::now() >= deadline) {
      ::CloseHandle(file);
      refused.busy = held;
      if (!held) refused.problem = ProblemOf(lockPath, SystemErrorText(error));
      return refused;
    }
    ::Sleep(kRetryPauseMs);
  }
}

}  // namespace qx
