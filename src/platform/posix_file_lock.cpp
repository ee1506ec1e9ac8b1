#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "platform/disk_file_system.h"
#include "platform/message_texts.h"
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

// What keeps `path` from serving as a lock: its name and why.
std::string ProblemOf(const std::string& path, int error) {
  // O_NOFOLLOW refuses a symbolic link with ELOOP.
  return NameOf(path) + ": " +
         (error == ELOOP ? Cp932(texts::kNotRegularFile) : std::strerror(error));
}

// The lock file stays: removing it would let a waiting run lock a file nobody else sees.  One
// that another user made (and this one may not write) still locks when opened for reading.
// Anything else at its name (a folder, a symbolic link, a pipe) is refused with the reason, so
// that no name planted there can switch the lock off; a pipe is opened without waiting.
int OpenLockFile(const std::string& path, std::string& problem) {
  constexpr int kFlags = O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC;
  int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0666);
  const int error = errno;  // why it cannot be made says more than why it is not there
  if (descriptor < 0 && error != ELOOP) descriptor = ::open(path.c_str(), O_RDONLY | kFlags);
  if (descriptor < 0) {
    problem = ProblemOf(path, error);
    return -1;
  }
  struct stat info {};
  if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
    problem = ProblemOf(path, ELOOP);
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
  LockResult refused;
  if (!FollowLinks(PathOf(name), target, error)) {
    refused.problem = ProblemOf(PathOf(name), error);
    return refused;
  }
  const int descriptor = OpenLockFile(HiddenBeside(target, ".lock"), refused.problem);
  if (descriptor < 0) return refused;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
      LockResult taken;
      taken.lock = std::make_unique<CDescriptorLock>(descriptor);
      return taken;
    }
    const int lockError = errno;
    const bool held = lockError == EWOULDBLOCK || lockError == EINTR;
    if (!held || std::chrono::steady_clock::now() >= deadline) {
      ::close(descriptor);
      refused.busy = held;
      if (!held) refused.problem = ProblemOf(HiddenBeside(target, ".lock"), lockError);
      return refused;
    }
    std::this_thread::sleep_for(kRetryPause);
  }
}

}  // namespace qx
