/*
 * Writes the settings lines in order from DefaultSettings, with replacements looked up by line
 * number.
 */
#include "support/settings_file.h"

#include <cstddef>

#include "settings/qx_doc.h"

namespace qx::test {

std::string SettingsFile(const std::map<int, std::string>& values,
                         const std::map<int, std::string>& names) {
  std::string bytes;
  const auto& defaults = DefaultSettings();
  for (int k = 1; k <= kSettingLineCount; ++k) {
    // The index is the line number itself, so entry 0 is not written.
    const auto& entry = defaults[static_cast<std::size_t>(k)];
    std::string value =
        k == kOutputLayer || k == kOutputColor ? "Jww" : std::to_string(entry.value);
    std::string name = entry.name;
    // Replacements come last and so override "Jww" too.
    if (values.count(k) != 0) value = values.at(k);
    if (names.count(k) != 0) name = names.at(k);
    bytes += name + " " + value + "\r\n";
  }
  return bytes;
}

}  // namespace qx::test
