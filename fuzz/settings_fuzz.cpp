// The settings loader on any bytes as "QX2d.ini", then the save: the saved file must be a whole
// table that loads back to the very same table, so no run can lose or garble a setting.
#include <string>

#include "fuzz_support.h"
#include "settings/qx_doc.h"
#include "support/fakes.h"

namespace {

// Returns a copy of the file's text, so a later save into the same `files` leaves it unchanged.
// `document` must have been built on that same `files`.
std::string Saved(qx::CQXDoc& document, qx::test::CMemoryFileSystem& files) {
  const qx::FileResult saved = document.SaveSettings();
  QX_FUZZ_REQUIRE(saved.ok, saved.reason);
  return files.files[qx::kSettingsFileName];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qx::test::CMemoryFileSystem files;
  files.files[qx::kSettingsFileName] = std::string(reinterpret_cast<const char*>(data), size);
  qx::CQXDoc first(files);
  QX_FUZZ_REQUIRE(first.LoadSettings() == qx::ReadProblem::kNone,
                  "a file that exists loads without a problem");
  const std::string once = Saved(first, files);

  // The size test comes before `compare`, because on a text shorter than two bytes `once.size() -
  // 2` would wrap round and `compare` would throw.
  const std::vector<std::string> lines = qx::test::SplitCrLf(once);
  QX_FUZZ_REQUIRE(lines.size() == qx::kSettingLineCount && once.size() >= 2 &&
                      once.compare(once.size() - 2, 2, "\r\n") == 0,
                  "34 whole lines, got " + std::to_string(lines.size()));
  for (const std::string& line : lines) {
    const std::size_t space = line.find(' ');
    // "a b" passes with its space at 1 and 2 < 3; "a " fails on 2 < 2, " b" on a space at 0.
    QX_FUZZ_REQUIRE(space != std::string::npos && space > 0 && space + 1 < line.size() &&
                        line.find(' ', space + 1) == std::string::npos,
                    "a name, one space and a value: " + line);
  }

  // Loads what `first` saved, which has replaced the fuzzed bytes in `files`.
  qx::CQXDoc second(files);
  second.LoadSettings();
  for (int k = 1; k <= qx::kSettingLineCount; ++k) {
    const auto index = static_cast<std::size_t>(k);
    // An empty name may differ, since the saved line was required above to carry one.
    QX_FUZZ_REQUIRE(second.settingNames[index] == first.settingNames[index] ||
                        first.settingNames[index].empty(),
                    "name of line " + std::to_string(k));
    QX_FUZZ_REQUIRE(second.settingValues[index] == first.settingValues[index],
                    "value of line " + std::to_string(k));
  }
  // Comparing whole texts also covers the names excused in the loop.
  QX_FUZZ_REQUIRE(Saved(second, files) == once, "saving a loaded save changes nothing");
  return 0;
}
