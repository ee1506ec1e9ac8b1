#include "gui/wx_message_box.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

#include "gui/wx_text.h"

namespace qx {

CWxMessageBox::CWxMessageBox(int& argc, char** argv, bool toStandardError)
    : session_(argc, argv), toStandardError_(toStandardError) {}

void CWxMessageBox::ShowError(const std::string& text) {
  if (toStandardError_ || !session_.Start()) {
    standardError_.ShowError(text);
    return;
  }
  wxMessageDialog dialog(wxTheApp->GetTopWindow(), ToWx(text), "QX", wxOK | wxICON_ERROR);
  dialog.ShowModal();
}

}  // namespace qx
