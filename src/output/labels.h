#pragma once

#include <cstdint>
#include <string>

#include "settings/run_settings.h"

namespace qx {

// The labels of a run's figures, as the first argument (or with "/T" the stored label option)
// chooses them: 1, 2, 3, ...; letters from "/N" and a letter; numbers from "/N" and a number.
class CLabels {
 public:
  static CLabels FromOption(const std::string& firstArgument, const CRunSettings& settings);

  // The label of figure number `figureNumber` (1 for the run's first figure).
  std::string LabelText(std::int32_t figureNumber) const;
  // The letter's position in the label alphabet; -2 for labels counted from 1, -1 for labels
  // counted from the option's number.
  std::int32_t Start() const { return start_; }

 private:
  std::int32_t start_ = -2;
  std::string optionText_;
};

}  // namespace qx
