/*
 * Reads blocks of lines through ReadLine for readers without their own ReadLines, and writes lines
 * as one joined text.
 */
#include "platform/file_system.h"

namespace qx {

bool ILineReader::ReadLines(CLineBlock& block, std::size_t maxLines, std::size_t maxBytes) {
  block.text.clear();
  block.ends.clear();
  std::string line;
  // The limits come before ReadLine, so no line is taken and lost; the last may overshoot
  // `maxBytes`.
  while (block.ends.size() < maxLines && block.text.size() < maxBytes && ReadLine(line)) {
    block.text += line;
    // An empty line still counts: "ab" and "" give ends 2, 2.
    block.ends.push_back(block.text.size());
  }
  return !block.ends.empty();
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  // Two more for each CR LF.
  for (const std::string& line : lines) size += line.size() + 2;
  std::string contents;
  contents.reserve(size);
  for (const std::string& line : lines) {
    contents += line;
    contents += "\r\n";
  }
  return contents;
}

FileResult WriteTextFile(IFileSystem& files, const std::string& name,
                         const std::vector<std::string>& lines, FileDurability durability) {
  return files.ReplaceFile(name, JoinCrLf(lines), durability);
}

}  // namespace qx
