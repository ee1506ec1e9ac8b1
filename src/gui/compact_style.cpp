/*
 * Tightens a GTK control by attaching a small style sheet to the native widget behind the
 * wxWidgets window.
 */
#include "gui/compact_style.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace qx {
namespace {

const char kCompactCss[] =
    "button { padding: 0px 1px; min-width: 0px; min-height: 0px; }"
    "checkbutton { padding: 0px; min-height: 0px; }"
    "check { min-width: 12px; min-height: 12px; }";

}  // namespace

void ApplyCompactStyle(wxWindow& control) {
  auto* widget = static_cast<GtkWidget*>(control.GetHandle());
  if (widget == nullptr) return;
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, kCompactCss, -1, nullptr);
  // A provider added to one widget's context does not reach its children, so each control needs
  // its own call.
  gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(provider),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(provider);
}

}  // namespace qx
