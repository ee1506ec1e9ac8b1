#include "settings/qx_doc.h"

#include <utility>
#include <vector>

#include "numbers/conversions.h"
#include "numbers/field_list.h"
#include "platform/message_texts.h"

namespace qx {
namespace {

constexpr std::int32_t kFromInput = 99999;  // written "Jww": take what the input file gives

// clang-format off: laid out as a table
constexpr std::array<SettingDefault, kSettingLineCount + 1> kDefaults = {{
    {"", 0},
    {"FactorDigits", 2},
    {"FactorRounding", 2},
    {"ProductDigits", 2},
    {"ProductRounding", 2},
    {"TotalDigits", 2},
    {"TotalRounding", 2},
    {"TextKind", 3},
    {"ShowRawValues", 0},
    {"ShowSideLengths", 0},
    {"SideLengthOffset", 10},
    {"Reserved11", 0},
    {"OutputLayer", kFromInput},
    {"OutputColor", kFromInput},
    {"GrandTotal", 1},
    {"TableHeadings", 1},
    {"AutoDivision", 1},
    {"Reserved17", 0},
    {"Reserved18", 0},
    {"Reserved19", 0},
    {"Reserved20", 0},
    {"Reserved21", 0},
    {"Reserved22", 0},
    {"Reserved23", 0},
    {"RowPitch", 200},
    {"MarkerSize", 100},
    {"Reserved26", 0},
    {"Reserved27", 0},
    {"SideLengthTextKind", 0},
    {"MultiplicationSign", 1},
    {"OutsideSideLengths", 0},
    {"Recognition", 0},
    {"GapTolerance", 10},
    {"/N1", 0},  // the label option lives in the name; "/T" continues from it
    {"Reserved34", 0},
}};
// clang-format on

// Older files hold a reserved name on a line that now has a meaning, and the value there (0) is
// no choice the user made: such a line takes the default.  The chain recognition keeps the sheet
// it has always drawn, so the sheet's newer rows are off by default with it.
void TakeNewLineDefaults(CQXDoc& document) {
  const bool chains = document.Value(kRecognition) == kChainRecognition;
  for (const int line : {kGrandTotal, kTableHeadings, kAutoDivision, kGapTolerance}) {
    const auto index = static_cast<std::size_t>(line);
    const SettingDefault& meant = kDefaults[index];
    if (document.settingNames[index] == meant.name) continue;
    document.settingNames[index] = meant.name;
    const bool sheetRow = line == kGrandTotal || line == kTableHeadings;
    document.settingValues[index] = sheetRow && chains ? 0 : meant.value;
  }
}

std::string ValueText(int line, std::int32_t value) {
  return line == kOutputLayer || line == kOutputColor ? IntToCodeText(value) : IntToText(value);
}

}  // namespace

const std::array<SettingDefault, kSettingLineCount + 1>& DefaultSettings() { return kDefaults; }

CQXDoc::CQXDoc(IFileSystem& files) : files_(files) {
  for (std::size_t line = 1; line < kDefaults.size(); ++line) {
    settingNames[line] = kDefaults[line].name;
    settingValues[line] = kDefaults[line].value;
  }
}

// Code texts are accepted on every line, since TextToInt knows them; a line without a value
// reads 0.  Entries beyond the file's last line keep what they held.
ReadProblem CQXDoc::LoadSettings() {
  keepFile_ = false;
  const FileOpening opening = files_.OpenForReading(kSettingsFileName);
  if (!opening.reader) {
    // Only a missing file may be made afresh; one that exists but cannot be read is the user's.
    keepFile_ = opening.problem != ReadProblem::kMissing;
    return opening.Refusal();
  }
  ILineReader* reader = opening.reader.get();
  CFieldList lineFields;
  std::string line;
  for (std::size_t k = 1; k <= kSettingLineCount && reader->ReadLine(line); ++k) {
    lineFields.Split(line, ' ');
    settingNames[k] = lineFields.fields[0];
    settingValues[k] = TextToInt(lineFields.fields[1]);
  }
  TakeNewLineDefaults(*this);
  if (!reader->Failed()) return ReadProblem::kNone;
  keepFile_ = true;
  return ReadProblem::kReadError;
}

// Every line is written, so an empty name (a blank line in the file) cannot drop the lines after
// it; such a line gets its default name back and keeps its value.
FileResult CQXDoc::SaveSettings() {
  // A file that could not be read (whole) still holds the user's settings; saving the table
  // would replace them by defaults.
  if (keepFile_) return FileResult::Failure(Cp932(texts::kSettingsKept));
  std::vector<std::string> lines;
  lines.reserve(kSettingLineCount);
  for (int k = 1; k <= kSettingLineCount; ++k) {
    const auto index = static_cast<std::size_t>(k);
    std::string text = settingNames[index].empty() ? kDefaults[index].name : settingNames[index];
    text += ' ';
    text += ValueText(k, settingValues[index]);
    lines.push_back(std::move(text));
  }
  return WriteTextFile(files_, kSettingsFileName, lines, FileDurability::kOnDisk);
}

}  // namespace qx
