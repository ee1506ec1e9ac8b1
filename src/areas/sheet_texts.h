#pragma once

#include <string>

namespace qx {

// The captions of the heading row over the label, formula, area and subtotal columns, and of
// the grand total in the label column.
struct CTableCaptions {
  std::string label;
  std::string formula;
  std::string area;
  std::string subtotal;
  std::string grandTotal;
};

// The pieces of an error report's first line: the start that says what is wrong, the layer
// (after the group word, the group's code and the "of" word where the group is named), the
// words before the count of marked lines, and those after it.
struct CReportTexts {
  std::string unusedLines;
  std::string openOutline;
  std::string ambiguousOutline;
  std::string badFace;
  std::string groupWord;
  std::string ofWord;
  std::string beforeCount;
  std::string afterCount;
};

// The texts of "jwc_temp.txt" beyond ASCII, as the file holds them: code page 932.  The app
// converts them from the messages file once per run; the tables and the writers are handed
// this value as they are the run's settings, and never convert a text themselves.
struct CSheetTexts {
  std::string timesSign;  // the formula texts' sign when the settings ask for "×"
  CTableCaptions captions;
  CReportTexts report;
};

}  // namespace qx
