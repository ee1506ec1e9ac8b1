#include "gui/main_frame.h"

#include <wx/accel.h>
#include <wx/filedlg.h>

#include <array>
#include <memory>

#include "app/messages.h"
#include "app/version.h"
#include "gui/form_font.h"
#include "gui/form_panel.h"

namespace qx {
namespace {

// "Varnok  設定", the title of settings mode; the version follows it, so that a user who reports
// a problem can read off which QX it was.
const char kTitle[] = u8"Varnok  \u8a2d\u5b9a";

wxString Title() { return wxString::FromUTF8(kTitle) + "  " + wxString(VersionLine()); }

enum : int { kNextPaneId = wxID_HIGHEST + 1, kPreviousPaneId };

}  // namespace

CMainFrame::CMainFrame(CQXDoc& document, CQXView& view, IMessageBox& messages)
    : wxFrame(nullptr, wxID_ANY, Title()), document_(document), view_(view), messages_(messages) {
  // The form's dialog units are measured in this font, so it is set before the form is built.
  SetFont(FormFont());
  auto form = std::make_unique<CFormPanel>(view_, messages_);
  const bool loaded = form->Load(this);
  // Once created the form is a child window, which the frame owns and deletes.
  CFormPanel* child = form->GetParent() != nullptr ? form.release() : nullptr;
  if (!loaded) {
    if (child != nullptr) child->Destroy();
    return;
  }
  form_ = child;
  SetClientSize(form_->GetSize());
  BindAccelerators();
  form_->ShowState();
}

// The keys of the template's accelerator table.  The edit and pane keys have no handler in the
// program, like the save key: the settings file is written by Confirm and at the end of the run.
void CMainFrame::BindAccelerators() {
  const std::array<wxAcceleratorEntry, 13> entries = {{
      {wxACCEL_CTRL, 'N', wxID_NEW},
      {wxACCEL_CTRL, 'O', wxID_OPEN},
      {wxACCEL_CTRL, 'S', wxID_SAVE},
      {wxACCEL_CTRL, 'Z', wxID_UNDO},
      {wxACCEL_ALT, WXK_BACK, wxID_UNDO},
      {wxACCEL_CTRL, 'X', wxID_CUT},
      {wxACCEL_SHIFT, WXK_DELETE, wxID_CUT},
      {wxACCEL_CTRL, 'C', wxID_COPY},
      {wxACCEL_CTRL, WXK_INSERT, wxID_COPY},
      {wxACCEL_CTRL, 'V', wxID_PASTE},
      {wxACCEL_SHIFT, WXK_INSERT, wxID_PASTE},
      {wxACCEL_NORMAL, WXK_F6, kNextPaneId},
      {wxACCEL_SHIFT, WXK_F6, kPreviousPaneId},
  }};
  SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
  Bind(wxEVT_MENU, &CMainFrame::OnFileNew, this, wxID_NEW);
  Bind(wxEVT_MENU, &CMainFrame::OnFileOpen, this, wxID_OPEN);
}

// A new document reloads the settings file and fills the form again.
void CMainFrame::OnFileNew(wxCommandEvent& /*event*/) {
  ShowSettingsLoadProblem(messages_, document_.LoadSettings());
  view_.OnInitialUpdate(document_);
  form_->ShowState();
}

// Opening a document reads nothing into the settings (they have no document file of their own);
// the form is initialised again from the settings table.
void CMainFrame::OnFileOpen(wxCommandEvent& /*event*/) {
  wxFileDialog dialog(this);
  if (dialog.ShowModal() != wxID_OK) return;
  view_.OnInitialUpdate(document_);
  form_->ShowState();
}

}  // namespace qx
