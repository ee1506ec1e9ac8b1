#include "gui/wx_settings_window.h"

#include <wx/app.h>
#include <wx/xrc/xmlres.h>

#include "gui/main_frame.h"

// Compiled from resources/qx.xrc.
void InitQxXmlResource();

namespace qx {

bool CWxSettingsWindow::Run(CQXDoc& document, CQXView& view, IMessageBox& messages) {
  if (!session_.Start()) return false;
  wxXmlResource::Get()->InitAllHandlers();
  InitQxXmlResource();

  // The frame belongs to the toolkit, which deletes it when it closes.
  auto* frame = new CMainFrame(document, view, messages);
  if (!frame->HasForm()) {
    frame->Destroy();
    return false;
  }
  frame->Show();
  wxTheApp->SetTopWindow(frame);
  wxTheApp->OnRun();
  return true;
}

}  // namespace qx
