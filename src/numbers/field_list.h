#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qx {

// A line cut into at most 20 fields; fields the line does not fill read "Dummy".
class CFieldList {
 public:
  static constexpr int kFieldCount = 20;

  CFieldList();  // all fields "0"

  // Every run of separators ends a field; a trailing separator leaves the field after the
  // line's last one empty instead of "Dummy".
  void Split(const std::string& text, char separator);
  // Fields separated by any run of blanks and tabs; blanks before the first field and after the
  // last are nothing, so a line of n fields always reads "Dummy" from field n on.
  void SplitAtBlanks(const std::string& text);

  std::array<std::string, kFieldCount> fields;

 private:
  template <typename IsSeparator>
  void SplitWhere(const std::string& text, IsSeparator isSeparator, bool trailingEmptyField);
};

}  // namespace qx
