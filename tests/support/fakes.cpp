/*
 * An in-memory file system for tests, with failures chosen by file name. Reading goes through a
 * line reader over a file's contents. Writing takes two steps: PrepareFile collects the new
 * contents, and the object it returns puts them into `files` on Publish. The maps of failures are
 * looked up at each step, while locks, writes and publishes leave records a test can check for
 * order.
 */
#include "support/fakes.h"

namespace qx::test {
namespace {

class CMemoryLineReader : public ILineReader {
 public:
  CMemoryLineReader(std::string contents, std::size_t failAfter)
      : contents_(std::move(contents)), failAfter_(failAfter) {}

  bool ReadLine(std::string& line) override {
    if (failed_ || position_ >= contents_.size()) return false;
    // The failure comes only if text remains: with "a\nb" and a limit of 1 the second call fails,
    // with a limit of 2 both lines are read and the end is an ordinary one.
    if (linesRead_ == failAfter_) {
      failed_ = true;
      return false;
    }
    std::size_t end = contents_.find('\n', position_);
    if (end == std::string::npos) end = contents_.size();
    line = contents_.substr(position_, end - position_);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // An overlong line comes back empty but still counts as read, so later lines keep their
    // numbers.
    if (line.size() > kMaxLineBytes) line.clear();
    // May end one past the size when the last line has no line feed, hence the >= test above.
    position_ = end + 1;
    ++linesRead_;
    return true;
  }
  bool Failed() const override { return failed_; }

 private:
  std::string contents_;
  std::size_t failAfter_;
  std::size_t position_ = 0;
  std::size_t linesRead_ = 0;
  bool failed_ = false;
};

class CMemoryLock : public IFileLock {
 public:
  explicit CMemoryLock(int& held) : held_(held) { ++held_; }
  ~CMemoryLock() override { --held_; }
  // A copy would lower the count twice on destruction.
  CMemoryLock(const CMemoryLock&) = delete;
  CMemoryLock& operator=(const CMemoryLock&) = delete;

 private:
  int& held_;
};

}  // namespace

FileOpening CMemoryFileSystem::OpenForReading(const std::string& name) {
  // A refusal set for the name wins even over a file that exists.
  const auto refused = failOpens.find(name);
  if (refused != failOpens.end()) return FileOpening::Refused(refused->second);
  const auto file = files.find(name);
  if (file == files.end()) return FileOpening::Refused(ReadProblem::kMissing);
  const auto failure = failReadsAfter.find(name);
  // SIZE_MAX stands for no failure.
  const std::size_t failAfter = failure == failReadsAfter.end() ? SIZE_MAX : failure->second;
  return {std::make_unique<CMemoryLineReader>(file->second, failAfter), ReadProblem::kNone};
}

LockResult CMemoryFileSystem::LockFile(const std::string& name, std::chrono::milliseconds wait) {
  lockWaits.push_back(wait);
  LockResult result;
  if (heldLocks.count(name) != 0) {
    result.busy = true;
    return result;
  }
  result.lock = std::make_unique<CMemoryLock>(locksHeld);
  return result;
}

namespace {

// New contents that replace `name` in `files` when published.
class CMemoryPreparedFile : public IPreparedFile {
 public:
  CMemoryPreparedFile(CMemoryFileSystem& files, std::string name, std::string contents,
                      FileDurability durability)
      : files_(files),
        name_(std::move(name)),
        contents_(std::move(contents)),
        durability_(durability) {}

  FileResult Publish() override {
    const auto failure = files_.failPublishes.find(name_);
    if (failure != files_.failPublishes.end()) return FileResult::Failure(failure->second);
    // Any lock held at this moment counts, whichever file it was taken for.
    if (files_.locksHeld == 0) files_.unlockedWrites.push_back(name_);
    // Moves the contents out, so publish an object successfully only once; a refused publish
    // returns earlier and keeps them.
    files_.files[name_] = std::move(contents_);
    files_.durabilities[name_] = durability_;
    files_.writeLog.push_back(name_);
    files_.steps.push_back("publish " + name_);
    return FileResult::Success();
  }

 private:
  CMemoryFileSystem& files_;
  std::string name_;
  std::string contents_;
  FileDurability durability_;
};

}  // namespace

// The new contents are produced in full, as on disk, and only then refused or kept.
FilePreparation CMemoryFileSystem::PrepareFile(const std::string& name, FileDurability durability,
                                               const std::function<void(IFileSink&)>& produce) {
  class CStringSink : public IFileSink {
   public:
    void Write(std::string_view bytes) override { contents.append(bytes); }
    std::string contents;
  } sink;
  produce(sink);
  const auto failure = failWrites.find(name);
  if (failure != failWrites.end()) return {FileResult::Failure(failure->second), {}};
  steps.push_back("write " + name);
  return {FileResult::Success(),
          std::make_unique<CMemoryPreparedFile>(*this, name, std::move(sink.contents), durability)};
}

// "a\r\nb" and "a\r\nb\r\n" both give two lines, since a final CR LF adds no empty one; a lone
// line feed stays inside its line.
std::vector<std::string> SplitCrLf(const std::string& contents) {
  std::vector<std::string> lines;
  std::size_t position = 0;
  while (position < contents.size()) {
    const std::size_t end = contents.find("\r\n", position);
    if (end == std::string::npos) {
      lines.push_back(contents.substr(position));
      break;
    }
    lines.push_back(contents.substr(position, end - position));
    position = end + 2;
  }
  return lines;
}

}  // namespace qx::test
