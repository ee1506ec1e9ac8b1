#pragma once

#include "platform/win_api.h"

#include "platform/message_box.h"
#include "settings/qx_doc.h"
#include "settings/qx_view.h"

namespace qx {

// The settings form as a child dialog built from form template 101.  It shows what the
// toolkit-free form logic says and forwards every click to it; it decides nothing itself.  The
// settings file's problems on a reload or Confirm are told in `messages`.
class CFormWindow {
 public:
  CFormWindow(CQXDoc& document, CQXView& view, IMessageBox& messages);
  ~CFormWindow();
  CFormWindow(const CFormWindow&) = delete;
  CFormWindow& operator=(const CFormWindow&) = delete;

  // False when the dialog cannot be created.
  bool Create(HWND parent);
  HWND Handle() const { return dialog_; }
  // The size of the form in pixels, for fitting the main window around it.
  SIZE Size() const;
  // The new-document command: loads the settings file again into the table and starts the form
  // over from it.
  void Reload();

 private:
  static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  void OnClicked(int id);
  void ShowControls();
  void SetText(int id, const std::string& cp932);
  bool Checked(int id) const;

  CQXDoc& document_;
  CQXView& view_;
  IMessageBox& messages_;
  HWND dialog_ = nullptr;
};

}  // namespace qx
