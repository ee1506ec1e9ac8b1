/*
 * Reduces the label option to a starting point and derives each figure's label from it.
 * ReadLabelOption settles optionText and labelStart, which LabelText then reads, so the option
 * must be read before a label is made.
 */
#include <cstdint>
#include <string>

#include "exchange/exchange_file.h"
#include "numbers/conversions.h"

namespace qx {
namespace {

const char kContinueOption[] = "/T";
const char kStartOption[] = "/N";
const std::string kLabelAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::int32_t kCountedFromOne = -2;
constexpr std::int32_t kCountedFromOption = -1;

bool StartsWithStartOption(const std::string& option) {
  return option.size() > 2 && option.compare(0, 2, kStartOption) == 0;
}

}  // namespace

void CExchangeFile::ReadLabelOption(const std::string& firstArgument, const CQXDoc& document) {
  optionText = firstArgument;
  // Replaced once only: a stored "/T" is not followed again.
  if (optionText == kContinueOption) optionText = document.settingNames[kLabelOption];
  labelStart = kCountedFromOne;
  // An option without "/N" and at least one more character, including a stored one, leaves the
  // count from one.
  if (!StartsWithStartOption(optionText)) return;
  // Searched as a whole string: "/Nc" gives 28, while "/N12" is not found and is read as a number
  // later.
  const std::size_t position = kLabelAlphabet.find(optionText.substr(2));
  labelStart = position == std::string::npos ? kCountedFromOption
                                             : static_cast<std::int32_t>(position);
}

// Label numbers count in 32 bits and wrap as such; they never overflow here.
std::string CExchangeFile::LabelText(std::int32_t figureNumber) const {
  if (labelStart >= 0) {
    const std::int64_t position = static_cast<std::int64_t>(labelStart) + figureNumber - 1;
    const auto size = static_cast<std::int64_t>(kLabelAlphabet.size());
    // The second remainder keeps the index in range for negative positions. From "/NZ" (25),
    // figure 2 gives 25 + 2 - 1 = 26, which is "a".
    const std::int64_t index = (position % size + size) % size;  // letters run on after "z"
    return std::string(1, kLabelAlphabet[static_cast<std::size_t>(index)]);
  }
  if (labelStart == kCountedFromOption) {
    const std::int64_t first = TextToInt(optionText.substr(2));
    return IntToText(Wrap32(first + figureNumber - 1));
  }
  return IntToText(figureNumber);
}

}  // namespace qx
