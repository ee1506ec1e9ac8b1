#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "app/error_boundary.h"
#include "app/qx_app.h"
#include "support/qx_process.h"
#include "support/sanitizer.h"
#include "support/scratch_directory.h"

namespace qx::test {
namespace {

// メモリが足りません。（temp.txt の読み込み中）
const char kOutOfMemoryWhileReading[] =
    "\xe3\x83\xa1\xe3\x83\xa2\xe3\x83\xaa\xe3\x81\x8c\xe8\xb6\xb3\xe3\x82\x8a\xe3\x81\xbe\xe3\x81"
    "\x9b\xe3\x82\x93\xe3\x80\x82\xef\xbc\x88temp.txt \xe3\x81\xae\xe8\xaa\xad\xe3\x81\xbf\xe8\xbe"
    "\xbc\xe3\x81\xbf\xe4\xb8\xad\xef\xbc\x89";

// Four million division lines need about 400 MB as read; qx gets 200 MB.  The run ends with its
// own message and status, not with the run-time's abort, and writes no file.
TEST(ErrorBoundary, ADrawingLargerThanTheMemoryEndsWithAMessageAndStatusSix) {
  if (kAddressSanitizer) GTEST_SKIP() << "the sanitizer reserves more address space than allowed";
  CScratchDirectory directory;
  std::string drawing = "hs 10 10 10 10 10 10 10 10 10 10 10 10 10 10 10 10\r\nlt2\r\n";
  drawing.reserve(drawing.size() + 4'000'000 * 9);
  for (int line = 0; line < 4'000'000; ++line) drawing += "0 0 0 1\r\n";
  directory.Put("temp.txt", drawing);
  drawing = std::string();

  QxStart start;
  start.addressSpace = std::size_t{200} << 20;
  const QxRun run = RunQx(directory.Path(), start);
  EXPECT_EQ(run.status, kExitFailed);
  EXPECT_NE(run.messages.find(kOutOfMemoryWhileReading), std::string::npos) << run.messages;
  EXPECT_FALSE(directory.Has("jwc_temp.txt"));
  EXPECT_FALSE(directory.Has("QX2d.ini"));
}

TEST(ErrorBoundary, MessagesNameWhatTheRunWasDoing) {
  // レイヤ b の図形の認識中, in code page 932, inside full-width brackets
  const CProgress recognising{kRecognisingStep, 11};
  EXPECT_EQ(
      OutOfMemoryMessage(recognising),
      "\x83\x81\x83\x82\x83\x8a\x82\xaa\x91\xab\x82\xe8\x82\xdc\x82\xb9\x82\xf1\x81\x42"
      "\x81i\x83\x8c\x83\x43\x83\x84 b \x82\xcc\x90}\x8c`\x82\xcc\x94\x46\x8e\xaf\x92\x86\x81j");
  // 予期しないエラーで止まりました: <what>（QX2d.ini の保存中）
  const CProgress saving{kSavingSettingsStep, -1};
  EXPECT_EQ(ExceptionMessage("vector::_M_range_check", saving),
            "\x97\\\x8a\xfa\x82\xb5\x82\xc8\x82\xa2\x83G\x83\x89\x81[\x82\xc5\x8e~\x82\xdc\x82\xe8"
            "\x82\xdc\x82\xb5\x82\xbd: vector::_M_range_check\x81iQX2d.ini \x82\xcc\x95\xdb\x91\xb6"
            "\x92\x86\x81j");
  // An exception without a text of its own is named as unknown; no step, no brackets.
  EXPECT_EQ(ExceptionMessage(nullptr, CProgress{}),
            "\x97\\\x8a\xfa\x82\xb5\x82\xc8\x82\xa2\x83G\x83\x89\x81[\x82\xc5\x8e~\x82\xdc\x82\xe8"
            "\x82\xdc\x82\xb5\x82\xbd: \x95s\x96\xbe\x82\xc8\x97\xe1\x8aO");
}

}  // namespace
}  // namespace qx::test
