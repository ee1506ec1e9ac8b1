/*
 * Checks the subtotal row that AddLayerSubtotal appends after a layer's figure rows: the plain
 * sum, the rounded total and the text of each. A test sets digits and rounding in the fixture's
 * document, appends figure rows, then passes the row list on with settings taken from that
 * document. The row list carries state from call to call, since subtotalStart marks where the next
 * layer's rows begin.
 */
#include "areas/layer_subtotal.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "numbers/rounding.h"
#include "settings/run_settings_of.h"
#include "support/fakes.h"

namespace qx {
namespace {

// The product is stored as given, without rounding, so each case lists areas that already fit its
// productDigits.
CAreaRow FigureRow(double product) {
  CAreaRow row;
  row.kind = kRectangleRow;
  row.product = product;
  return row;
}

class LayerSubtotal : public testing::Test {
 protected:
  // Must run before RunSettingsOf(document), which takes the settings from the document as it then
  // stands.
  void Use(int productDigits, int totalDigits, int totalRounding) {
    document.settingValues[kProductDigits] = productDigits;
    document.settingValues[kTotalDigits] = totalDigits;
    document.settingValues[kTotalRounding] = totalRounding;
  }
  void AddFigures(const std::vector<double>& products) {
    for (double product : products) areaRows.rows.push_back(FigureRow(product));
  }

  // Declared before document, which is constructed with it and must be destroyed first.
  test::CMemoryFileSystem files;
  CQXDoc document{files};
  CAreaRowList areaRows;
};

// Filled by position, so the field order matters. With 6.95 and 4.44, sum is 11.39 and rawText
// "(11.39)" at two product digits; total is then 11.4 at one total digit.
struct SubtotalCase {
  const char* name;
  std::vector<double> products;
  int productDigits;
  int totalDigits;
  int totalRounding;
  double sum;
  const char* rawText;
  double total;
  const char* totalText;
};
void PrintTo(const SubtotalCase& c, std::ostream* out) { *out << c.name; }

// LayerSubtotal already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SubtotalCases : public LayerSubtotal, public testing::WithParamInterface<SubtotalCase> {};

TEST_P(SubtotalCases, SumsTheRoundedAreasAndRoundsTheTotal) {
  const SubtotalCase& c = GetParam();
  Use(c.productDigits, c.totalDigits, c.totalRounding);
  AddFigures(c.products);
  AddLayerSubtotal(areaRows, RunSettingsOf(document));

  // Stops the test unless exactly one row was added, so that back() below is the subtotal even
  // when products is empty.
  ASSERT_EQ(areaRows.rows.size(), c.products.size() + 1);
  const CAreaRow& row = areaRows.rows.back();
  EXPECT_EQ(row.Kind(), kSubtotalRow);
  EXPECT_DOUBLE_EQ(row.rawProduct, c.sum);
  EXPECT_EQ(row.rawProductText, c.rawText);
  EXPECT_DOUBLE_EQ(row.product, c.total);
  EXPECT_EQ(row.productText, c.totalText);
  EXPECT_EQ(areaRows.subtotalStart, areaRows.rows.size());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SubtotalCases,
    testing::Values(
        SubtotalCase{"TotalHalfUpToOneDigit",
                     {6.95, 4.44},
                     2,
                     1,
                     ROUND_HALF_UP,
                     11.39,
                     "(11.39)",
                     11.4,
                     "11.4"},
        SubtotalCase{"LayerWithoutFigures", {}, 2, 2, ROUND_HALF_UP, 0, "(0.00)", 0, "0.00"},
        SubtotalCase{
            "NoDecimalsGiveOneTrailingBlank", {5, 7}, 0, 0, ROUND_NONE, 12, "(12 )", 12, "12 "},
        SubtotalCase{"TotalRoundedUp", {1.5, 1.25}, 2, 1, ROUND_UP, 2.75, "(2.75)", 2.8, "2.8"},
        SubtotalCase{"TotalHalfUp", {1.5, 1.25}, 2, 1, ROUND_HALF_UP, 2.75, "(2.75)", 2.8, "2.8"},
        SubtotalCase{
            "TotalTruncated", {1.5, 1.25}, 2, 1, ROUND_TRUNCATE, 2.75, "(2.75)", 2.7, "2.7"},
        // Added one by one, 23 areas of 41.41 make 952.4299999999995, which truncates to
        // 952.42; the sum carries its rounding errors along instead.
        SubtotalCase{"ManyAreasTruncated", std::vector<double>(23, 41.41), 2, 2, ROUND_TRUNCATE,
                     952.43, "(952.43)", 952.43, "952.43"},
        // 0.1 + 0.2 is 0.30000000000000004 in double; the texts hide it.
        SubtotalCase{"BaseTwoNoiseHidden",
                     {0.1, 0.2},
                     2,
                     3,
                     ROUND_NONE,
                     0.30000000000000004,
                     "(0.30)",
                     0.30000000000000004,
                     "0.300"}),
    [](const testing::TestParamInfo<SubtotalCase>& row) { return std::string(row.param.name); });

// The rows end as 1, 2, 3.00, 10, 10.00, 0.00; a second sum starting from the first row would also
// count the earlier subtotal and give 16.
TEST_F(LayerSubtotal, SecondLayerSumsOnlyTheRowsAfterTheFirstSubtotal) {
  Use(2, 2, ROUND_HALF_UP);
  AddFigures({1.0, 2.0});
  AddLayerSubtotal(areaRows, RunSettingsOf(document));
  AddFigures({10.0});
  AddLayerSubtotal(areaRows, RunSettingsOf(document));
  AddLayerSubtotal(areaRows, RunSettingsOf(document));  // a third layer without figures

  ASSERT_EQ(areaRows.rows.size(), 6u);
  EXPECT_EQ(areaRows.rows[2].productText, "3.00");
  EXPECT_EQ(areaRows.rows[4].productText, "10.00");
  EXPECT_EQ(areaRows.rows[5].productText, "0.00");
  EXPECT_EQ(areaRows.subtotalStart, 6u);
}

}  // namespace
}  // namespace qx
