/*
 * Connects the dialog's controls to the form logic in CQXView. Windows calls DialogProc, which
 * finds the object behind the dialog and passes button clicks to OnClicked; that calls the
 * matching view handler, and ShowControls then copies the view's whole state back onto the
 * controls. The window decides no setting itself, so the dialog and the view agree after each
 * handled click.
 */
#include "win/form_window.h"

#include "app/messages.h"
#include "platform/win_wide_text.h"
#include "win/resource.h"

namespace qx {
namespace {

// ShowControls and OnClicked reach the caption and text kind buttons by adding an index to the
// first identifier, so each group must be numbered without gaps. The assertion ties both ends of
// each group to the form logic.
static_assert(IDC_FACTOR_DIGITS == kFactorDigitsButton &&
                  IDC_TOTAL_ROUNDING == kTotalRoundingButton &&
                  IDC_TEXT_KIND_1 == kFirstTextKindButton &&
                  IDC_TEXT_KIND_10 == kFirstTextKindButton + kTextKindButtonCount - 1 &&
                  IDC_SHOW_RAW_VALUES == kShowRawValuesCheck &&
                  IDC_CANCEL_BUTTON == kCancelButton && IDC_CONFIRM_BUTTON == kConfirmButton &&
                  IDC_PRODUCT_ARROW == kProductArrow && IDC_TOTAL_ARROW == kTotalArrow &&
                  IDC_SHOW_SIDE_LENGTHS == kShowSideLengthsCheck &&
                  IDC_GRAND_TOTAL == kGrandTotalCheck &&
                  IDC_TABLE_HEADINGS == kTableHeadingsCheck &&
                  IDC_AUTO_DIVISION == kAutoDivisionCheck &&
                  IDC_APPLICATION_ROUNDING == kApplicationRoundingButton,
              "the resource script and the form logic must name the same controls");

UINT CheckState(bool checked) { return checked ? BST_CHECKED : BST_UNCHECKED; }

}  // namespace

CFormWindow::CFormWindow(CQXDoc& document, CQXView& view, IMessageBox& messages)
    : document_(document), view_(view), messages_(messages) {}

CFormWindow::~CFormWindow() {
  // DialogProc clears `dialog_` when the main window has already taken the dialog down, so it is
  // not destroyed a second time here.
  if (dialog_ != nullptr) ::DestroyWindow(dialog_);
}

bool CFormWindow::Create(HWND parent) {
  // `this` travels as the creation parameter and reaches DialogProc with WM_INITDIALOG. The
  // controls are filled after this call and not in that message, because `dialog_` has no handle
  // until the call returns.
  dialog_ = ::CreateDialogParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_QX_FORM), parent,
                                 &CFormWindow::DialogProc, reinterpret_cast<LPARAM>(this));
  if (dialog_ == nullptr) return false;
  ShowControls();
  ::ShowWindow(dialog_, SW_SHOW);
  return true;
}

SIZE CFormWindow::Size() const {
  RECT rect{};
  ::GetWindowRect(dialog_, &rect);
  // The outer size in pixels, frame included, not the client area.
  return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

void CFormWindow::Reload() {
  // The table is loaded first, then the view is filled from it, then the controls. After a failed
  // load the view still gets whatever the table holds. Check boxes and a text kind not yet
  // confirmed are lost.
  ShowSettingsLoadProblem(messages_, document_.LoadSettings());
  view_.OnInitialUpdate(document_);
  ShowControls();
}

INT_PTR CALLBACK CFormWindow::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    // TRUE lets Windows give the keyboard focus to the first control.
    return TRUE;
  }
  auto* self = reinterpret_cast<CFormWindow*>(::GetWindowLongPtrW(dialog, DWLP_USER));
  // Some messages, such as WM_SETFONT, arrive before WM_INITDIALOG has stored the pointer.
  if (self == nullptr) return FALSE;
  if (message == WM_NCDESTROY) {
    self->dialog_ = nullptr;  // destroyed with the main window
    return FALSE;
  }
  // For a control, the high word is the notification and the low word its identifier.
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    self->OnClicked(LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

void CFormWindow::OnClicked(int id) {
  switch (id) {
    case IDC_FACTOR_DIGITS: view_.OnFactorDigits(); break;
    case IDC_FACTOR_ROUNDING: view_.OnFactorRounding(); break;
    case IDC_PRODUCT_DIGITS: view_.OnProductDigits(); break;
    case IDC_PRODUCT_ROUNDING: view_.OnProductRounding(); break;
    case IDC_TOTAL_DIGITS: view_.OnTotalDigits(); break;
    case IDC_TOTAL_ROUNDING: view_.OnTotalRounding(); break;
    // The box has already changed its own mark when the click arrives, so the new state is read
    // from the control.
    case IDC_SHOW_RAW_VALUES: view_.OnShowRawValuesCheck(Checked(id)); break;
    case IDC_SHOW_SIDE_LENGTHS: view_.OnShowSideLengthsCheck(Checked(id)); break;
    case IDC_GRAND_TOTAL: view_.OnGrandTotalCheck(Checked(id)); break;
    case IDC_TABLE_HEADINGS: view_.OnTableHeadingsCheck(Checked(id)); break;
    case IDC_AUTO_DIVISION: view_.OnAutoDivisionCheck(Checked(id)); break;
    case IDC_APPLICATION_ROUNDING: view_.OnApplicationRounding(); break;
    case IDC_CANCEL_BUTTON: view_.OnCancelButton(); break;
    case IDC_CONFIRM_BUTTON: ShowSettingsSaveProblem(messages_, view_.OnConfirmButton()); break;
    default:
      if (id >= IDC_TEXT_KIND_1 && id <= IDC_TEXT_KIND_10) {
        // 1006 gives position 0 and 1015 gives position 9.
        view_.OnTextKindButton(id - IDC_TEXT_KIND_1);
        break;
      }
      return;
  }
  // Everything is redrawn because one press can change several controls: the factor digits also
  // alter the product and total captions, the arrows and the enabled buttons.
  ShowControls();
  // Posted rather than sent, so the parent handles the close after this click has returned and the
  // dialog is not destroyed while its handler still runs.
  if (view_.CloseRequested()) ::PostMessageW(::GetParent(dialog_), WM_CLOSE, 0, 0);
}

bool CFormWindow::Checked(int id) const { return ::IsDlgButtonChecked(dialog_, id) == BST_CHECKED; }

// Converts to wide text first, so the captions do not depend on the system's code page.
void CFormWindow::SetText(int id, const std::string& cp932) {
  ::SetDlgItemTextW(dialog_, id, Cp932ToWide(cp932).c_str());
}

void CFormWindow::ShowControls() {
  const CFormControls& controls = view_.Controls();
  for (int i = 0; i < kDigitsAndRoundingButtonCount; ++i) {
    SetText(IDC_FACTOR_DIGITS + i, controls.captions[static_cast<std::size_t>(i)]);
  }
  ::EnableWindow(::GetDlgItem(dialog_, IDC_PRODUCT_ROUNDING), controls.productRoundingEnabled);
  ::EnableWindow(::GetDlgItem(dialog_, IDC_TOTAL_ROUNDING), controls.totalRoundingEnabled);
  SetText(IDC_PRODUCT_ARROW, controls.productArrowText);
  SetText(IDC_TOTAL_ARROW, controls.totalArrowText);
  // CheckDlgButton changes one button only, so all ten are set: position 2 checks 1008 and clears
  // the rest, and -1 clears them all.
  for (int i = 0; i < kTextKindButtonCount; ++i) {
    ::CheckDlgButton(dialog_, IDC_TEXT_KIND_1 + i, CheckState(i == controls.checkedTextKind));
  }
  ::CheckDlgButton(dialog_, IDC_SHOW_RAW_VALUES, CheckState(controls.showRawValuesChecked));
  ::CheckDlgButton(dialog_, IDC_SHOW_SIDE_LENGTHS, CheckState(controls.showSideLengthsChecked));
  ::CheckDlgButton(dialog_, IDC_GRAND_TOTAL, CheckState(controls.grandTotalChecked));
  ::CheckDlgButton(dialog_, IDC_TABLE_HEADINGS, CheckState(controls.tableHeadingsChecked));
  ::CheckDlgButton(dialog_, IDC_AUTO_DIVISION, CheckState(controls.autoDivisionChecked));
}

}  // namespace qx
