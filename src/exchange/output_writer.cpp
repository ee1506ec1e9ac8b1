#include <cstdint>
#include <string>
#include <vector>

#include "exchange/exchange_file.h"
#include "exchange/output_lines.h"

namespace qx {
namespace {

// The two settings the output changes; a file that could not be written changes neither.
struct CWriterSettings {
  std::string labelOption;
  std::int32_t sideLengthTextKind = 0;

  static CWriterSettings Of(const CQXDoc& document) {
    return {document.settingNames[kLabelOption], document.Value(kSideLengthTextKind)};
  }
  void RestoreInto(CQXDoc& document) const {
    document.settingNames[kLabelOption] = labelOption;
    document.settingValues[kSideLengthTextKind] = sideLengthTextKind;
  }
};

}  // namespace

FileResult CExchangeFile::WriteResult(CAreaRowList& areaRows, CQXDoc& document,
                                      const std::string& firstArgument, IFileSystem& files) {
  outputRows = std::move(areaRows.rows);
  areaRows.rows.clear();
  BuildFormulaTexts(document);
  ReadLabelOption(firstArgument, document);
  ComputeLayout(document);
  const CWriterSettings before = CWriterSettings::Of(document);
  const FileResult written = WriteOutputFile(document, files);
  if (!written.ok) before.RestoreInto(document);
  outputRows.clear();
  return written;
}

// The lines go to the file in pieces as they are made: a large output never stands whole in
// memory.
FileResult CExchangeFile::WriteOutputFile(CQXDoc& document, IFileSystem& files) {
  return files.ReplaceFileWith(kOutputFileName, FileDurability::kHandOver, [&](IFileSink& sink) {
    COutputLines lines(sink);
    AppendOutputLines(lines, document);
    lines.Finish();
  });
}

void CExchangeFile::AppendOutputLines(COutputLines& lines, CQXDoc& document) const {
  lines.Add("ly" + SettingCode(document.Value(kOutputLayer), layer[0]));
  lines.Add("lc" + SettingCode(document.Value(kOutputColor), lineColor[0]));
  lines.Add("cn" + SettingCode(document.Value(kTextKind), textKind[0]));
  lines.Add(kSolidLineType);

  const bool showSideLengths = document.Value(kShowSideLengths) == 1;
  std::int32_t figureNumber = 0;
  for (std::size_t index = 0; index < outputRows.size(); ++index) {
    if (outputRows[index].Kind() == kSubtotalRow) {
      AppendSubtotalBlock(lines, index, document);
      continue;
    }
    ++figureNumber;
    AppendMarkerBlock(lines, figureNumber, index, document);
    AppendTableLine(lines, index, document);
    if (showSideLengths) AppendSideLengthBlock(lines, outputRows[index], document);
  }
  AppendTableFrame(lines, document);

  // The host's own state when it wrote the input, whatever the settings asked for.
  lines.Add("ly" + layer[0]);
  lines.Add("lc" + lineColor[0]);
  lines.Add("cn" + textKind[0]);
  lines.Add("lt" + lineType[0]);
}

}  // namespace qx
