#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/chunk_line_reader.h"
#include "platform/disk_file_system.h"
#include "platform/message_texts.h"
#include "platform/posix_paths.h"
#include "platform/termination_cleanup.h"

namespace qx {
namespace {

std::string ErrnoText(int error) { return std::strerror(error); }

class CFileLineReader : public CChunkLineReader {
 public:
  explicit CFileLineReader(int descriptor) : descriptor_(descriptor) {}
  ~CFileLineReader() override { ::close(descriptor_); }
  CFileLineReader(const CFileLineReader&) = delete;
  CFileLineReader& operator=(const CFileLineReader&) = delete;

 protected:
  std::size_t ReadChunk(char* buffer, std::size_t size, bool& failed) override {
    for (;;) {
      const ssize_t count = ::read(descriptor_, buffer, size);
      if (count >= 0) return static_cast<std::size_t>(count);
      if (errno == EINTR) continue;
      failed = true;
      return 0;
    }
  }

 private:
  int descriptor_;
};

ReadProblem ProblemOfOpen(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return ReadProblem::kMissing;
    case EACCES:
    case EPERM: return ReadProblem::kNoPermission;
    case ENXIO:  // a socket
    case ENODEV: return ReadProblem::kNotRegularFile;
    default: return ReadProblem::kReadError;
  }
}

// Only a regular file is read, and then with ordinary blocking reads.
ReadProblem ProblemOfOpened(int descriptor) {
  struct stat info {};
  if (::fstat(descriptor, &info) != 0) return ReadProblem::kReadError;
  if (!S_ISREG(info.st_mode)) return ReadProblem::kNotRegularFile;
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return ReadProblem::kReadError;
  }
  return ReadProblem::kNone;
}

// A directory or a file of another kind (a pipe, a device) is no settings file or output to
// replace; a read-only file is the user's wish not to have it changed, as on Windows.
FileResult RefusedTarget(const std::string& path, const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return FileResult::Failure(ErrnoText(EISDIR));
  if (!S_ISREG(info.st_mode)) return FileResult::Failure(Cp932(texts::kNotRegularFile));
  // Write bits decide for the owner; `access` for everybody else (root may write anything).
  const bool readOnly =
      (info.st_mode & 0222) == 0 || (::access(path.c_str(), W_OK) != 0 && errno == EACCES);
  return readOnly ? FileResult::ReadOnly(ErrnoText(EACCES)) : FileResult::Success();
}

// Writes everything or reports why not; short writes are retried.
bool WriteAll(int descriptor, std::string_view contents, int& error) {
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    const ssize_t written = ::write(descriptor, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

// The bytes go straight to the temporary file; after the first failure nothing more is tried.
class CDescriptorSink : public IFileSink {
 public:
  explicit CDescriptorSink(int descriptor) : descriptor_(descriptor) {}
  void Write(std::string_view bytes) override {
    if (error_ == 0 && !WriteAll(descriptor_, bytes, error_) && error_ == 0) error_ = EIO;
  }
  int Error() const { return error_; }

 private:
  int descriptor_;
  int error_ = 0;
};

// The written temporary file made ready to take the target's name: on the disk where it must
// be, with the permissions of the file it replaces (never its set-ID or sticky bits).  0 or
// the error.
int Complete(int descriptor, FileDurability durability, const struct stat* replaced) {
  if (durability == FileDurability::kOnDisk && ::fsync(descriptor) != 0) return errno;
  if (replaced != nullptr && ::fchmod(descriptor, replaced->st_mode & 0777) != 0) return errno;
  return 0;
}

// A temporary file written whole and closed; removed unless it took the target's name.
class CPreparedDiskFile : public IPreparedFile {
 public:
  CPreparedDiskFile(std::string temporary, std::string target)
      : temporary_(std::move(temporary)), target_(std::move(target)), pending_(temporary_) {}
  ~CPreparedDiskFile() override {
    if (!published_) ::unlink(temporary_.c_str());
  }
  CPreparedDiskFile(const CPreparedDiskFile&) = delete;
  CPreparedDiskFile& operator=(const CPreparedDiskFile&) = delete;

  FileResult Publish() override {
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
      return FileResult::Failure(ErrnoText(errno));
    }
    published_ = true;
    return FileResult::Success();
  }

 private:
  std::string temporary_;
  std::string target_;
  CPendingTemporary pending_;
  bool published_ = false;
};

}  // namespace

CDiskFileSystem::CDiskFileSystem(std::string directory) : directory_(std::move(directory)) {}

std::string CDiskFileSystem::PathOf(const std::string& name) const {
  if (directory_.empty()) return name;
  return directory_ + "/" + name;
}

// Opened without blocking, so a pipe nobody writes to or a device cannot hold the run.
FileOpening CDiskFileSystem::OpenForReading(const std::string& name) {
  const int descriptor = ::open(PathOf(name).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return FileOpening::Refused(ProblemOfOpen(errno));
  const ReadProblem problem = ProblemOfOpened(descriptor);
  if (problem != ReadProblem::kNone) {
    ::close(descriptor);
    return FileOpening::Refused(problem);
  }
  return {std::make_unique<CFileLineReader>(descriptor), ReadProblem::kNone};
}

// The new contents go to a temporary file beside the target (and reach the disk where they must)
// and only then may take the target's name, so the host or the next run never finds a
// half-written file.  The target is where a symbolic link leads, so the link and whoever shares
// it keep it.  The temporary name is fixed, so a run removes what a killed run left; runs in one
// folder are serialised by the settings lock.
FilePreparation CDiskFileSystem::PrepareFile(const std::string& name, FileDurability durability,
                                             const std::function<void(IFileSink&)>& produce) {
  std::string path;
  int error = 0;
  if (!FollowLinks(PathOf(name), path, error)) return {FileResult::Failure(ErrnoText(error)), {}};
  struct stat info {};
  const bool exists = ::stat(path.c_str(), &info) == 0;
  if (exists) {
    FileResult refused = RefusedTarget(path, info);
    if (!refused.ok) return {std::move(refused), {}};
  }
  const std::string temporary = HiddenBeside(path, ".qx-new");
  // From here the temporary file is removed on every way out, a signal's included.
  auto prepared = std::make_unique<CPreparedDiskFile>(temporary, path);
  ::unlink(temporary.c_str());
  // A new file gets 0666 less the umask, like any file the user makes.
  const int descriptor =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (descriptor < 0) return {FileResult::Failure(ErrnoText(errno)), {}};

  CDescriptorSink sink(descriptor);
  try {
    produce(sink);
  } catch (...) {
    ::close(descriptor);
    throw;
  }
  error = sink.Error();
  if (error == 0) error = Complete(descriptor, durability, exists ? &info : nullptr);
  if (::close(descriptor) != 0 && error == 0) error = errno;
  if (error != 0) return {FileResult::Failure(ErrnoText(error)), {}};
  return {FileResult::Success(), std::move(prepared)};
}

}  // namespace qx
