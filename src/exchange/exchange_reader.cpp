#include <array>
#include <cmath>
#include <string>

#include "exchange/exchange_file.h"
#include "numbers/conversions.h"
#include "numbers/rounding.h"

namespace qx {
namespace {

using Fields = std::array<std::string, CFieldList::kFieldCount>;

constexpr char kNoField[] = "Dummy";
constexpr int kLastLayerEntry = static_cast<int>(kLayerEntries) - 1;
// Beyond this a coordinate is no drawing (host units); below it every later product and sum of
// coordinates stays far inside the range the rounding and printing handle exactly.
constexpr double kCoordinateLimit = 1e12;

// An overflowing text ("1e400") must not reach the writer's arithmetic.
double HeaderDouble(const std::string& text) {
  const double value = TextToDouble(text);
  return std::isfinite(value) ? value : 0.0;
}

template <std::size_t N>
void ReadMetrics(const Fields& fields, std::array<double, N>& metrics) {
  for (std::size_t k = 1; k <= 10; ++k) metrics[k] = HeaderDouble(fields[k]);
}

bool IsCommand(const std::string& field, const char (&command)[3]) {
  return field.size() >= 2 && field[0] == command[0] && field[1] == command[1];
}

// Steps that compare the whole first field.  True when the line was one of them.
bool ReadHeaderLine(CExchangeFile& file, const Fields& fields) {
  const std::string& command = fields[0];
  if (command == "hs") {
    for (std::size_t i = 0; i < 16; ++i) file.scales[i] = TextToInt(fields[i + 1]);
  } else if (command == "hcw") {
    ReadMetrics(fields, file.textWidth);
  } else if (command == "hch") {
    ReadMetrics(fields, file.textHeight);
  } else if (command == "hcd") {
    ReadMetrics(fields, file.textSpacing);
  } else if (command == "hp1") {
    file.originX = HeaderDouble(fields[1]);
    file.originY = HeaderDouble(fields[2]);
  } else {
    return false;
  }
  return true;
}

// Steps that look at the first two characters.  "lg", "lc" and "cn" count only at their first
// line; a later one falls through to the remaining steps like any other line.
bool ReadStateLine(CExchangeFile& file, const std::string& command) {
  if (IsCommand(command, "lg") && !file.layerGroupTaken) {
    file.layerGroup = TextToInt(command.substr(2));
    file.layerGroupTaken = true;
  } else if (IsCommand(command, "ly")) {
    file.layer[1] = command.substr(2);
    if (!file.layerTaken) file.layer[0] = file.layer[1];
    file.layerTaken = true;
  } else if (IsCommand(command, "lc") && !file.lineColorTaken) {
    file.lineColor[0] = command.substr(2);
    file.lineColorTaken = true;
  } else if (IsCommand(command, "lt")) {
    file.lineType[1] = command.substr(2);
    if (!file.lineTypeTaken) file.lineType[0] = file.lineType[1];
    file.lineTypeTaken = true;
  } else if (IsCommand(command, "cn") && !file.textKindTaken) {
    file.textKind[0] = command.substr(2);
    file.textKindTaken = true;
  } else {
    return false;
  }
  return true;
}

// The host writes header lines this reader does not know, among them the drawing's path, which
// may split into four fields; only a line that starts like a number can be a segment.
bool BeginsLikeNumber(const std::string& field) {
  if (field.empty()) return false;
  const char first = field[0];
  return (first >= '0' && first <= '9') || first == '+' || first == '-' || first == '.';
}

// A coordinate in reader units, or false for a value that is no usable coordinate.
bool ReadCoordinate(const std::string& text, double& coordinate) {
  const double value = TextToDouble(text);
  if (!std::isfinite(value) || std::fabs(value) >= kCoordinateLimit) return false;
  coordinate = RoundValue(value * 0.001, 5, ROUND_HALF_UP);
  return true;
}

double DirectionOf(const CSegment& segment) {
  if (segment.p1.x == segment.p2.x) return kVertical;
  if (segment.p1.y == segment.p2.y) return kHorizontal;
  return kOblique;
}

// The layer and line type that the last "ly" and "lt" lines set, as segments need them; they
// change a few times per file and are read for every coordinate line.
struct CPen {
  int layer = 0;
  std::int32_t kind = kSolid;

  static CPen Of(const CExchangeFile& file) {
    return {TextToInt(file.layer[1]), file.lineType[1] == "1" ? kSolid : kDivision};
  }
};

// x1 y1 x2 y2: the first end becomes p2, the second p1.
void ReadCoordinateLine(CExchangeFile& file, const CPen& pen, const Fields& fields) {
  CSegment segment;
  if (!ReadCoordinate(fields[0], segment.p2.x) || !ReadCoordinate(fields[1], segment.p2.y) ||
      !ReadCoordinate(fields[2], segment.p1.x) || !ReadCoordinate(fields[3], segment.p1.y)) {
    return;
  }
  segment.direction = DirectionOf(segment);
  segment.kind = pen.kind;
  if (pen.layer < 0 || pen.layer > kLastLayerEntry) return;  // no entry for it
  const auto index = static_cast<std::size_t>(pen.layer);
  file.layerSegments[index].push_back(segment);
  if (segment.kind == kDivision) file.layerDivisionLines[index].push_back(segment);
}

void ReadFields(CExchangeFile& file, CPen& pen, const Fields& fields) {
  // Every command begins with a letter, so a line that begins like a number is none of them.
  if (!BeginsLikeNumber(fields[0])) {
    if (ReadHeaderLine(file, fields)) return;
    if (ReadStateLine(file, fields[0])) pen = CPen::Of(file);
    return;  // "ci" and every other command
  }
  if (fields[3] == kNoField) return;    // fewer than four fields
  if (fields[4] != kNoField) return;    // more than four, or a trailing space
  ReadCoordinateLine(file, pen, fields);
}

}  // namespace

bool CExchangeFile::Read(IFileSystem& files, IMessageBox& messages) {
  // Before the open, so every layer has its entry whatever happens to the file.
  layerSegments.resize(kLayerEntries);
  layerDivisionLines.resize(kLayerEntries);
  const FileOpening opening = files.OpenForReading(kInputFileName);
  if (!opening.reader) {
    messages.ShowError(ReadProblemMessage(kInputFileName, opening.problem));
    return false;
  }
  ILineReader& reader = *opening.reader;
  CFieldList fieldList;
  CPen pen = CPen::Of(*this);
  std::string line;
  while (reader.ReadLine(line)) {
    fieldList.Split(line, ' ');
    ReadFields(*this, pen, fieldList.fields);
  }
  if (!reader.Failed()) return true;
  messages.ShowError(ReadProblemMessage(kInputFileName, ReadProblem::kReadError));
  return false;
}

}  // namespace qx
