/*
 * Builds the settings form from its XML resource and ties its controls to the view. Load creates
 * the window, looks up the controls by name and binds their events, in that order, since binding
 * uses the pointers unchecked. From then on a click calls a method of the view, and ShowState
 * copies the view's resulting state back onto the controls. The panel keeps no settings itself, so
 * what it shows can be rebuilt from the view at any time.
 */
#include "gui/form_panel.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>
#include <wx/xrc/xmlres.h>

#include <string>

#include "app/messages.h"
#include "gui/compact_style.h"
#include "gui/wx_text.h"

namespace qx {
namespace {

// The names of buttons 1000 to 1005 in the resource.
const char* const kDigitsAndRoundingNames[kDigitsAndRoundingButtonCount] = {
    "factorDigitsButton",    "factorRoundingButton", "productDigitsButton",
    "productRoundingButton", "totalDigitsButton",    "totalRoundingButton"};

// Indexed in step with the names above: entry i handles the button named by entry i, so both
// tables must keep the same order.
void (CQXView::*const kDigitsAndRoundingHandlers[kDigitsAndRoundingButtonCount])() = {
    &CQXView::OnFactorDigits,    &CQXView::OnFactorRounding, &CQXView::OnProductDigits,
    &CQXView::OnProductRounding, &CQXView::OnTotalDigits,    &CQXView::OnTotalRounding};

// Null both when no control has the name and when it is of another class, so a changed resource
// makes Load fail instead of giving a wrongly typed pointer.
template <typename Control>
Control* FindControl(wxWindow& form, const std::string& name) {
  return dynamic_cast<Control*>(form.FindWindow(XRCID(name.c_str())));
}

template <typename... Controls>
bool AllFound(const Controls*... controls) {
  return ((controls != nullptr) && ...);
}

// Positions count from 0 but resource names from 1: position 0 is "textKindButton1".
std::string TextKindButtonName(std::size_t position) {
  return "textKindButton" + std::to_string(position + 1);
}

}  // namespace

// When a control is missing the window already exists as a child of `parent`, so after false the
// caller still has to destroy it.
bool CFormPanel::Load(wxWindow* parent) {
  if (!wxXmlResource::Get()->LoadPanel(this, parent, "form101")) return false;
  if (!FindControls()) return false;
  BindControls();
  return true;
}

bool CFormPanel::FindControls() {
  bool found = true;
  for (std::size_t i = 0; i < digitsAndRoundingButtons_.size(); ++i) {
    digitsAndRoundingButtons_[i] = FindControl<wxButton>(*this, kDigitsAndRoundingNames[i]);
    found = found && digitsAndRoundingButtons_[i] != nullptr;
  }
  for (std::size_t i = 0; i < textKindButtons_.size(); ++i) {
    textKindButtons_[i] = FindControl<wxToggleButton>(*this, TextKindButtonName(i));
    found = found && textKindButtons_[i] != nullptr;
  }
  cancelButton_ = FindControl<wxButton>(*this, "cancelButton");
  confirmButton_ = FindControl<wxButton>(*this, "confirmButton");
  showRawValuesCheck_ = FindControl<wxCheckBox>(*this, "showRawValuesCheck");
  showSideLengthsCheck_ = FindControl<wxCheckBox>(*this, "showSideLengthsCheck");
  grandTotalCheck_ = FindControl<wxCheckBox>(*this, "grandTotalCheck");
  tableHeadingsCheck_ = FindControl<wxCheckBox>(*this, "tableHeadingsCheck");
  autoDivisionCheck_ = FindControl<wxCheckBox>(*this, "autoDivisionCheck");
  applicationRoundingButton_ = FindControl<wxButton>(*this, "applicationRoundingButton");
  productArrow_ = FindControl<wxStaticText>(*this, "productArrow");
  totalArrow_ = FindControl<wxStaticText>(*this, "totalArrow");
  return found &&
         AllFound(cancelButton_, confirmButton_, showRawValuesCheck_, showSideLengthsCheck_,
                  grandTotalCheck_, tableHeadingsCheck_, autoDivisionCheck_,
                  applicationRoundingButton_, productArrow_, totalArrow_);
}

void CFormPanel::BindControls() {
  for (wxWindow* control : GetChildren()) ApplyCompactStyle(*control);
  for (std::size_t i = 0; i < digitsAndRoundingButtons_.size(); ++i) {
    BindButton(digitsAndRoundingButtons_[i], kDigitsAndRoundingHandlers[i]);
  }
  BindButton(applicationRoundingButton_, &CQXView::OnApplicationRounding);
  BindButton(cancelButton_, &CQXView::OnCancelButton);
  // Bound by hand because this handler returns a result to report. The report comes before
  // ShowState, which may close the window.
  confirmButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    ShowSettingsSaveProblem(messages_, view_.OnConfirmButton());
    ShowState();
  });
  for (std::size_t i = 0; i < textKindButtons_.size(); ++i) {
    // The toolkit has already flipped the clicked button; ShowState then sets the whole row from
    // the view, so at most one stays down.
    textKindButtons_[i]->Bind(wxEVT_TOGGLEBUTTON, [this, i](wxCommandEvent&) {
      view_.OnTextKindButton(static_cast<int>(i));
      ShowState();
    });
  }
  BindCheck(showRawValuesCheck_, &CQXView::OnShowRawValuesCheck);
  BindCheck(showSideLengthsCheck_, &CQXView::OnShowSideLengthsCheck);
  BindCheck(grandTotalCheck_, &CQXView::OnGrandTotalCheck);
  BindCheck(tableHeadingsCheck_, &CQXView::OnTableHeadingsCheck);
  BindCheck(autoDivisionCheck_, &CQXView::OnAutoDivisionCheck);
}

// No ShowState here: the box already shows its new value, and the view is only told of it.
void CFormPanel::BindCheck(wxCheckBox* check, void (CQXView::*handler)(bool)) {
  check->Bind(wxEVT_CHECKBOX,
              [this, handler](wxCommandEvent& event) { (view_.*handler)(event.IsChecked()); });
}

void CFormPanel::BindButton(wxButton* button, void (CQXView::*handler)()) {
  button->Bind(wxEVT_BUTTON, [this, handler](wxCommandEvent&) {
    (view_.*handler)();
    ShowState();
  });
}

// Setting values from code sends no click events in wxWidgets, so this does not call the handlers
// again.
void CFormPanel::ShowState() {
  const CFormControls& controls = view_.Controls();
  for (std::size_t i = 0; i < digitsAndRoundingButtons_.size(); ++i) {
    // SetLabelText shows an ampersand as such, where SetLabel would take it as a shortcut mark.
    digitsAndRoundingButtons_[i]->SetLabelText(ToWx(controls.captions[i]));
  }
  // Subtracting the first button's id gives the array position, 3 for product rounding and 5 for
  // total rounding in the name table.
  digitsAndRoundingButtons_[kProductRoundingButton - kFactorDigitsButton]->Enable(
      controls.productRoundingEnabled);
  digitsAndRoundingButtons_[kTotalRoundingButton - kFactorDigitsButton]->Enable(
      controls.totalRoundingEnabled);
  productArrow_->SetLabelText(ToWx(controls.productArrowText));
  totalArrow_->SetLabelText(ToWx(controls.totalArrowText));
  for (std::size_t i = 0; i < textKindButtons_.size(); ++i) {
    // A number outside the row matches no position and leaves all the buttons up.
    textKindButtons_[i]->SetValue(static_cast<int>(i) == controls.checkedTextKind);
  }
  showRawValuesCheck_->SetValue(controls.showRawValuesChecked);
  showSideLengthsCheck_->SetValue(controls.showSideLengthsChecked);
  grandTotalCheck_->SetValue(controls.grandTotalChecked);
  tableHeadingsCheck_->SetValue(controls.tableHeadingsChecked);
  autoDivisionCheck_->SetValue(controls.autoDivisionChecked);
  // Last, once the controls are up to date. A closed frame is deleted later, not within this call,
  // so the click handler can still return.
  if (view_.CloseRequested()) GetParent()->Close();
}

}  // namespace qx
