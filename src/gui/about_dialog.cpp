#include "gui/about_dialog.h"

#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "app/version.h"
#include "gui/form_font.h"

namespace qx {

CAboutDlg::CAboutDlg(wxWindow* parent) {
  // Set before the template is built: its dialog units are measured in this font.
  SetFont(FormFont());
  wxXmlResource::Get()->LoadDialog(this, parent, "about100");
  if (auto* version = XRCCTRL(*this, "aboutVersion", wxStaticText)) {
    version->SetLabel(wxString("QX Version ") + VersionText());
  }
}

}  // namespace qx
