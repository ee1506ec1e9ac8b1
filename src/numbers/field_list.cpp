#include "numbers/field_list.h"

#include <string_view>

namespace qx {
namespace {

const char kNoField[] = "Dummy";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

CFieldList::CFieldList() { fields.fill("0"); }

void CFieldList::Split(const std::string& text, char separator) {
  SplitWhere(
      text, [separator](char c) { return c == separator; }, true);
}

void CFieldList::SplitAtBlanks(const std::string& text) { SplitWhere(text, IsBlank, false); }

// Walks the line once with a cursor; lines can be megabytes long, so the front is never erased.
// An empty token leaves the field index where it is, so runs of separators and leading
// separators make no fields.  The line is read as if one separator followed it: the empty piece
// after a trailing separator is assigned where the next field would go without using it up when
// `trailingEmptyField` is set, and before any field in any case, so an empty line reads "".
template <typename IsSeparator>
void CFieldList::SplitWhere(const std::string& text, IsSeparator isSeparator,
                            bool trailingEmptyField) {
  const char* cursor = text.data();
  const char* const end = cursor + text.size();
  std::size_t field = 0;
  std::size_t assigned = 0;
  while (field < fields.size()) {
    const char* pieceEnd = cursor;
    while (pieceEnd != end && !isSeparator(*pieceEnd)) ++pieceEnd;
    if (pieceEnd != cursor || trailingEmptyField || field == 0) {
      fields[field].assign(cursor, static_cast<std::size_t>(pieceEnd - cursor));
      assigned = field + 1;
    }
    if (pieceEnd != cursor) ++field;
    if (pieceEnd == end) break;
    cursor = pieceEnd + 1;
  }
  // The fields after the line's read "Dummy"; most still do from the line before.
  const std::string_view noField = kNoField;
  for (std::size_t rest = assigned; rest < fields.size(); ++rest) {
    if (std::string_view(fields[rest]) != noField) fields[rest].assign(noField);
  }
}

}  // namespace qx
