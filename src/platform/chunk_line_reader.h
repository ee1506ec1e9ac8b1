#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace qx {

// Splits a file into lines while reading it in large chunks, so a line of any length and a file
// of any number of lines cost one pass, and memory stays within the buffer and one bounded line.
// Each operating system supplies only `ReadChunk`.
class CChunkLineReader : public ILineReader {
 public:
  bool ReadLine(std::string& line) override;
  bool Failed() const override { return failed_; }
  bool ReadLines(CLineBlock& block, std::size_t maxLines, std::size_t maxBytes) override;

 protected:
  // Reads up to `size` bytes; 0 at the end of the file.  Sets `failed` on a read error.
  virtual std::size_t ReadChunk(char* buffer, std::size_t size, bool& failed) = 0;

 private:
  bool Refill();
  static bool Finished(std::string& line);

  // A line whole in the buffer, appended to `text` as ReadLine reads it; false for one that
  // runs on past the buffer or beyond the bound, which ReadLine takes.
  bool TakeBufferedLine(std::string& text);

  std::vector<char> buffer_ = std::vector<char>(std::size_t{1} << 16);
  std::string line_;  // a line ReadLines took through ReadLine
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  bool failed_ = false;
  bool atEnd_ = false;
};

}  // namespace qx
