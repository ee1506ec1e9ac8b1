#include "gui/wx_message_box.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>

#include "gui/wx_text.h"

namespace qx {

CWxMessageBox::CWxMessageBox(int& argc, char** argv, bool toStandardError)
    : session_(argc, argv), toStandardError_(toStandardError) {}

void CWxMessageBox::ShowError(const std::string& text) {
  if (toStandardError_ || !session_.Start()) {
    standardError_.ShowError(text);
    return;
  }
  // The generic dialog, since the desktop's own message dialog no longer shows the error icon.
  wxGenericMessageDialog dialog(wxTheApp->GetTopWindow(), ToWx(text), "QX", wxOK | wxICON_ERROR);
  dialog.ShowModal();
}

}  // namespace qx
