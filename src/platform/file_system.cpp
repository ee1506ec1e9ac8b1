#include "platform/file_system.h"

namespace qx {

std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::size_t size = 0;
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
