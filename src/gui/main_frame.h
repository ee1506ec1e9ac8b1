#pragma once

#include <wx/frame.h>

#include "platform/message_box.h"
#include "settings/qx_doc.h"
#include "settings/qx_view.h"

namespace qx {

class CFormPanel;

// The main window of settings mode: no menu bar, the form as its only content, sized to it.
class CMainFrame : public wxFrame {
 public:
  CMainFrame(CQXDoc& document, CQXView& view, IMessageBox& messages);

  bool HasForm() const { return form_ != nullptr; }

 private:
  void BindAccelerators();
  void OnFileNew(wxCommandEvent& event);
  void OnFileOpen(wxCommandEvent& event);

  CQXDoc& document_;
  CQXView& view_;
  IMessageBox& messages_;
  CFormPanel* form_ = nullptr;  // a child window, owned by the frame
};

}  // namespace qx
