#include "gui/about_dialog.h"

#include <wx/xrc/xmlres.h>

#include "gui/form_font.h"

namespace qx {

CAboutDlg::CAboutDlg(wxWindow* parent) {
  // Set before the template is built: its dialog units are measured in this font.
  SetFont(FormFont());
  wxXmlResource::Get()->LoadDialog(this, parent, "about100");
}

}  // namespace qx
