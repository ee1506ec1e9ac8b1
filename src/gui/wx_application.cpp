/*
 * Names the application and answers the about command with a modal dialog over the top window.
 */
#include "gui/wx_application.h"

#include "gui/about_dialog.h"

namespace qx {

CWxApplication::CWxApplication() {
  SetAppName("QX");
  Bind(wxEVT_MENU, &CWxApplication::OnAppAbout, this, wxID_ABOUT);
}

void CWxApplication::OnAppAbout(wxCommandEvent& /*event*/) {
  CAboutDlg about(GetTopWindow());
  about.ShowModal();
}

}  // namespace qx
