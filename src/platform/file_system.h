#pragma once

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

  static FileResult Success() { return {}; }
  static FileResult Failure(std::string why) { return {false, std::move(why)}; }
};

// Lines of a text file, one at a time, without their line ends (CR LF or LF); bytes unchanged.
class ILineReader {
 public:
  virtual ~ILineReader() = default;
  // False at the end of the file or after a read error; `Failed` tells the two apart.
  virtual bool ReadLine(std::string& line) = 0;
  virtual bool Failed() const = 0;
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

// The working directory's files, named without a path.  Texts are code page 932 bytes.
class IFileSystem {
 public:
  virtual ~IFileSystem() = default;
  // Null when the file cannot be opened.
  virtual std::unique_ptr<ILineReader> OpenForReading(const std::string& name) = 0;
  // Replaces the file atomically with what `produce` writes to the sink it is handed: a reader
  // sees the old contents or all of the new ones, never a part.  When anything fails the old
  // file is left as it was.  `produce` is not called when no new file can be made.
  virtual FileResult ReplaceFileWith(const std::string& name, FileDurability durability,
                                     const std::function<void(IFileSink&)>& produce) = 0;
  // The same for contents that are known whole.
  FileResult ReplaceFile(const std::string& name, const std::string& contents,
                         FileDurability durability) {
    return ReplaceFileWith(name, durability, [&](IFileSink& sink) { sink.Write(contents); });
  }
};

// The message for a file that cannot be opened: the name, ": " and "ファイルがありません".
std::string MissingFileMessage(const std::string& name);
// The message for a file that cannot be written: the name, ": ", "書き込めません" and the reason.
std::string WriteFailureMessage(const std::string& name, const std::string& reason);

// The bytes of a text file with CR LF after every line, as QX writes all its files.
std::string JoinCrLf(const std::vector<std::string>& lines);

constexpr std::string_view kLineEnd = "\r\n";

// The bytes of a text file, built line by line with CR LF after every line, in one buffer: a
// large output costs its own size and not a string per line besides.  Given a sink, the lines
// go to it in pieces of about kPieceBytes instead, so that a large output never stands whole
// in memory; Finish() then hands over the rest.
class CTextLines {
 public:
  static constexpr std::size_t kPieceBytes = std::size_t{256} << 10;

  CTextLines() = default;
  explicit CTextLines(IFileSink& sink) : sink_(&sink) { contents_.reserve(kPieceBytes + 4096); }

  void Add(std::string_view line) {
    contents_ += line;
    End();
  }
  // For a line built in place: its text is appended to Open(), then End() closes it.
  std::string& Open() { return contents_; }
  void End() { AddEnded(kLineEnd); }
  // Bytes that end with their own CR LF: a line built whole elsewhere.
  void AddEnded(std::string_view bytes) {
    contents_ += bytes;
    if (sink_ != nullptr && contents_.size() >= kPieceBytes) Finish();
  }
  void Finish() {
    if (sink_ == nullptr || contents_.empty()) return;
    sink_->Write(contents_);
    contents_.clear();
  }
  // What has not gone to a sink.
  const std::string& Contents() const { return contents_; }

 private:
  std::string contents_;
  IFileSink* sink_ = nullptr;  // not owned; outlives the lines
};

// Writes `lines` as a text file with CR LF line ends, replacing the file atomically.
FileResult WriteTextFile(IFileSystem& files, const std::string& name,
                         const std::vector<std::string>& lines, FileDurability durability);
FileResult WriteTextFile(IFileSystem& files, const std::string& name, const CTextLines& lines,
                         FileDurability durability);

}  // namespace qx
