#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/file_system.h"

namespace qx {

// Settings lines by number (line k of "QX2d.ini" is entry k).
enum SettingLine : int {
  kFactorDigits = 1,
  kFactorRounding = 2,
  kProductDigits = 3,
  kProductRounding = 4,
  kTotalDigits = 5,
  kTotalRounding = 6,
  kTextKind = 7,
  kShowRawValues = 8,
  kShowSideLengths = 9,
  kSideLengthOffset = 10,
  kOutputLayer = 12,
  kOutputColor = 13,
  kGrandTotal = 14,     // 1: a total row under two or more subtotals
  kTableHeadings = 15,  // 1: a row of column captions above the first row
  kAutoDivision = 16,   // 1: a face that is neither a rectangle nor a triangle is divided
  kRowPitch = 24,
  kMarkerSize = 25,
  kSideLengthTextKind = 28,
  kMultiplicationSign = 29,
  kOutsideSideLengths = 30,
  kRecognition = 31,   // 1: the chain recognition; any other value: the faces recognition
  kGapTolerance = 32,  // host units
  kLabelOption = 33,   // the name of this line, not its value
  kSettingLineCount = 34,
};

constexpr std::int32_t kChainRecognition = 1;  // the value of kRecognition that chooses it

constexpr char kSettingsFileName[] = "QX2d.ini";

// What the table holds before the file is loaded, so a missing or short file still gives a full,
// working table.
struct SettingDefault {
  const char* name;
  std::int32_t value;
};
// Index k is line k; index 0 is unused.
const std::array<SettingDefault, kSettingLineCount + 1>& DefaultSettings();

// The settings table: one name and one integer value per line of the settings file.
class CQXDoc {
 public:
  explicit CQXDoc(IFileSystem& files);  // the table holds the defaults

  // Loads the settings file over the table; entries the file does not have keep their values.
  // ReadProblem::kNone when the file was read whole, otherwise why it was not.
  ReadProblem LoadSettings();
  // Writes all lines atomically; on failure the result says why and the previous file stays as
  // it was.
  FileResult SaveSettings();

  std::int32_t Value(int line) const { return settingValues[static_cast<std::size_t>(line)]; }
  // The file exists but could not be read whole: it is left as it is, and never saved over.
  bool KeepsFile() const { return keepFile_; }

  std::array<std::string, kSettingLineCount + 1> settingNames;
  std::array<std::int32_t, kSettingLineCount + 1> settingValues{};

 private:
  IFileSystem& files_;
  bool keepFile_ = false;  // the file exists but could not be read whole
};

}  // namespace qx
