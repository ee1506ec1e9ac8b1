#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <new>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "app/sheet_text_conversion.h"
#include "areas/area_row.h"
#include "areas/figure_table.h"
#include "areas/formula_texts.h"
#include "areas/layer_subtotal.h"
#include "drawing/drawing.h"
#include "figures/figure.h"
#include "output/area_output.h"
#include "output/text_lines.h"
#include "parallel/ordered_ranges.h"
#include "settings/qx_doc.h"
#include "settings/run_settings_of.h"
#include "support/fakes.h"
#include "support/seeded_random.h"

namespace qx {
namespace {

// ---- the ranges themselves

// Whatever the threads and the sizes, every range is made once and taken in order, and no
// more ranges are made ahead of the taker than a few per thread.
TEST(OrderedRanges, TakenInOrderAndFewMadeAhead) {
  for (const unsigned threads : {0u, 1u, 2u, 7u}) {
    for (const std::size_t rangeSize : {std::size_t{1}, std::size_t{3}, std::size_t{1000}}) {
      std::atomic<std::size_t> made{0};
      std::atomic<std::size_t> mostAhead{0};
      std::atomic<std::size_t> taken{0};
      std::vector<std::size_t> starts;
      ForOrderedRanges(
          100, rangeSize, threads,
          [&](std::size_t begin, std::size_t end) {
            const std::size_t ahead = ++made - taken;
            std::size_t seen = mostAhead.load();
            while (ahead > seen && !mostAhead.compare_exchange_weak(seen, ahead)) {
            }
            return std::vector<std::size_t>{begin, end};
          },
          [&](const std::vector<std::size_t>& range) {
            EXPECT_EQ(range[0], starts.empty() ? 0 : starts.back() + rangeSize);
            EXPECT_EQ(range[1], std::min<std::size_t>(100, range[0] + rangeSize));
            starts.push_back(range[0]);
            ++taken;
          });
      EXPECT_EQ(starts.size(), (100 + rangeSize - 1) / rangeSize) << threads << " threads";
      EXPECT_LE(mostAhead.load(), 2 * std::max(1u, threads) + 1) << threads << " threads";
    }
  }
}

// Memory running out on any thread reaches the caller where its range is taken, after every
// range before it, and the other threads stop.  Which thread makes the failing range is up to
// the threads, so the run is repeated until a helper has made it.
TEST(OrderedRanges, AFailureIsThrownWhereItsRangeIsTaken) {
  const std::thread::id caller = std::this_thread::get_id();
  bool failedOnAHelper = false;
  for (int run = 0; run < 200 && !failedOnAHelper; ++run) {
    const unsigned threads = run == 0 ? 1u : 4u;
    std::vector<std::size_t> taken;
    EXPECT_THROW(ForOrderedRanges(
                     1000, 10, threads,
                     [&](std::size_t begin, std::size_t) {
                       // The calling thread makes its ranges slowly, so that the helpers, however
                       // slowly they start (under a sanitizer, on a loaded machine), make most;
                       // for a whole millisecond, since Windows does not sleep for less.
                       if (std::this_thread::get_id() == caller) {
                         std::this_thread::sleep_for(std::chrono::milliseconds(2));
                       }
                       if (begin != 370) return begin;
                       failedOnAHelper = std::this_thread::get_id() != caller;
                       throw std::bad_alloc();
                     },
                     [&](std::size_t begin) { taken.push_back(begin); }),
                 std::bad_alloc);
    ASSERT_EQ(taken.size(), 37u) << threads << " threads";
    EXPECT_EQ(taken.back(), 360u);
  }
  EXPECT_TRUE(failedOnAHelper);
  EXPECT_THROW(ForRanges(1000, 10, 4,
                         [](std::size_t begin, std::size_t) {
                           if (begin == 990) throw std::bad_alloc();
                         }),
               std::bad_alloc);
}

// ---- the rows of a large layer

CDPoint At(std::int64_t x, std::int64_t y) {
  return CDPoint(static_cast<double>(y) * 0.00001, static_cast<double>(x) * 0.00001);
}

// A figure of each shape in turn, at random places and sizes on the reader's 0.01 mm grid.
CFigure RandomFigure(test::CRandom& random, std::size_t index) {
  const std::int64_t x = random.Between(0, 9'000'000);
  const std::int64_t y = random.Between(0, 9'000'000);
  const std::int64_t w = random.Between(1, 900'000);
  const std::int64_t h = random.Between(1, 900'000);
  CFigure figure;
  figure.shape = static_cast<FigureShape>(index % 4);
  figure.solid = {true, index % 3 != 0, true, true};
  switch (figure.shape) {
    case FigureShape::kTriangle: figure.corners = {At(x, y + h), At(x + w, y), At(x, y), {}}; break;
    case FigureShape::kRectangle:
      figure.corners = {At(x, y + h), At(x + w, y + h), At(x + w, y), At(x, y)};
      break;
    case FigureShape::kGeneralTriangle:
      figure.corners = {At(x, y + h), At(x + w, y + h / 3), At(x + w / 5, y), {}};
      break;
    case FigureShape::kTurnedRectangle:
      figure.corners = {At(x, y + h), At(x + w, y + h + w / 2), At(x + w + h / 2, y + w / 2),
                        At(x + h / 2, y)};
      break;
  }
  return figure;
}

std::vector<CFigure> RandomFigures(std::uint64_t seed, std::size_t count) {
  test::CRandom random(seed);
  std::vector<CFigure> figures;
  for (std::size_t k = 0; k < count; ++k) figures.push_back(RandomFigure(random, k));
  return figures;
}

struct CTableCase {
  const char* name;
  bool sideLengths;
  bool severalGroups;  // what stands at a figure goes to its own layer, but on the table's
  std::vector<std::size_t> layerSizes;  // figures per layer, layer k of group k / 2
};

// The output as it reaches the file, and its largest piece.
class CRecordingSink : public ITextSink {
 public:
  void Write(std::string_view bytes) override {
    bytes_ += bytes;
    largestPiece_ = std::max(largestPiece_, bytes.size());
  }
  const std::string& Bytes() const { return bytes_; }
  std::size_t LargestPiece() const { return largestPiece_; }

 private:
  std::string bytes_;
  std::size_t largestPiece_ = 0;
};

CDrawing Header(bool severalGroups) {
  CDrawing drawing;
  drawing.scales.fill(50);
  drawing.textWidth[3] = drawing.textHeight[3] = 2.5;
  drawing.layer.first = "0";
  drawing.firstLineColor = "1";
  drawing.firstTextKind = "1";
  drawing.lineType.first = "1";
  drawing.severalGroups = severalGroups;
  return drawing;
}

void PrintTo(const CTableCase& c, std::ostream* os) { *os << c.name; }

class LargeTables : public testing::TestWithParam<CTableCase> {
 protected:
  LargeTables() {
    document_.settingValues[kShowSideLengths] = GetParam().sideLengths ? 1 : 0;
    document_.settingValues[kShowRawValues] = 1;
    document_.settingValues[kGrandTotal] = 1;
  }

  // The table as the walk builds it, the rows of each layer made on `threads` threads.
  CAreaRowList Table(unsigned threads) const {
    const CRunSettings settings = RunSettingsOf(document_);
    CAreaRowList table;
    std::uint64_t seed = 1;
    for (std::size_t layer = 0; layer < GetParam().layerSizes.size(); ++layer) {
      const CLayerKey key{layer / 2, layer};
      AddFigureRows(RandomFigures(seed++, GetParam().layerSizes[layer]), table, settings, key,
                    threads);
      AddLayerSubtotal(table, settings, key);
    }
    AddGrandTotal(table, settings);
    BuildFormulaTexts(table, settings, ConvertSheetTexts(), threads);
    return table;
  }

  CRecordingSink Output(const CAreaRowList& table, unsigned threads, CWrittenSettings& written) {
    CRecordingSink sink;
    written = WriteAreaOutput(Header(GetParam().severalGroups), table, RunSettingsOf(document_),
                              ConvertSheetTexts(), "/N7", sink, threads);
    return sink;
  }

  test::CMemoryFileSystem files_;
  CQXDoc document_{files_};
};

// Every number of the marks, to the last bit.
std::string MarksText(const CSideMarks& marks) {
  std::ostringstream text;
  text << std::hexfloat << marks.index();
  const auto add = [&](const CHostPoint& p) { text << ' ' << p.x << ',' << p.y; };
  if (const auto* axis = std::get_if<CAxisSideMarks>(&marks)) {
    for (const CSideMark& side : axis->sides) {
      add(side.midpoint);
      text << ' ' << static_cast<int>(side.run);
    }
  } else if (const auto* base = std::get_if<CBaseAndHeightMarks>(&marks)) {
    for (const CHostPoint& p : {base->baseStart, base->baseEnd, base->apex, base->foot}) add(p);
  } else if (const auto* turned = std::get_if<CTurnedSideMarks>(&marks)) {
    for (const CHostPoint& p : {turned->first, turned->second, turned->third}) add(p);
  }
  return text.str();
}

void ExpectSameRows(const CAreaRowList& one, const CAreaRowList& several) {
  ASSERT_EQ(one.rows.size(), several.rows.size());
  EXPECT_EQ(one.widestX, several.widestX);
  EXPECT_EQ(one.widestY, several.widestY);
  for (std::size_t k = 0; k < one.rows.size(); ++k) {
    const CAreaRow& a = one.rows[k];
    const CAreaRow& b = several.rows[k];
    SCOPED_TRACE("row " + std::to_string(k));
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.formulaText, b.formulaText);
    EXPECT_EQ(a.lengthX, b.lengthX);
    EXPECT_EQ(a.lengthY, b.lengthY);
    EXPECT_EQ(a.productText + a.rawProductText, b.productText + b.rawProductText);
    EXPECT_EQ(a.product, b.product);
    EXPECT_EQ(a.centreX, b.centreX);
    EXPECT_EQ(a.centreY, b.centreY);
    EXPECT_EQ(MarksText(a.sideMarks), MarksText(b.sideMarks));
    EXPECT_TRUE(a.layerKey == b.layerKey);
    if (testing::Test::HasFailure()) return;
  }
}

// The rows, the subtotals (sums kept in the rows' order) and the formula texts of large layers
// are the same on one thread and on several.
TEST_P(LargeTables, RowsAreTheSameOnOneThreadAndOnSeveral) {
  const CAreaRowList one = Table(1);
  ExpectSameRows(one, Table(4));
  ExpectSameRows(one, Table(16));
}

// The output of a large table is the same bytes on one thread and on several, names the same
// settings, and reaches the file in pieces: it never stands whole in memory.
TEST_P(LargeTables, OutputIsTheSameOnOneThreadAndOnSeveral) {
  const CAreaRowList table = Table(1);
  CWrittenSettings one;
  const CRecordingSink expected = Output(table, 1, one);
  for (const unsigned threads : {2u, 5u}) {
    CWrittenSettings several;
    const CRecordingSink sink = Output(table, threads, several);
    ASSERT_EQ(sink.Bytes().size(), expected.Bytes().size()) << threads << " threads";
    EXPECT_TRUE(sink.Bytes() == expected.Bytes()) << threads << " threads";
    EXPECT_EQ(several.labelOption, one.labelOption);
    EXPECT_EQ(several.sideLengthTextKind, one.sideLengthTextKind);
    EXPECT_LT(sink.LargestPiece(), std::size_t{1} << 20);
  }
  EXPECT_GT(expected.Bytes().size(), std::size_t{3} << 20);
  EXPECT_EQ(one.sideLengthTextKind, GetParam().sideLengths ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Layers, LargeTables,
    testing::Values(CTableCase{"one_large_layer", false, false, {9000}},
                    CTableCase{"side_lengths", true, false, {9000}},
                    CTableCase{"labels_on_the_figures_layers", true, true, {5, 6000, 4097, 4095}},
                    CTableCase{"small_layers_in_groups", false, true, {5, 3000, 3000, 2000}}),
    [](const testing::TestParamInfo<CTableCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace qx
