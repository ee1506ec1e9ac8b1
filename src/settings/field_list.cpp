#include "settings/field_list.h"

#include <string_view>

#include "numbers/conversions.h"

namespace qx {
namespace {

const char kNoField[] = "Dummy";

}  // namespace

CFieldList::CFieldList() { fields.fill("0"); }

// Walks the line once with a cursor; lines can be megabytes long, so the front is never erased.
// An empty token leaves the field index where it is, so runs of separators and leading
// separators make no fields, and a trailing separator leaves the empty text in the next field.
void CFieldList::Split(const std::string& text, char separator) {
  // Most fields still read "Dummy" from the line before; those are left as they are.
  const std::string_view noField = kNoField;
  for (std::string& field : fields) {
    if (std::string_view(field) != noField) field.assign(noField);
  }
  // The line is read as if one separator followed it.
  const std::size_t length = text.size() + 1;
  std::size_t position = 0;
  std::size_t field = 0;
  while (position < length && field < fields.size()) {
    std::size_t end = text.find(separator, position);
    if (end == std::string::npos) end = text.size();
    fields[field].assign(text, position, end - position);
    if (end != position) ++field;
    position = end + 1;
  }
}

double CFieldList::TextToDouble(const std::string& text) { return qx::TextToDouble(text); }
std::int32_t CFieldList::TextToInt(const std::string& text) { return qx::TextToInt(text); }
std::string CFieldList::CodeToDigits(const std::string& text) { return qx::CodeToDigits(text); }
std::string CFieldList::DigitsToCode(const std::string& text) { return qx::DigitsToCode(text); }
std::string CFieldList::IntToCodeText(std::int32_t value) { return qx::IntToCodeText(value); }
std::string CFieldList::DoubleToText(double value) { return qx::DoubleToText(value); }
std::string CFieldList::IntToText(std::int32_t value) { return qx::IntToText(value); }

}  // namespace qx
