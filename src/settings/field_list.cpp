// PLACEHOLDER until field splitting lands.
#include "settings/field_list.h"

#include "numbers/conversions.h"

namespace qx {

CFieldList::CFieldList() { fields.fill("0"); }
void CFieldList::Split(const std::string&, char) { fields.fill("Dummy"); }
double CFieldList::TextToDouble(const std::string& text) { return qx::TextToDouble(text); }
std::int32_t CFieldList::TextToInt(const std::string& text) { return qx::TextToInt(text); }
std::string CFieldList::CodeToDigits(const std::string& text) { return qx::CodeToDigits(text); }
std::string CFieldList::DigitsToCode(const std::string& text) { return qx::DigitsToCode(text); }
std::string CFieldList::IntToCodeText(std::int32_t value) { return qx::IntToCodeText(value); }
std::string CFieldList::DoubleToText(double value) { return qx::DoubleToText(value); }
std::string CFieldList::IntToText(std::int32_t value) { return qx::IntToText(value); }

}  // namespace qx
