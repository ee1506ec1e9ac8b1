#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/disk_file_system.h"
#include "platform/posix_paths.h"

namespace qx {
namespace {

constexpr std::chrono::milliseconds kRetryPause{20};

class CDescriptorLock : public IFileLock {
 public:
  explicit CDescriptorLock(int descriptor) : descriptor_(descriptor) {}
  ~CDescriptorLock() override { ::close(descriptor_); }  // releases the lock
  CDescriptorLock(const CDescriptorLock&) = delete;
  CDescriptorLock& operator=(const CDescriptorLock&) = delete;

 private:
  int descriptor_;
};

// The lock file stays: removing it would let a waiting run lock a file nobody else sees.  One
// that another user made (and this one may not write) still locks when opened for reading.
int OpenLockFile(const std::string& path) {
  constexpr int kFlags = O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC;
  int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0666);
  if (descriptor < 0) descriptor = ::open(path.c_str(), O_RDONLY | kFlags);
  if (descriptor < 0) return -1;
  struct stat info {};
  if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(descriptor);
    return -1;
  }
  return descriptor;
}

}  // namespace

// A killed run's lock goes with its process, so a wait ends at the latest when the other run
// does.
LockResult CDiskFileSystem::LockFile(const std::string& name, std::chrono::milliseconds wait) {
  std::string target;
  int error = 0;
  if (!FollowLinks(PathOf(name), target, error)) return {};
  const int descriptor = OpenLockFile(HiddenBeside(target, ".lock"));
  if (descriptor < 0) return {};
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
      return {std::make_unique<CDescriptorLock>(descriptor), false};
    }
    const bool held = errno == EWOULDBLOCK || errno == EINTR;
    if (!held || std::chrono::steady_clock::now() >= deadline) {
      ::close(descriptor);
      LockResult result;
      result.busy = held;
      return result;
    }
    std::this_thread::sleep_for(kRetryPause);
  }
}

}  // namespace qx
