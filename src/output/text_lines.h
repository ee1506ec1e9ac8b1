#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace qx {

// Takes the bytes of an output file piece by piece, wherever they go: the writers know nothing
// of files, so whoever hands them a sink decides where the bytes land and what a failed write
// means.
class ITextSink {
 public:
  virtual ~ITextSink() = default;
  virtual void Write(std::string_view bytes) = 0;
};

constexpr std::string_view kLineEnd = "\r\n";

// The bytes of a text file, built line by line with CR LF after every line, in one buffer: a
// large output costs its own size and not a string per line besides.  Given a sink, the lines
// go to it in pieces of about kPieceBytes instead, so that a large output never stands whole
// in memory; Finish() then hands over the rest.
class CTextLines {
 public:
  static constexpr std::size_t kPieceBytes = std::size_t{256} << 10;

  CTextLines() = default;
  explicit CTextLines(ITextSink& sink) : sink_(&sink) { contents_.reserve(kPieceBytes + 4096); }
  // Lines built in the room of `buffer`, whose bytes are dropped.
  explicit CTextLines(std::string buffer) : contents_(std::move(buffer)) { contents_.clear(); }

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
  // Whole lines made elsewhere, after those added so far: to the sink as they are.
  void AddLines(std::string_view bytes) {
    if (sink_ == nullptr) {
      contents_ += bytes;
      return;
    }
    Finish();
    sink_->Write(bytes);
  }
  void Finish() {
    if (sink_ == nullptr || contents_.empty()) return;
    sink_->Write(contents_);
    contents_.clear();
  }
  // What has not gone to a sink.
  const std::string& Contents() const { return contents_; }
  std::string TakeContents() { return std::move(contents_); }

 private:
  std::string contents_;
  ITextSink* sink_ = nullptr;  // not owned; outlives the lines
};

}  // namespace qx
