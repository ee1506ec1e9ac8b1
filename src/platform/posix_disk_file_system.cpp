#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/chunk_line_reader.h"
#include "platform/disk_file_system.h"

namespace qx {
namespace {

std::string ErrnoText(int error) { return std::strerror(error); }

class CFileLineReader : public CChunkLineReader {
 public:
  explicit CFileLineReader(std::FILE* file) : file_(file) {}
  ~CFileLineReader() override { std::fclose(file_); }
  CFileLineReader(const CFileLineReader&) = delete;
  CFileLineReader& operator=(const CFileLineReader&) = delete;

 protected:
  std::size_t ReadChunk(char* buffer, std::size_t size, bool& failed) override {
    const std::size_t count = std::fread(buffer, 1, size, file_);
    if (count == 0 && std::ferror(file_)) failed = true;
    return count;
  }

 private:
  std::FILE* file_;
};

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

}  // namespace

CDiskFileSystem::CDiskFileSystem(std::string directory) : directory_(std::move(directory)) {}

std::string CDiskFileSystem::PathOf(const std::string& name) const {
  if (directory_.empty()) return name;
  return directory_ + "/" + name;
}

std::unique_ptr<ILineReader> CDiskFileSystem::OpenForReading(const std::string& name) {
  const std::string path = PathOf(name);
  struct stat info {};
  // A directory opens on some systems and then fails on the first read; it is no text file.
  if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return nullptr;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return nullptr;
  return std::make_unique<CFileLineReader>(file);
}

// The new contents go to a temporary file beside the target (and reach the disk where they must)
// and only then take the target's name, so the host or the next run never finds a half-written
// file.
FileResult CDiskFileSystem::ReplaceFileWith(const std::string& name, FileDurability durability,
                                            const std::function<void(IFileSink&)>& produce) {
  const std::string path = PathOf(name);
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    return FileResult::Failure(ErrnoText(EISDIR));
  }
  std::string temporary = PathOf("." + name + ".XXXXXX");
  std::vector<char> pattern(temporary.begin(), temporary.end());
  pattern.push_back('\0');
  const int descriptor = ::mkstemp(pattern.data());
  if (descriptor < 0) return FileResult::Failure(ErrnoText(errno));
  temporary = pattern.data();

  CDescriptorSink sink(descriptor);
  try {
    produce(sink);
  } catch (...) {
    ::close(descriptor);
    ::unlink(temporary.c_str());
    throw;
  }
  int error = sink.Error();
  bool ok = error == 0;
  if (ok && durability == FileDurability::kOnDisk && ::fsync(descriptor) != 0) {
    error = errno;
    ok = false;
  }
  // Keep the permissions an existing file had; a new file gets the usual ones.
  const mode_t mode = (::stat(path.c_str(), &info) == 0) ? (info.st_mode & 07777) : 0644;
  if (ok && ::fchmod(descriptor, mode) != 0) {
    error = errno;
    ok = false;
  }
  if (::close(descriptor) != 0 && ok) {
    error = errno;
    ok = false;
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    error = errno;
    ok = false;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return FileResult::Failure(ErrnoText(error));
  }
  return FileResult::Success();
}

}  // namespace qx
