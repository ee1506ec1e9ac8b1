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

  void Split(const std::string& text, char separator);

  std::array<std::string, kFieldCount> fields;
};

}  // namespace qx
