#include "platform/file_system.h"

namespace qx {

std::string MissingFileMessage(const std::string& name) {
  return ReadProblemMessage(name, ReadProblem::kMissing);
}

std::string ReadProblemText(ReadProblem problem) {
  switch (problem) {
    case ReadProblem::kNone:
    case ReadProblem::kMissing:  // ファイルがありません
      return "\x83t\x83@\x83"
             "C\x83\x8b\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1";
    case ReadProblem::kNotRegularFile:  // 通常のファイルではありません
      return "\x92\xca\x8f\xed\x82\xcc\x83t\x83@\x83"
             "C\x83\x8b\x82\xc5\x82\xcd\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1";
    case ReadProblem::kNoPermission:  // 読み取る権限がありません
      return "\x93\xc7\x82\xdd\x8e\xe6\x82\xe9\x8c\xa0\x8c\xc0\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82"
             "\xb9\x82\xf1";
    case ReadProblem::kReadError:  // 読み取り中にエラーが起きました
      return "\x93\xc7\x82\xdd\x8e\xe6\x82\xe8\x92\x86\x82\xc9\x83G\x83\x89\x81["
             "\x82\xaa\x8bN\x82\xab\x82\xdc\x82\xb5\x82\xbd";
  }
  return ReadProblemText(ReadProblem::kReadError);
}

std::string ReadProblemMessage(const std::string& name, ReadProblem problem) {
  return name + ": " + ReadProblemText(problem);
}

std::string WriteFailureMessage(const std::string& name, const FileResult& result) {
  if (!result.readOnly) return WriteFailureMessage(name, result.reason);
  // 読み取り専用のため書き込めません
  return name +
         ": "
         "\x93\xc7\x82\xdd\x8e\xe6\x82\xe8\x90\xea\x97p\x82\xcc\x82\xbd\x82\xdf\x8f\x91\x82\xab\x8d"
         "\x9e\x82\xdf\x82\xdc\x82\xb9\x82\xf1";
}

std::string BusyFileMessage(const std::string& name) {
  // 他の QX が使用中です（しばらくしてからやり直してください）
  return name +
         ": \x91\xbc\x82\xcc QX "
         "\x82\xaa\x8eg\x97p\x92\x86\x82\xc5\x82\xb7\x81i\x82\xb5\x82\xce\x82\xe7"
         "\x82\xad\x82\xb5\x82\xc4\x82\xa9\x82\xe7\x82\xe2\x82\xe8\x92\xbc\x82\xb5\x82\xc4\x82\xad"
         "\x82\xbe\x82\xb3\x82\xa2\x81j";
}

std::string LockFailureMessage(const std::string& name, const std::string& problem) {
  // ロックを取れません
  return name + ": \x83\x8d\x83\x62\x83\x4e\x82\xf0\x8e\xe6\x82\xea\x82\xdc\x82\xb9\x82\xf1 (" +
         problem + ")";
}

std::string WriteFailureMessage(const std::string& name, const std::string& reason) {
  return name + ": \x8f\x91\x82\xab\x8d\x9e\x82\xdf\x82\xdc\x82\xb9\x82\xf1 (" + reason +
         ")";  // 書き込めません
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
