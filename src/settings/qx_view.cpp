/*
 * Runs the settings form as plain state that a window can copy. A digit or rounding press changes
 * `working` and ends in RefreshControls, which derives the captions and enabled states, normalises
 * the codes and puts the six values into the document's table at once. The check boxes and the
 * text kind take another path: their handlers change `controls_` alone, and the table receives
 * them in OnConfirmButton. OnInitialUpdate has to run first, because nothing is stored while
 * `document_` is null.
 */
#include "settings/qx_view.h"

#include "numbers/conversions.h"
#include "numbers/rounding.h"
#include "platform/message_texts.h"

namespace qx {
namespace {

const char kFollowsMark[] = "(F)";
const char kArrow[] = "-->";
const char kNoArrow[] = "   ";

// Values read from the settings file may be anything a 32-bit integer holds; the form's
// arithmetic is done wider and wraps as 32-bit arithmetic would, so no value overflows.
std::int64_t Twice(std::int32_t value) { return 2 * static_cast<std::int64_t>(value); }

// Cycles 1, 2, 3 and back to 1; 0 goes to 1. Sending every code from 3 up to 1 also keeps a huge
// value from the file from overflowing in `code + 1`.
std::int32_t NextRounding(std::int32_t code) { return code >= 3 ? 1 : code + 1; }

// A switch line holding anything but 1, such as 2, shows unchecked, and confirming the form then
// stores 0 there.
bool IsChecked(std::int32_t settingValue) { return settingValue == 1; }

}  // namespace

std::string CQXView::RoundingLabel(std::int32_t code) {
  switch (code) {
    case 0: return "  ----  ";
    case 1: return Cp932(texts::kRoundUp);
    case 2: return Cp932(texts::kRoundHalfUp);
    case 3: return Cp932(texts::kTruncate);
    // A code such as 7 from the file leaves the button blank until a press takes it to 1.
    default: return std::string();
  }
}

void CQXView::OnInitialUpdate(CQXDoc& document) {
  WriteBoundFields();
  document_ = &document;
  working = CDigitsAndRounding::Of(document);
  // Text kinds 1 to 10 become positions 0 to 9. The value 99999 becomes 99998, which is no button,
  // so WriteBoundFields shows none checked.
  textKindIndex = Wrap32(static_cast<std::int64_t>(document.Value(kTextKind)) - 1);
  controls_.showRawValuesChecked = IsChecked(document.Value(kShowRawValues));
  controls_.showSideLengthsChecked = IsChecked(document.Value(kShowSideLengths));
  controls_.grandTotalChecked = IsChecked(document.Value(kGrandTotal));
  controls_.tableHeadingsChecked = IsChecked(document.Value(kTableHeadings));
  controls_.autoDivisionChecked = IsChecked(document.Value(kAutoDivision));
  // A form that was closed once can be filled again without asking to close at its first click.
  closeRequested_ = false;
  RefreshControls();
}

void CQXView::RefreshControls() {
  // Both buttons start enabled on every refresh, so one that was disabled comes back as soon as
  // its value stops following its source.
  controls_.productRoundingEnabled = true;
  controls_.totalRoundingEnabled = true;

  std::string productLabel = IntToText(working.productDigits);
  if (ProductFollowsFactors(working)) {
    productLabel += kFollowsMark;
    controls_.productRoundingEnabled = false;
  }
  std::string totalLabel = IntToText(working.totalDigits);
  if (TotalFollowsProduct(working)) {
    totalLabel += kFollowsMark;
    controls_.totalRoundingEnabled = false;
  }
  // Must precede the captions and the store below: a follower's code becomes 0 here, so its
  // disabled button reads "----" and the table gets the same 0.
  NormaliseRoundingCodes(working);

  controls_.captions = {IntToText(working.factorDigits),
                        RoundingLabel(working.factorRounding),
                        productLabel,
                        RoundingLabel(working.productRounding),
                        totalLabel,
                        RoundingLabel(working.totalRounding)};
  WriteBoundFields();
  StoreWorkingValues();
}

void CQXView::OnFactorDigits() {
  // Steps through 0 to 3 decimals and pulls the other two along: from 2 the factors go to 3, and
  // products and totals both to 6.
  working.factorDigits = working.factorDigits >= 3 ? 0 : working.factorDigits + 1;
  working.productDigits = Wrap32(Twice(working.factorDigits));
  working.totalDigits = working.productDigits;
  productArrowText = kArrow;
  totalArrowText = kArrow;
  RefreshControls();
}

void CQXView::OnFactorRounding() {
  working.factorRounding = NextRounding(working.factorRounding);
  RefreshControls();
}

void CQXView::OnProductDigits() {
  const std::int64_t next = static_cast<std::int64_t>(working.productDigits) + 1;
  // Products run from 0 to twice the factor digits: with 2 factor digits, 3 goes to 4, and 4 goes
  // to 0.
  working.productDigits = next > Twice(working.factorDigits) ? 0 : Wrap32(next);
  // Code 0 is left over from when the product followed its factors; digits that no longer follow
  // need a real rounding. If the new digits follow again, the refresh sets the code back to 0.
  if (working.productRounding == 0) working.productRounding = 1;
  working.totalDigits = working.productDigits;
  productArrowText = kNoArrow;
  totalArrowText = kArrow;
  RefreshControls();
}

void CQXView::OnProductRounding() {
  working.productRounding = NextRounding(working.productRounding);
  RefreshControls();
}

void CQXView::OnTotalDigits() {
  const std::int64_t next = static_cast<std::int64_t>(working.totalDigits) + 1;
  // Totals never step past the product digits: with 4 there, 3 goes to 4, and 4 goes to 0.
  working.totalDigits = next > working.productDigits ? 0 : Wrap32(next);
  if (working.totalRounding == 0) working.totalRounding = 1;
  totalArrowText = kNoArrow;
  RefreshControls();
}

void CQXView::OnTotalRounding() {
  working.totalRounding = NextRounding(working.totalRounding);
  RefreshControls();
}

void CQXView::OnApplicationRounding() {
  working.factorDigits = 3;
  working.factorRounding = ROUND_NONE;
  working.productDigits = 6;
  working.productRounding = ROUND_NONE;
  working.totalDigits = 2;
  working.totalRounding = ROUND_TRUNCATE;
  productArrowText = kNoArrow;
  totalArrowText = kNoArrow;
  RefreshControls();
}

FileResult CQXView::OnConfirmButton() {
  // Takes the picked radio button into `textKindIndex` before it is stored. A table value of 99999
  // comes back as -1 here, so the check below leaves that line alone.
  ReadBoundFields();
  StoreWorkingValues();
  FileResult saved;
  if (document_ != nullptr) {
    CQXDoc& document = *document_;
    // No checked button would store text kind 0, which gives the output texts no size; that
    // happens whenever the table holds the input's own text kind (99999), which checks none.
    if (textKindIndex >= 0) {
      document.settingValues[kTextKind] = textKindIndex + 1;
    }
    document.settingValues[kShowRawValues] = controls_.showRawValuesChecked ? 1 : 0;
    document.settingValues[kShowSideLengths] = controls_.showSideLengthsChecked ? 1 : 0;
    document.settingValues[kGrandTotal] = controls_.grandTotalChecked ? 1 : 0;
    document.settingValues[kTableHeadings] = controls_.tableHeadingsChecked ? 1 : 0;
    document.settingValues[kAutoDivision] = controls_.autoDivisionChecked ? 1 : 0;
    saved = document.SaveSettings();
  }
  // Set even when saving failed; the returned result is what tells the caller.
  closeRequested_ = true;
  return saved;
}

void CQXView::OnCancelButton() { closeRequested_ = true; }

void CQXView::OnTextKindButton(int position) {
  if (position >= 0 && position < kTextKindButtonCount) controls_.checkedTextKind = position;
}

// The check handlers need no refresh: no caption depends on them, and WriteBoundFields leaves
// their states alone.
void CQXView::OnShowRawValuesCheck(bool checked) { controls_.showRawValuesChecked = checked; }

void CQXView::OnShowSideLengthsCheck(bool checked) { controls_.showSideLengthsChecked = checked; }

void CQXView::OnGrandTotalCheck(bool checked) { controls_.grandTotalChecked = checked; }

void CQXView::OnTableHeadingsCheck(bool checked) { controls_.tableHeadingsChecked = checked; }

void CQXView::OnAutoDivisionCheck(bool checked) { controls_.autoDivisionChecked = checked; }

// Writing the radio group checks the button at `textKindIndex`, so it undoes a text kind the
// user picked since the form last read its controls.
void CQXView::WriteBoundFields() {
  controls_.productArrowText = productArrowText;
  controls_.totalArrowText = totalArrowText;
  controls_.checkedTextKind =
      textKindIndex >= 0 && textKindIndex < kTextKindButtonCount ? textKindIndex : -1;
}

void CQXView::ReadBoundFields() {
  productArrowText = controls_.productArrowText;
  totalArrowText = controls_.totalArrowText;
  textKindIndex = controls_.checkedTextKind;
}

void CQXView::StoreWorkingValues() {
  if (document_ == nullptr) return;
  working.StoreInto(*document_);
}

}  // namespace qx
