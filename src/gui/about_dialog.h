#pragma once

#include <wx/dialog.h>

namespace qx {

// The about box of template 100; its OK button closes it.
class CAboutDlg : public wxDialog {
 public:
  explicit CAboutDlg(wxWindow* parent);
};

}  // namespace qx
