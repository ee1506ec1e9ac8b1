#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "app/error_boundary.h"
#include "app/qx_app.h"
#include "platform/message_texts.h"
#include "support/qx_process.h"
#include "support/sanitizer.h"
#include "support/scratch_directory.h"

namespace qx::test {
namespace {

// "（", the step and "）".
std::string InBrackets(const std::string& step) {
  return texts::kOpenBracket + step + texts::kCloseBracket;
}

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
  // As UTF-8 on standard error.
  const std::string outOfMemoryWhileReading = texts::kOutOfMemory + InBrackets(kReadingDrawingStep);
  EXPECT_NE(run.messages.find(outOfMemoryWhileReading), std::string::npos) << run.messages;
  EXPECT_FALSE(directory.Has("jwc_temp.txt"));
  EXPECT_FALSE(directory.Has("QX2d.ini"));
}

TEST(ErrorBoundary, MessagesNameWhatTheRunWasDoing) {
  const CProgress recognising{kRecognisingStep, 11};
  EXPECT_EQ(OutOfMemoryMessage(recognising),
            Cp932(texts::kOutOfMemory +
                  InBrackets(texts::kLayerWord + std::string("b") + kRecognisingStep)));
  const CProgress saving{kSavingSettingsStep, -1};
  EXPECT_EQ(ExceptionMessage("vector::_M_range_check", saving),
            Cp932(texts::kUnexpectedError + std::string("vector::_M_range_check") +
                  InBrackets(kSavingSettingsStep)));
  // An exception without a text of its own is named as unknown; no step, no brackets.
  EXPECT_EQ(ExceptionMessage(nullptr, CProgress{}),
            Cp932(texts::kUnexpectedError + std::string(texts::kUnknownException)));
}

}  // namespace
}  // namespace qx::test
