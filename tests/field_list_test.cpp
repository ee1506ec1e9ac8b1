/*
 * Checks how CFieldList cuts a line of text into its fixed row of fields, with Split for one
 * separator character and SplitAtBlanks for spaces and tabs. Rows of SplitCase feed both
 * parameterized suites, and ExpectFilled compares the whole row, so what follows the last token
 * counts as much as the tokens. The two differ at the end of a line: a trailing separator leaves
 * Split an empty field and SplitAtBlanks nothing. The plain tests cover a new list, reuse, another
 * separator and speed.
 */
#include "numbers/field_list.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace qx {
namespace {

struct SplitCase {
  const char* name;
  std::string line;
  std::vector<std::string> filled;  // fields 0 .. n-1; the rest must read "Dummy"
};

// GoogleTest finds this by the argument's namespace, so it must stay beside SplitCase; failures
// then show the row's name.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

// Puts spaces only between tokens, so Tokens(1, 3) is "t1 t2 t3" and a row that wants a trailing
// blank adds it itself.
std::string Tokens(int first, int last) {
  std::string line;
  for (int token = first; token <= last; ++token) {
    if (!line.empty()) line += ' ';
    line += "t" + std::to_string(token);
  }
  return line;
}

std::vector<std::string> TokenFields(int first, int last) {
  std::vector<std::string> fields;
  for (int token = first; token <= last; ++token) fields.push_back("t" + std::to_string(token));
  return fields;
}

// The loop runs over the list's fields, so a leftover past the last token fails too. `filled` must
// not be longer than the list, as its extra entries would not be compared.
void ExpectFilled(const CFieldList& list, const std::vector<std::string>& filled) {
  for (std::size_t k = 0; k < list.fields.size(); ++k) {
    const std::string expected = k < filled.size() ? filled[k] : "Dummy";
    EXPECT_EQ(list.fields[k], expected) << "field " << k;
  }
}

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, FillsTheFieldsThenDummy) {
  CFieldList list;
  list.Split(GetParam().line, ' ');
  ExpectFilled(list, GetParam().filled);
}

// A run counts as one separator, so "hs 1   " leaves one empty field, not three. With twenty
// tokens the row is full and a trailing space has no field left to empty.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitTest,
    ::testing::Values(
        SplitCase{"ThreeTokens", "hs 1 2", {"hs", "1", "2"}},
        SplitCase{"TwoSpacesAreOne", "hs  1", {"hs", "1"}},
        SplitCase{"LeadingSpaceIsIgnored", " hs 1", {"hs", "1"}},
        SplitCase{"LeadingRunIsIgnored", "    hs", {"hs"}},
        SplitCase{"TrailingSpaceLeavesAnEmptyField", "hs 1 ", {"hs", "1", ""}},
        SplitCase{"TrailingRunLeavesOneEmptyField", "hs 1   ", {"hs", "1", ""}},
        SplitCase{"EmptyLine", "", {""}}, SplitCase{"OnlySpaces", "   ", {""}},
        SplitCase{"OneToken", "lc", {"lc"}},
        SplitCase{"TwentyTokensFillEveryField", Tokens(1, 20), TokenFields(1, 20)},
        SplitCase{"TwentyFiveTokensKeepTheFirstTwenty", Tokens(1, 25), TokenFields(1, 20)},
        SplitCase{"TwentyTokensAndATrailingSpace", Tokens(1, 20) + " ", TokenFields(1, 20)},
        SplitCase{"TabIsNoSeparator", "a\tb c", {"a\tb", "c"}},
        // 設定 in code page 932: no byte of a double-byte character is a blank.
        SplitCase{"DoubleByteText", "\x90\xdd\x92\xe8 7", {"\x90\xdd\x92\xe8", "7"}}),
    [](const ::testing::TestParamInfo<SplitCase>& row) { return std::string(row.param.name); });

class SplitAtBlanksTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitAtBlanksTest, FillsTheFieldsThenDummy) {
  CFieldList list;
  // Fills six fields first, so a row such as EmptyLine passes only if fields 1 to 5 are set back
  // to "Dummy".
  list.Split("stale fields of the line before", ' ');
  list.SplitAtBlanks(GetParam().line);
  ExpectFilled(list, GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SplitAtBlanksTest,
    ::testing::Values(
        SplitCase{"FourNumbers", "1 2 3 4", {"1", "2", "3", "4"}},
        SplitCase{"TrailingSpaceIsNothing", "1 2 3 4 ", {"1", "2", "3", "4"}},
        SplitCase{"TrailingTabIsNothing", "1 2 3 4\t", {"1", "2", "3", "4"}},
        SplitCase{"TrailingMixedRunIsNothing", "1 2 \t \t", {"1", "2"}},
        SplitCase{"TabsAndMixedRunsSeparate", "\t1\t2 \t 3\t\t4", {"1", "2", "3", "4"}},
        SplitCase{"LeadingBlanksAreNothing", " \t hs 1", {"hs", "1"}},
        SplitCase{"EmptyLine", "", {""}}, SplitCase{"OnlyBlanks", " \t ", {""}},
        SplitCase{"TwentyTokensAndATrailingTab", Tokens(1, 20) + "\t", TokenFields(1, 20)},
        SplitCase{"TwentyFiveTokensKeepTheFirstTwenty", Tokens(1, 25), TokenFields(1, 20)},
        SplitCase{"DoubleByteText", "\x90\xdd\x92\xe8\t7 ", {"\x90\xdd\x92\xe8", "7"}}),
    [](const ::testing::TestParamInfo<SplitCase>& row) { return std::string(row.param.name); });

TEST(FieldList, NewListReadsZeroAndASecondSplitForgetsTheFirst) {
  CFieldList list;
  for (const std::string& field : list.fields) EXPECT_EQ(field, "0");
  // Puts "d" in field 3, which the shorter second line must not leave there.
  list.Split("a b c d", ' ');
  list.Split("x", ' ');
  EXPECT_EQ(list.fields[0], "x");
  EXPECT_EQ(list.fields[1], "Dummy");
  EXPECT_EQ(list.fields[3], "Dummy");
}

TEST(FieldList, OtherSeparator) {
  CFieldList list;
  // The leading comma is skipped, the double one counts once and the last leaves field 2 empty.
  list.Split(",1,,2,", ',');
  EXPECT_EQ(list.fields[0], "1");
  EXPECT_EQ(list.fields[1], "2");
  EXPECT_EQ(list.fields[2], "");
  EXPECT_EQ(list.fields[3], "Dummy");
}

// A line of megabytes splits in linear time: a front-erasing split would take minutes here.
TEST(FieldList, MegabyteLinesSplitQuickly) {
  const std::string blanks(8 << 20, ' ');
  const std::string line = blanks + "hs" + blanks + "1";
  std::string tokens;
  for (int k = 0; k < 500000; ++k) tokens += "12 ";
  CFieldList list;
  // Started after the strings are built, so the two seconds cover the two splits and their checks.
  const auto start = std::chrono::steady_clock::now();
  list.Split(line, ' ');
  EXPECT_EQ(list.fields[0], "hs");
  EXPECT_EQ(list.fields[1], "1");
  EXPECT_EQ(list.fields[2], "Dummy");
  list.Split(tokens, ' ');
  EXPECT_EQ(list.fields[19], "12");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

}  // namespace
}  // namespace qx
