#pragma once

#include "platform/win_api.h"

#include "win/form_window.h"

namespace qx {

// The main window.  It carries the form and handles the commands of the accelerator table.
class CMainFrame {
 public:
  explicit CMainFrame(CFormWindow& form) : form_(form) {}
  ~CMainFrame();
  CMainFrame(const CMainFrame&) = delete;
  CMainFrame& operator=(const CMainFrame&) = delete;

  // Creates the hidden window; false when it cannot be created.
  bool Create();
  // Makes the client area exactly as large as the form.
  void FitToForm();
  HWND Handle() const { return window_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool OnCommand(int id);

  CFormWindow& form_;
  HWND window_ = nullptr;
};

// Shows the about box (dialog template 100) until its OK button closes it.
void ShowAboutBox(HWND owner);

}  // namespace qx
