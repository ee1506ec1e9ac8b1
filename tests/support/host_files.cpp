/*
 * Builds the text that tests feed to a run or expect from it: header lines, CR LF bytes and one
 * message. Tests assemble lines with HostHeader and Join, then turn them into bytes with CrLf.
 */
#include "support/host_files.h"

#include "platform/message_texts.h"
#include "support/fakes.h"

namespace qx::test {

std::vector<std::string> HostHeader(int otherGroupsScale) {
  std::string scales = "hs 10";
  // Fifteen more scales follow the 10 of group 0, sixteen in all.
  for (int group = 1; group < 16; ++group) scales += " " + std::to_string(otherGroupsScale);
  return {scales,
          "hcw 2 2 2.5 3 4 5 6 7 8 9",
          "hch 2 2 2.5 3 4 5 6 7 8 9",
          "hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1",
          "hp1 0 500",
          "lg0",
          "ly0",
          "lc1",
          "cn1",
          "lt1"};
}

std::string CrLf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

std::vector<std::string> Join(std::vector<std::string> first,
                              const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Lines count from 1, so number must not be 0.
std::string LineOf(const std::string& file, std::size_t number) {
  const std::vector<std::string> lines = SplitCrLf(file);
  return number <= lines.size() ? lines[number - 1] : std::string();
}

std::string OpenOutlineMessage(const std::string& layerCode) {
  // The text is put together whole before its conversion to code page 932.
  return Cp932(texts::kOpenOutline + std::string(texts::kOpenBracket) + texts::kLayerWord +
               layerCode + texts::kCloseBracket);
}

}  // namespace qx::test
