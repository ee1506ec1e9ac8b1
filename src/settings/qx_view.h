#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "settings/qx_doc.h"
#include "settings/rounding_codes.h"

namespace qx {

// The identifiers of the form's addressed controls.
enum FormControlId : int {
  kFactorDigitsButton = 1000,
  kFactorRoundingButton = 1001,
  kProductDigitsButton = 1002,
  kProductRoundingButton = 1003,
  kTotalDigitsButton = 1004,
  kTotalRoundingButton = 1005,
  kFirstTextKindButton = 1006,  // 1006 to 1015: text kind 1 to 10
  kShowRawValuesCheck = 1016,
  kCancelButton = 1017,
  kConfirmButton = 1018,
  kProductArrow = 1019,
  kTotalArrow = 1020,
  kShowSideLengthsCheck = 1021,
  kGrandTotalCheck = 1022,
  kTableHeadingsCheck = 1023,
  kAutoDivisionCheck = 1024,
  kApplicationRoundingButton = 1025,
};

constexpr int kTextKindButtonCount = 10;
constexpr int kDigitsAndRoundingButtonCount = 6;

// What the form's controls show.  Texts are code page 932 bytes.
struct CFormControls {
  // Buttons 1000 to 1005 in this order.
  std::array<std::string, kDigitsAndRoundingButtonCount> captions;
  bool productRoundingEnabled = true;   // 1003
  bool totalRoundingEnabled = true;     // 1005
  std::string productArrowText;         // 1019
  std::string totalArrowText;           // 1020
  int checkedTextKind = -1;             // position 0 to 9 in the group 1006 to 1015, -1 for none
  bool showRawValuesChecked = false;    // 1016
  bool showSideLengthsChecked = false;  // 1021
  bool grandTotalChecked = false;       // 1022
  bool tableHeadingsChecked = false;    // 1023
  bool autoDivisionChecked = false;     // 1024
};

// The settings form without its window: the working values, what the controls show, and the
// handlers.  A window copies `Controls()` onto its controls after every event and forwards every
// click; a calculation run uses the form only for its initial update.
class CQXView {
 public:
  // Fills the form from the settings table and refreshes it, which already normalises two
  // rounding codes in the table.  Runs again when the settings are reloaded.
  void OnInitialUpdate(CQXDoc& document);
  // Recomputes captions and enabled states, writes the bound fields to the controls and the six
  // working values to settings lines 1 to 6.
  void RefreshControls();

  void OnFactorDigits();
  void OnFactorRounding();
  void OnProductDigits();
  void OnProductRounding();
  void OnTotalDigits();
  void OnTotalRounding();
  // The rounding a building application asks for, in one press (1025): side lengths to 3
  // decimals unrounded, areas to 6 decimals unrounded (exact for such sides), totals to 2
  // decimals truncated.
  void OnApplicationRounding();
  // Stores the settings the form shows, saves the settings file and asks the window to close;
  // the window tells the user when the file could not be saved.
  FileResult OnConfirmButton();
  // Asks the window to close; the text kind and the check boxes are not stored.
  void OnCancelButton();

  // The controls that change by themselves when clicked; the window reports their new state.
  void OnTextKindButton(int position);  // 0 to 9
  void OnShowRawValuesCheck(bool checked);
  void OnShowSideLengthsCheck(bool checked);
  void OnGrandTotalCheck(bool checked);
  void OnTableHeadingsCheck(bool checked);
  void OnAutoDivisionCheck(bool checked);

  // The caption of a rounding code; empty for a code that is none of the four.
  static std::string RoundingLabel(std::int32_t code);

  const CFormControls& Controls() const { return controls_; }
  bool CloseRequested() const { return closeRequested_; }

  // The bound fields and the working copy of settings lines 1 to 6.
  std::int32_t textKindIndex = -1;
  std::string productArrowText;
  std::string totalArrowText;
  CDigitsAndRounding working;

 private:
  void WriteBoundFields();
  void ReadBoundFields();
  void StoreWorkingValues();

  // The document whose settings table the form edits; it outlives the form.
  CQXDoc* document_ = nullptr;
  CFormControls controls_;
  bool closeRequested_ = false;
};

}  // namespace qx
