#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/drawing_reader.h"
#include "numbers/conversions.h"
#include "numbers/field_list.h"
#include "numbers/rounding.h"
#include "parallel/ordered_ranges.h"
#include "platform/usable_cores.h"

namespace qx {
namespace {

using Fields = std::array<std::string, CFieldList::kFieldCount>;

constexpr char kNoField[] = "Dummy";
constexpr int kUnwalkedLayer = static_cast<int>(kWalkedLayers);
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

// Commands whose first line has been taken; later lines of "lg", "lc" and "cn" are not header
// lines, and later "ly" and "lt" lines change only the current value.
struct CTaken {
  bool layerGroup = false;
  bool layer = false;
  bool lineColor = false;
  bool lineType = false;
  bool textKind = false;
};

// The drawing being filled and what the reader has seen of its header so far.
struct CReading {
  CDrawing& drawing;
  CTaken taken;
  std::int32_t currentGroup = 0;  // of the latest "lg" line
};

bool IsCommand(const std::string& field, const char (&command)[3]) {
  return field.size() >= 2 && field[0] == command[0] && field[1] == command[1];
}

// Steps that compare the whole first field.  True when the line was one of them.
bool ReadHeaderLine(CDrawing& file, const Fields& fields) {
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

// Steps that look at the first two characters.  "lc" and "cn" count only at their first line;
// a later one falls through to the remaining steps like any other line.  Every "lg" line
// switches the group of the segments after it, and the first one is also the header's group.
bool ReadStateLine(CReading& reading, const std::string& command) {
  CDrawing& file = reading.drawing;
  CTaken& taken = reading.taken;
  if (IsCommand(command, "lg")) {
    reading.currentGroup = TextToInt(command.substr(2));
    if (!taken.layerGroup) file.layerGroup = reading.currentGroup;
    taken.layerGroup = true;
  } else if (IsCommand(command, "ly")) {
    file.layer.current = command.substr(2);
    if (!taken.layer) file.layer.first = file.layer.current;
    taken.layer = true;
  } else if (IsCommand(command, "lc") && !taken.lineColor) {
    file.firstLineColor = command.substr(2);
    taken.lineColor = true;
  } else if (IsCommand(command, "lt")) {
    file.lineType.current = command.substr(2);
    if (!taken.lineType) file.lineType.first = file.lineType.current;
    taken.lineType = true;
  } else if (IsCommand(command, "cn") && !taken.textKind) {
    file.firstTextKind = command.substr(2);
    taken.textKind = true;
  } else {
    return false;
  }
  return true;
}

// The host writes header lines this reader does not know, among them the drawing's path, which
// may split into four fields; only a line that starts like a number can be a segment.
bool BeginsLikeNumber(std::string_view field) {
  if (field.empty()) return false;
  const char first = field[0];
  return (first >= '0' && first <= '9') || first == '+' || first == '-' || first == '.';
}

// A coordinate in reader units, or false for a value that is no usable coordinate.
bool ReadCoordinate(std::string_view text, double& coordinate) {
  const double value = TextToDouble(text);
  if (!std::isfinite(value) || std::fabs(value) >= kCoordinateLimit) return false;
  // The grid the figures' ends meet on.  It stays binary: the same text always lands on the
  // same point, and only a text that holds a half of 0.01 mm could land elsewhere in decimal, so
  // stored drawings keep the points they have always had.
  coordinate = SnapHalfUp(value * 0.001, 5);
  return true;
}

double DirectionOf(const CSegment& segment) {
  if (segment.p1.x == segment.p2.x) return kVertical;
  if (segment.p1.y == segment.p2.y) return kHorizontal;
  return kOblique;
}

// The group, layer and line type that the last "lg", "ly" and "lt" lines set, as segments need
// them; they change a few times per file and are read for every coordinate line.
struct CPen {
  std::int32_t group = 0;
  int layer = 0;
  std::int32_t kind = kSolid;

  static CPen Of(const CReading& reading) {
    const CDrawing& file = reading.drawing;
    return {reading.currentGroup, TextToInt(file.layer.current),
            file.lineType.current == "1" ? kSolid : kDivision};
  }
};

constexpr auto kGroupCount = static_cast<std::int32_t>(kLayerGroupCount);

// The first fields of a line as CFieldList::SplitAtBlanks cuts it, as views into the line: a
// coordinate line is read in place, and most lines of a drawing are coordinate lines.  The fifth
// field tells a line of four fields from a longer one.
using LeadingFields = std::array<std::string_view, 5>;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

LeadingFields LeadingFieldsOf(std::string_view line) {
  LeadingFields fields;
  fields.fill(kNoField);
  const char* cursor = line.data();
  const char* const end = cursor + line.size();
  for (std::string_view& field : fields) {
    while (cursor != end && IsBlank(*cursor)) ++cursor;
    if (cursor == end) break;
    const char* const begin = cursor;
    while (cursor != end && !IsBlank(*cursor)) ++cursor;
    field = std::string_view(begin, static_cast<std::size_t>(cursor - begin));
  }
  return fields;
}

// A coordinate line as read: its segment, and the list it goes to, if any.
struct CCoordinateLine {
  enum Outcome : std::uint8_t { kDropped, kUnwalked, kFiled };
  Outcome outcome = kDropped;
  std::uint8_t group = 0;
  std::uint8_t layer = 0;
  CSegment segment;
};

// x1 y1 x2 y2: the first end becomes p2, the second p1.  Touches nothing but its own line, so
// that the coordinate lines of a large file can be read side by side.
CCoordinateLine ReadCoordinateLine(const CPen& pen, const LeadingFields& fields) {
  CCoordinateLine read;
  if (fields[3] == kNoField) return read;  // fewer than four fields
  if (fields[4] != kNoField) return read;  // more than four
  CSegment& segment = read.segment;
  if (!ReadCoordinate(fields[0], segment.p2.x) || !ReadCoordinate(fields[1], segment.p2.y) ||
      !ReadCoordinate(fields[2], segment.p1.x) || !ReadCoordinate(fields[3], segment.p1.y)) {
    return read;
  }
  segment.direction = DirectionOf(segment);
  segment.kind = pen.kind;
  if (pen.layer < 0 || pen.layer > kUnwalkedLayer) return read;  // no entry for it
  if (pen.layer == kUnwalkedLayer) {
    read.outcome = CCoordinateLine::kUnwalked;
    return read;
  }
  // The host has groups 0 to f; a group it cannot have is no reason to lose the lines, which are
  // read as an unreadable "lg" value reads, as group 0.
  const bool knownGroup = pen.group >= 0 && pen.group < kGroupCount;
  read.outcome = CCoordinateLine::kFiled;
  read.group = static_cast<std::uint8_t>(knownGroup ? pen.group : 0);
  read.layer = static_cast<std::uint8_t>(pen.layer);
  return read;
}

void File(CDrawing& file, const CCoordinateLine& read) {
  if (read.outcome == CCoordinateLine::kUnwalked) ++file.unwalkedSegmentCount;
  if (read.outcome == CCoordinateLine::kFiled) {
    file.layerSegments[read.group][read.layer].push_back(read.segment);
  }
}

// Every command begins with a letter, so a line whose first field begins like a number is
// none of them.
bool IsCoordinateLine(std::string_view line) {
  std::size_t first = 0;
  while (first < line.size() && IsBlank(line[first])) ++first;
  return first < line.size() && BeginsLikeNumber(line.substr(first));
}

void ReadCommandLine(CReading& reading, CPen& pen, CFieldList& fieldList, const std::string& line) {
  fieldList.SplitAtBlanks(line);
  const Fields& fields = fieldList.fields;
  if (ReadHeaderLine(reading.drawing, fields)) return;
  if (ReadStateLine(reading, fields[0])) pen = CPen::Of(reading);
  // "ci" and every other command: nothing
}

// Blanks and tabs that an editor or a script leaves around the numbers must not make a wall
// vanish from the drawing.  The commands are read in order, each coordinate line with the pen
// the commands before it set; the coordinate lines, most of a drawing, are then read on
// `threads` threads and filed in order.
class CBatchReader {
 public:
  CBatchReader(CReading& reading, unsigned threads) : reading_(reading), threads_(threads) {}

  // Lines read ahead at a time: few enough to stay small beside the segments they hold.
  static constexpr std::size_t kBatchLines = std::size_t{1} << 18;
  static constexpr std::size_t kBatchBytes = std::size_t{8} << 20;

  void Read(const CLineBlock& batch) {
    coordinates_.clear();
    for (std::size_t i = 0; i < batch.Count(); ++i) {
      const std::string_view line = batch.Line(i);
      if (IsCoordinateLine(line)) {
        coordinates_.push_back({i, pen_});
      } else {
        command_.assign(line);
        ReadCommandLine(reading_, pen_, fieldList_, command_);
      }
    }
    ForOrderedRanges(
        coordinates_.size(), kRange, threads_,
        [&](std::size_t begin, std::size_t end) {
          std::vector<CCoordinateLine> read;
          read.reserve(end - begin);
          for (std::size_t k = begin; k < end; ++k) {
            const CPendingLine& pending = coordinates_[k];
            read.push_back(
                ReadCoordinateLine(pending.pen, LeadingFieldsOf(batch.Line(pending.line))));
          }
          return read;
        },
        [&](const std::vector<CCoordinateLine>& read) {
          for (const CCoordinateLine& line : read) File(reading_.drawing, line);
        });
  }

 private:
  static constexpr std::size_t kRange = 8192;
  struct CPendingLine {
    std::size_t line;
    CPen pen;
  };

  CReading& reading_;
  unsigned threads_;
  CPen pen_ = CPen::Of(reading_);
  CFieldList fieldList_;
  std::string command_;
  std::vector<CPendingLine> coordinates_;
};

bool HasSeveralGroups(const CDrawing& drawing) {
  std::size_t groupsWithSegments = 0;
  for (const auto& layers : drawing.layerSegments) {
    for (const CSegmentList& segments : layers) {
      if (segments.empty()) continue;
      ++groupsWithSegments;
      break;
    }
  }
  return groupsWithSegments > 1;
}

}  // namespace

ReadProblem ReadDrawing(IFileSystem& files, CDrawing& drawing) {
  const FileOpening opening = files.OpenForReading(kInputFileName);
  if (!opening.reader) return opening.Refusal();
  ILineReader& reader = *opening.reader;
  CReading reading{drawing, {}};
  CBatchReader batchReader(reading, UsableCores());
  CLineBlock batch;
  while (reader.ReadLines(batch, CBatchReader::kBatchLines, CBatchReader::kBatchBytes)) {
    batchReader.Read(batch);
  }
  drawing.severalGroups = HasSeveralGroups(drawing);
  return reader.Failed() ? ReadProblem::kReadError : ReadProblem::kNone;
}

}  // namespace qx
