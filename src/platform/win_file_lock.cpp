/*
 * Gives a run exclusive use of a settings file through a lock file beside it. LockFile opens or
 * creates that file, polls TryLock until the lock is won or the wait is over, and hands the open
 * handle to a CHandleLock, whose destruction ends the lock.
 */
#include <chrono>
#include <string>

#include "platform/disk_file_system.h"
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

}  // namespace

// The lock file stays: removing it would let a waiting run lock a file nobody else sees.  A
// killed run's lock goes with its process.
LockResult CDiskFileSystem::LockFile(const std::string& name, std::chrono::milliseconds wait) {
  std::wstring path;
  if (!Cp932NameToWide(PathOf(name), path)) return {};
  const std::wstring lockPath = Beside(FinalTargetOf(path), L".lock");
  const HANDLE file = ::CreateFileW(lockPath.c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (TryLock(file)) return {std::make_unique<CHandleLock>(file), false};
    // Read before CloseHandle can change it; an error other than a held lock ends the wait early.
    // The deadline is checked after a try, so a wait of 0 still tries once.
    const bool held = ::GetLastError() == ERROR_LOCK_VIOLATION;
    if (!held || std::chrono::steady_clock::now() >= deadline) {
      ::CloseHandle(file);
      LockResult result;
      result.busy = held;
      return result;
    }
    ::Sleep(kRetryPauseMs);
  }
}

}  // namespace qx
