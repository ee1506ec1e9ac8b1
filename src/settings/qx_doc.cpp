#include "settings/qx_doc.h"

#include <utility>
#include <vector>

#include "numbers/conversions.h"
#include "numbers/field_list.h"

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

// 読み込めなかったため、元のファイルのままです (it could not be read, so it stays as it was)
const char kNotRead[] =
    "\x93\xc7\x82\xdd\x8d\x9e\x82\xdf\x82\xc8\x82\xa9\x82\xc1\x82\xbd\x82\xbd\x82\xdf\x81"
    "A\x8c\xb3\x82\xcc\x83t\x83@\x83"
    "C\x83\x8b\x82\xcc\x82\xdc\x82\xdc\x82\xc5\x82\xb7";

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

CQXDoc::CQXDoc(IFileSystem& files, IMessageBox& messages) : files_(files), messages_(messages) {
  for (std::size_t line = 1; line < kDefaults.size(); ++line) {
    settingNames[line] = kDefaults[line].name;
    settingValues[line] = kDefaults[line].value;
  }
}

// Code texts are accepted on every line, since TextToInt knows them; a line without a value
// reads 0.  Entries beyond the file's last line keep what they held.
void CQXDoc::LoadSettings() {
  keepFile_ = false;
  const FileOpening opening = files_.OpenForReading(kSettingsFileName);
  if (!opening.reader) {
    messages_.ShowError(ReadProblemMessage(kSettingsFileName, opening.problem));
    // Only a missing file may be made afresh; one that exists but cannot be read is the user's.
    keepFile_ = opening.problem != ReadProblem::kMissing;
    return;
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
  if (reader->Failed()) {
    keepFile_ = true;
    messages_.ShowError(ReadProblemMessage(kSettingsFileName, ReadProblem::kReadError));
  }
}

// Every line is written, so an empty name (a blank line in the file) cannot drop the lines after
// it; such a line gets its default name back and keeps its value.
FileResult CQXDoc::SaveSettings() {
  // A file that could not be read (whole) still holds the user's settings; saving the table
  // would replace them by defaults.
  if (keepFile_) {
    FileResult kept = FileResult::Failure(kNotRead);
    messages_.ShowError(WriteFailureMessage(kSettingsFileName, kept.reason));
    return kept;
  }
  std::vector<std::string> lines;
  lines.reserve(kSettingLineCount);
  for (int k = 1; k <= kSettingLineCount; ++k) {
    const auto index = static_cast<std::size_t>(k);
    std::string text = settingNames[index].empty() ? kDefaults[index].name : settingNames[index];
    text += ' ';
    text += ValueText(k, settingValues[index]);
    lines.push_back(std::move(text));
  }
  FileResult result = WriteTextFile(files_, kSettingsFileName, lines, FileDurability::kOnDisk);
  if (!result.ok) messages_.ShowError(WriteFailureMessage(kSettingsFileName, result));
  return result;
}

}  // namespace qx
