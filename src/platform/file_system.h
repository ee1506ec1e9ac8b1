#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

// The outcome of a file operation; `reason` says why it failed, in words a user understands.
struct FileResult {
  bool ok = true;
  std::string reason;
  bool readOnly = false;  // the target is marked read-only: the message says so instead

  static FileResult Success() { return {}; }
  static FileResult Failure(std::string why) { return {false, std::move(why)}; }
  static FileResult ReadOnly(std::string why) { return {false, std::move(why), true}; }
};

// No exchange or settings line is longer than a few hundred bytes.  A longer line is junk of
// some kind; it reads as an empty line, so that memory stays bounded whatever a file holds.
constexpr std::size_t kMaxLineBytes = std::size_t{64} << 10;

// Why a file could not be read.  Only a missing file may be created afresh: one that exists
// but cannot be read is still the user's.
enum class ReadProblem { kNone, kMissing, kNotRegularFile, kNoPermission, kReadError };

// Lines read as a block: their texts end to end, and where each ends.
struct CLineBlock {
  std::string text;
  std::vector<std::size_t> ends;

  std::size_t Count() const { return ends.size(); }
  std::string_view Line(std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : ends[i - 1];
    return std::string_view(text).substr(begin, ends[i] - begin);
  }
};

// Lines of a text file, one at a time, without their line ends (CR LF or LF); bytes unchanged.
// A line beyond kMaxLineBytes is skipped to its line end and reads as an empty line.
class ILineReader {
 public:
  virtual ~ILineReader() = default;
  // False at the end of the file or after a read error; `Failed` tells the two apart.
  virtual bool ReadLine(std::string& line) = 0;
  virtual bool Failed() const = 0;
  // The next lines as ReadLine reads them, in place of what `block` held, until `maxLines`
  // lines or `maxBytes` bytes of them are read or the file ends; false when none was left.
  virtual bool ReadLines(CLineBlock& block, std::size_t maxLines, std::size_t maxBytes);
};

// What a replaced file must survive.  Settings must survive a power failure, so they reach the
// disk before they take the file's name.  The output is a hand-over: the host reads it at once
// and never again, and a crash of the machine ends the host's session with it, so waiting for
// the disk would only make every run slower; it is still replaced atomically.
enum class FileDurability { kOnDisk, kHandOver };

// Takes the bytes of a file being written, piece by piece.  A failed write is not reported
// here but by the replacement it belongs to, which then keeps the old file.
class IFileSink {
 public:
  virtual ~IFileSink() = default;
  virtual void Write(std::string_view bytes) = 0;
};

// A file opened for reading, or why it could not be.
struct FileOpening {
  std::unique_ptr<ILineReader> reader;  // null unless opened
  ReadProblem problem = ReadProblem::kNone;

  static FileOpening Refused(ReadProblem why) { return {nullptr, why}; }
  // Why it is not open, as a problem that is never kNone (a refusal without a reason reads as a
  // missing file).
  ReadProblem Refusal() const {
    return problem == ReadProblem::kNone ? ReadProblem::kMissing : problem;
  }
};

// Held until destroyed.
class IFileLock {
 public:
  virtual ~IFileLock() = default;
};

// A lock, or why there is none: `busy` when another run held it for the whole wait, otherwise
// `problem` says why no lock could be made (the lock file's name and the reason).  A run without
// the lock writes nothing: something planted at the lock file's name (a folder, a link, a pipe)
// must not let two runs take the same labels.
struct LockResult {
  std::unique_ptr<IFileLock> lock;
  bool busy = false;
  std::string problem;
};

// How long a run waits for another run in the same folder before it gives up.
constexpr std::chrono::milliseconds kSettingsLockWait{10000};

// The new contents of a file, written whole beside it (and on the disk where they must be), that
// take the file's name only when published.  Destroyed unpublished, they are removed and the file
// stays as it was.
class IPreparedFile {
 public:
  virtual ~IPreparedFile() = default;
  // Atomically: a reader sees the old contents or all of the new ones.
  virtual FileResult Publish() = 0;
};

struct FilePreparation {
  FileResult result;
  std::unique_ptr<IPreparedFile> file;  // null unless `result` is ok
};

// The working directory's files, named without a path.  Texts are code page 932 bytes.
class IFileSystem {
 public:
  virtual ~IFileSystem() = default;
  // Only regular files open (through symbolic links); opening never waits on a pipe or device.
  virtual FileOpening OpenForReading(const std::string& name) = 0;
  // An exclusive lock that belongs to the file `name` (a lock file beside its real place, so
  // that folders sharing one file through links share the lock too), waiting at most `wait`.
  virtual LockResult LockFile(const std::string& name, std::chrono::milliseconds wait) = 0;
  // Writes what `produce` writes to the sink it is handed as the new contents of the file,
  // ready to replace it.  When anything fails the old file is left as it was and nothing stays
  // beside it.  `produce` is not called when no new file can be made.  A symbolic link stays a
  // link: its target is replaced.  A replaced file keeps its permission bits; a read-only file
  // is refused.
  virtual FilePreparation PrepareFile(const std::string& name, FileDurability durability,
                                      const std::function<void(IFileSink&)>& produce) = 0;
  // Prepares the new contents and publishes them at once, unless the files are held back (see
  // the run's staged files).
  virtual FileResult ReplaceFileWith(const std::string& name, FileDurability durability,
                                     const std::function<void(IFileSink&)>& produce) {
    FilePreparation prepared = PrepareFile(name, durability, produce);
    if (!prepared.result.ok) return prepared.result;
    return prepared.file->Publish();
  }
  // The same for contents that are known whole.
  FileResult ReplaceFile(const std::string& name, const std::string& contents,
                         FileDurability durability) {
    return ReplaceFileWith(name, durability, [&](IFileSink& sink) { sink.Write(contents); });
  }
};

// The bytes of a text file with CR LF after every line, as QX writes all its files.
std::string JoinCrLf(const std::vector<std::string>& lines);

// Writes `lines` as a text file with CR LF line ends, replacing the file atomically.
FileResult WriteTextFile(IFileSystem& files, const std::string& name,
                         const std::vector<std::string>& lines, FileDurability durability);

}  // namespace qx
