#pragma once

#include <string>
#include <string_view>

#include "platform/encoding.h"

// Every text QX says to its user, in UTF-8 so that people can read and review them here.  The
// message box and the files take code page 932: a message is converted where it is used, by
// Cp932; the texts of "jwc_temp.txt" once per run, into the value the writers are handed.
// Pieces that a name, a layer or a reason joins keep their spaces and brackets at the edge.
namespace qx::texts {

// Why a file cannot be read or written; after the file's name and ": ".
constexpr char kMissingFile[] = u8"ファイルがありません";
constexpr char kNotRegularFile[] = u8"通常のファイルではありません";
constexpr char kNoReadPermission[] = u8"読み取る権限がありません";
constexpr char kReadError[] = u8"読み取り中にエラーが起きました";
constexpr char kReadOnly[] = u8"読み取り専用のため書き込めません";
constexpr char kCannotWrite[] = u8"書き込めません";  // and the reason in brackets
constexpr char kBusy[] = u8"他の QX が使用中です（しばらくしてからやり直してください）";
constexpr char kNoLock[] = u8"ロックを取れません";  // and why in brackets
// The reason a settings file that could not be read is not saved over.
constexpr char kSettingsKept[] = u8"読み込めなかったため、元のファイルのままです";
// The reason a name that holds no characters (on Windows) cannot be a file's.
constexpr char kInvalidName[] = u8"名前に使えない文字があります";

constexpr char kNoSettingsWindow[] = u8"設定画面を開けません";
// The settings form's captions of rounding codes 1 to 3.
constexpr char kRoundUp[] = u8"切り上げ";
constexpr char kRoundHalfUp[] = u8"四捨五入";
constexpr char kTruncate[] = u8"切り捨て";

// A layer that cannot be computed.  The first three are followed by "（", the layer and "）".
constexpr char kOpenOutline[] = u8"閉じていない線があります。";
constexpr char kAmbiguousOutline[] = u8"内側と外側が決まらない線があります。";
constexpr char kBadFace[] =
    u8"三角形でも長方形でもない図形があります。分割線で三角形か長方形に分けてください。";
// Names a layer only where the drawing has several groups.
constexpr char kUnusedLines[] = u8"処理できない線があります。";
// After the layer's code.
constexpr char kTooManyPieces[] =
    u8" レイヤの線が多すぎて、Recognition 1 では処理できません。QX2d.ini の Recognition を 0 "
    u8"にしてください。";

// A run that stopped on the way, and the step it was in (in brackets).
constexpr char kOutOfMemory[] = u8"メモリが足りません。";
constexpr char kUnexpectedError[] = u8"予期しないエラーで止まりました: ";  // and the error's text
constexpr char kUnknownException[] = u8"不明な例外";
constexpr char kLoadingSettingsStep[] = u8"QX2d.ini の読み込み中";
constexpr char kSavingSettingsStep[] = u8"QX2d.ini の保存中";
constexpr char kReadingDrawingStep[] = u8"temp.txt の読み込み中";
constexpr char kRecognisingStep[] = u8" の図形の認識中";  // after the layer
constexpr char kWritingOutputStep[] = u8"jwc_temp.txt の書き出し中";
constexpr char kSettingsFormStep[] = u8"設定画面";

// How a message names a layer: "レイヤ 3", "レイヤグループ 1 レイヤ 3", "レイヤグループ 1 の 3".
constexpr char kLayerWord[] = u8"レイヤ ";
constexpr char kGroupWord[] = u8"レイヤグループ ";
constexpr char kOfWord[] = u8" の ";
constexpr char kOpenBracket[] = u8"（";
constexpr char kCloseBracket[] = u8"）";

// The texts of "jwc_temp.txt", converted once per run (app/sheet_text_conversion.h).  The host
// advances a text one step per code page 932 byte; the table's columns are as wide as the bytes
// of their texts and captions.
// The formula texts' multiplication sign: six bytes, as "  *   " and "  x   " are, so that the
// signs stand in one column whichever the settings choose.
constexpr char kTimesSign[] = u8"  ×  ";
// The captions of the area table's heading row, and of the grand total.
constexpr char kLabelCaption[] = u8"記号";
constexpr char kFormulaCaption[] = u8"計算式";
constexpr char kAreaCaption[] = u8"面積(㎡)";
constexpr char kSubtotalCaption[] = u8"小計(㎡)";
constexpr char kGrandTotalCaption[] = u8"合計";
// The error report's first line: what is wrong, the layer (named as kGroupWord, the group,
// kOfWord and the layer's code where the group is named), kReportBeforeCount, the count of
// marked lines and kReportAfterCount.  The pieces before the layer and before the count end
// with an ideographic space, the line with the half-width full stop.
constexpr char kUnusedLinesReport[] = u8"h# 処理できない線が\u3000";
constexpr char kOpenOutlineReport[] = u8"h# 閉じていない線が\u3000";
constexpr char kAmbiguousOutlineReport[] = u8"h# 内側と外側が決まらない線が\u3000";
constexpr char kBadFaceReport[] = u8"h# 三角形でも長方形でもない図形の線が\u3000";
constexpr char kReportBeforeCount[] = u8" レイヤに\u3000";
constexpr char kReportAfterCount[] = u8" 本有ります\uFF61";

}  // namespace qx::texts

namespace qx {

// A text of the list above, or any UTF-8 text, as code page 932 bytes.
inline std::string Cp932(std::string_view utf8) { return Utf8ToCp932(std::string(utf8)); }

}  // namespace qx
