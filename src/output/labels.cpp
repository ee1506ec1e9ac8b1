/*
 * Turns the run's first argument into a numbering rule, then derives each label from that rule and
 * the figure number. FromOption settles the option text and start_, whose sign separates letters
 * from numbers. LabelText only reads them, so labels can be requested in any order.
 */
#include <cstdint>
#include <string>

#include "numbers/conversions.h"
#include "output/labels.h"

namespace qx {
namespace {

const char kContinueOption[] = "/T";
const char kStartOption[] = "/N";
const std::string kLabelAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::int32_t kCountedFromOne = -2;
constexpr std::int32_t kCountedFromOption = -1;

// A bare "/N" must fail here: searching the alphabet for an empty text would give position 0,
// hence letters.
bool StartsWithStartOption(const std::string& option) {
  return option.size() > 2 && option.compare(0, 2, kStartOption) == 0;
}

}  // namespace

CLabels CLabels::FromOption(const std::string& firstArgument, const CRunSettings& settings) {
  CLabels labels;
  labels.optionText_ = firstArgument;
  // Replaced once only: a stored "/T" is not followed again.
  if (labels.optionText_ == kContinueOption) {
    labels.optionText_ = settings.labelOption;
  }
  labels.start_ = kCountedFromOne;
  if (!StartsWithStartOption(labels.optionText_)) return labels;
  // The whole remainder must occur as one run: "/NBC" starts at 1, while "/NBA" and "/N5" count by
  // number.
  const std::size_t position = kLabelAlphabet.find(labels.optionText_.substr(2));
  labels.start_ =
      position == std::string::npos ? kCountedFromOption : static_cast<std::int32_t>(position);
  return labels;
}

// Label numbers count in 32 bits and wrap as such; they never overflow here.
std::string CLabels::LabelText(std::int32_t figureNumber) const {
  if (start_ >= 0) {
    const std::int64_t position = static_cast<std::int64_t>(start_) + figureNumber - 1;
    const auto size = static_cast<std::int64_t>(kLabelAlphabet.size());
    // Adding size keeps negative remainders in range; "/Nz" gives 51, so figure 2 reaches 52 and
    // becomes "A".
    const std::int64_t index = (position % size + size) % size;  // letters run on after "z"
    return std::string(1, kLabelAlphabet[static_cast<std::size_t>(index)]);
  }
  if (start_ == kCountedFromOption) {
    const std::int64_t first = TextToInt(optionText_.substr(2));
    return IntToText(Wrap32(first + figureNumber - 1));
  }
  return IntToText(figureNumber);
}

}  // namespace qx
