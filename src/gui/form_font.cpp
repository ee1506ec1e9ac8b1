/*
 * Tries face names in order of preference and falls back to a font given by size alone.
 */
#include "gui/form_font.h"

#include <wx/fontenum.h>

namespace qx {

wxFont FormFont() {
  constexpr int kPoints = 9;
  static const char* const kFaces[] = {"IPAPGothic",       "VL PGothic",         "TakaoPGothic",
                                       "Noto Sans CJK JP", "Source Han Sans JP", "IPAGothic"};
  // With both VL PGothic and IPAGothic installed, VL PGothic wins.
  for (const char* face : kFaces) {
    if (wxFontEnumerator::IsValidFacename(face)) return wxFont(wxFontInfo(kPoints).FaceName(face));
  }
  return wxFont(wxFontInfo(kPoints));
}

}  // namespace qx
