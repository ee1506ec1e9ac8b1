#pragma once

#include <wx/panel.h>

#include <array>

#include "platform/message_box.h"
#include "settings/qx_view.h"

class wxButton;
class wxCheckBox;
class wxStaticText;
class wxToggleButton;

namespace qx {

// The form of template 101.  It only shows the view's state and forwards every click to it;
// a settings file that cannot be saved on Confirm is told in `messages`.
class CFormPanel : public wxPanel {
 public:
  CFormPanel(CQXView& view, IMessageBox& messages) : view_(view), messages_(messages) {}

  // Builds the form from the resource as a child of `parent`; false when the resource lacks it.
  bool Load(wxWindow* parent);
  // Copies the view's state onto the controls, and closes the window when the view asks to.
  void ShowState();

 private:
  bool FindControls();
  void BindControls();
  void BindButton(wxButton* button, void (CQXView::*handler)());
  void BindCheck(wxCheckBox* check, void (CQXView::*handler)(bool));

  CQXView& view_;
  IMessageBox& messages_;
  // Child windows, owned by the panel.
  std::array<wxButton*, kDigitsAndRoundingButtonCount> digitsAndRoundingButtons_{};
  std::array<wxToggleButton*, kTextKindButtonCount> textKindButtons_{};
  wxButton* cancelButton_ = nullptr;
  wxButton* confirmButton_ = nullptr;
  wxCheckBox* showRawValuesCheck_ = nullptr;
  wxCheckBox* showSideLengthsCheck_ = nullptr;
  wxCheckBox* grandTotalCheck_ = nullptr;
  wxCheckBox* tableHeadingsCheck_ = nullptr;
  wxCheckBox* autoDivisionCheck_ = nullptr;
  wxButton* applicationRoundingButton_ = nullptr;
  wxStaticText* productArrow_ = nullptr;
  wxStaticText* totalArrow_ = nullptr;
};

}  // namespace qx
