/*
 * Copies the settings table into the plain value a calculation run works from, and writes back the
 * two settings an output may change. Numbers pass through as they stand, without a range check,
 * while switches become bools.
 */
#include "settings/run_settings_of.h"

namespace qx {
namespace {

CRounding RoundingOf(const CQXDoc& document, SettingLine digits, SettingLine code) {
  return {document.Value(digits), document.Value(code)};
}

// Only 1 means on, as for the form's check boxes; 0, 2 and 99999 all read as off.
bool IsOn(const CQXDoc& document, SettingLine line) { return document.Value(line) == 1; }

}  // namespace

CRunSettings RunSettingsOf(const CQXDoc& document) {
  CRunSettings s;
  s.chainRecognition = document.Value(kRecognition) == kChainRecognition;
  s.gapTolerance = document.Value(kGapTolerance);
  s.autoDivision = IsOn(document, kAutoDivision);
  s.factor = RoundingOf(document, kFactorDigits, kFactorRounding);
  s.product = RoundingOf(document, kProductDigits, kProductRounding);
  s.total = RoundingOf(document, kTotalDigits, kTotalRounding);
  s.grandTotal = IsOn(document, kGrandTotal);
  s.multiplicationSign = document.Value(kMultiplicationSign);
  s.outputLayer = document.Value(kOutputLayer);
  s.outputColor = document.Value(kOutputColor);
  s.textKind = document.Value(kTextKind);
  s.showRawValues = IsOn(document, kShowRawValues);
  s.tableHeadings = IsOn(document, kTableHeadings);
  s.rowPitch = document.Value(kRowPitch);
  s.markerSize = document.Value(kMarkerSize);
  s.showSideLengths = IsOn(document, kShowSideLengths);
  s.sideLengthOffset = document.Value(kSideLengthOffset);
  s.sideLengthTextKind = document.Value(kSideLengthTextKind);
  s.onlyNearSideLengths = IsOn(document, kOutsideSideLengths);
  s.labelOption = document.settingNames[kLabelOption];
  return s;
}

// Changes the table in memory only; the file keeps its old lines until SaveSettings runs.
void StoreWrittenSettings(const CWrittenSettings& written, CQXDoc& document) {
  document.settingNames[kLabelOption] = written.labelOption;
  document.settingValues[kSideLengthTextKind] = written.sideLengthTextKind;
}

}  // namespace qx
