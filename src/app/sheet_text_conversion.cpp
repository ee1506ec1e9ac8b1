/*
 * Converts the message texts to code page 932 in one place and returns them by value.
 */
#include "app/sheet_text_conversion.h"

#include "platform/message_texts.h"

namespace qx {

CSheetTexts ConvertSheetTexts() {
  CSheetTexts sheet;
  sheet.timesSign = Cp932(texts::kTimesSign);
  // The braces fill by position, so the order here must follow the members' order in CSheetTexts;
  // two texts swapped would still compile and appear in each other's place.
  sheet.captions = {Cp932(texts::kLabelCaption), Cp932(texts::kFormulaCaption),
                    Cp932(texts::kAreaCaption), Cp932(texts::kSubtotalCaption),
                    Cp932(texts::kGrandTotalCaption)};
  sheet.report = {Cp932(texts::kUnusedLinesReport),
                  Cp932(texts::kOpenOutlineReport),
                  Cp932(texts::kAmbiguousOutlineReport),
                  Cp932(texts::kBadFaceReport),
                  Cp932(texts::kGroupWord),
                  Cp932(texts::kOfWord),
                  Cp932(texts::kReportBeforeCount),
                  Cp932(texts::kReportAfterCount)};
  return sheet;
}

}  // namespace qx
