#include "platform/file_system.h"

namespace qx {

std::string MissingFileMessage(const std::string& name) {
  return name + ": \x83t\x83@\x83" "C\x83\x8b\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1";  // ファイルがありません
}

std::string WriteFailureMessage(const std::string& name, const std::string& reason) {
  return name + ": \x8f\x91\x82\xab\x8d\x9e\x82\xdf\x82\xdc\x82\xb9\x82\xf1 (" + reason + ")";  // 書き込めません
}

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

FileResult WriteTextFile(IFileSystem& files, const std::string& name, const CTextLines& lines,
                         FileDurability durability) {
  return files.ReplaceFile(name, lines.Contents(), durability);
}

}  // namespace qx
