// The Windows file layer: names in code page 932, refused replacements, conversions of texts.
#include "platform/win_api.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <string>

#include "platform/disk_file_system.h"
#include "platform/encoding.h"
#include "platform/win_wide_text.h"
#include "support/scratch_directory.h"
#include "win/command_line.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

// Counts the direct entries only, without descending, and folders count as well as files. The
// tests compare it with an exact number, so a leftover temporary file fails them even when its
// name is not known here.
std::size_t EntryCount(const fs::path& directory) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(directory), fs::directory_iterator()));
}

class WindowsFiles : public testing::Test {
 protected:
  // Must stay declared before `files_`: members are initialized in declaration order, and `files_`
  // is built from this folder's path.
  test::CScratchDirectory scratch_;
  CDiskFileSystem files_{scratch_.Path().string()};
};

TEST_F(WindowsFiles, ACodePage932NameIsTheFileWithThatJapaneseName) {
  // Four bytes make two characters: 90 DD is U+8A2D and 92 E8 is U+5B9A. The file is then looked
  // up by its wide name, so the check does not depend on the system code page.
  const std::string name = "\x90\xdd\x92\xe8.ini";  // 設定.ini
  ASSERT_TRUE(files_.ReplaceFile(name, "a\r\n", FileDurability::kOnDisk).ok);
  EXPECT_TRUE(fs::exists(scratch_.Path() / L"\u8A2D\u5B9A.ini"));
  EXPECT_EQ(EntryCount(scratch_.Path()), 1u);

  auto reader = std::move(files_.OpenForReading(name).reader);
  ASSERT_NE(reader, nullptr);
  std::string line;
  ASSERT_TRUE(reader->ReadLine(line));
  // The file was written with CR LF, so this also shows that the reader takes off both characters
  // of the line end.
  EXPECT_EQ(line, "a");
}

TEST_F(WindowsFiles, ANameThatIsNoCodePage932TextOpensNothingAndCreatesNothing) {
  // A lead byte followed by a byte that cannot trail it.
  const std::string name = "bad\x81.txt";
  // The lead byte 81 is followed by the dot, 2E, which lies below 40, where trail bytes begin.
  EXPECT_EQ(files_.OpenForReading(name).reader, nullptr);
  const FileResult result = files_.ReplaceFile(name, "x", FileDurability::kOnDisk);
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.reason.empty());
  EXPECT_EQ(EntryCount(scratch_.Path()), 0u);
}

TEST_F(WindowsFiles, AReadOnlyTargetIsLeftAsItWasAndNoTemporaryFileStays) {
  scratch_.Put("QX2d.ini", "old\r\n");
  const std::wstring target = (scratch_.Path() / "QX2d.ini").wstring();
  // An ASSERT, because without the attribute the replace below would have no reason to be refused.
  ASSERT_TRUE(::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY));

  const FileResult result = files_.ReplaceFile("QX2d.ini", "new\r\n", FileDurability::kOnDisk);
  ::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);  // so the scratch folder can go
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.reason.empty());
  EXPECT_EQ(scratch_.Get("QX2d.ini"), "old\r\n");
  EXPECT_EQ(EntryCount(scratch_.Path()), 1u);
}

TEST_F(WindowsFiles, ADirectoryIsNoFileToReadAndAReadOnlyFileIsRefusedAsSuch) {
  fs::create_directory(scratch_.Path() / "temp.txt");
  EXPECT_EQ(files_.OpenForReading("temp.txt").problem, ReadProblem::kNotRegularFile);
  // Has to run before the `Put` below, while no file of that name exists yet.
  EXPECT_EQ(files_.OpenForReading("QX2d.ini").problem, ReadProblem::kMissing);

  scratch_.Put("QX2d.ini", "old\r\n");
  const std::wstring target = (scratch_.Path() / "QX2d.ini").wstring();
  ASSERT_TRUE(::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY));
  const FileResult result = files_.ReplaceFile("QX2d.ini", "new\r\n", FileDurability::kOnDisk);
  ::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_TRUE(result.readOnly);
}

TEST_F(WindowsFiles, ALockIsBusyForASecondTakerUntilReleased) {
  LockResult first = files_.LockFile("QX2d.ini", std::chrono::milliseconds(0));
  ASSERT_NE(first.lock, nullptr);
  // The first lock is still held by this same process, so the lock has to exclude a second taker
  // within one process too.
  const LockResult second = files_.LockFile("QX2d.ini", std::chrono::milliseconds(60));
  EXPECT_EQ(second.lock, nullptr);
  EXPECT_TRUE(second.busy);
  // Destroying the lock object is what releases it; there is no separate unlock call.
  first.lock.reset();
  EXPECT_NE(files_.LockFile("QX2d.ini", std::chrono::milliseconds(0)).lock, nullptr);
}

// A folder planted at the lock file's name is no lock: the run is told why instead of going on
// unlocked.
TEST_F(WindowsFiles, AFolderAtTheLockFilesNameIsNoLock) {
  fs::create_directory(scratch_.Path() / "QX2d.ini.lock");
  const LockResult planted = files_.LockFile("QX2d.ini", std::chrono::milliseconds(0));
  EXPECT_EQ(planted.lock, nullptr);
  EXPECT_FALSE(planted.busy);
  // `rfind` with position 0 can match only at the start, so this is a prefix test: the reason must
  // begin with the lock file's name.
  EXPECT_EQ(planted.problem.rfind("QX2d.ini.lock: ", 0), 0u) << planted.problem;
}

TEST_F(WindowsFiles, AReplaceRemovesTheTemporaryFileAKilledRunLeft) {
  // The old content is longer than the new text, so a file reused without being cut short would
  // show its tail in the comparison below.
  scratch_.Put("jwc_temp.txt.qx-new", "half of an earlier output");
  ASSERT_TRUE(files_.ReplaceFile("jwc_temp.txt", "new\r\n", FileDurability::kHandOver).ok);
  EXPECT_EQ(scratch_.Get("jwc_temp.txt"), "new\r\n");
  EXPECT_EQ(EntryCount(scratch_.Path()), 1u);
}

TEST_F(WindowsFiles, AReplacedFileKeepsNoTemporaryAttribute) {
  ASSERT_TRUE(files_.ReplaceFile("jwc_temp.txt", "x\r\n", FileDurability::kHandOver).ok);
  const DWORD attributes =
      ::GetFileAttributesW((scratch_.Path() / "jwc_temp.txt").wstring().c_str());
  // INVALID_FILE_ATTRIBUTES has all bits set, so a failed query is caught here instead of looking
  // like a wrong attribute below.
  ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(attributes & (FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_READONLY), 0u);
}

// `name` becomes the end of the test's name, so it must be unique and hold only letters, digits
// and underscores.
struct WideCase {
  const char* name;
  std::string cp932;
  std::wstring wide;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `WideCase`. Failures then show the case name instead of a dump of the object.
void PrintTo(const WideCase& c, std::ostream* out) { *out << c.name; }

class CodePage932ToWide : public testing::TestWithParam<WideCase> {};

TEST_P(CodePage932ToWide, GivesTheWideText) {
  EXPECT_EQ(Cp932ToWide(GetParam().cp932), GetParam().wide);
}

// Half-width katakana take one byte each, so B1 alone gives U+FF71. A broken pair costs only its
// lead byte: 81 20 gives U+FFFD and then the blank. That literal is split before the b because a
// hex escape would otherwise take it as another digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, CodePage932ToWide,
    testing::Values(WideCase{"empty", "", L""},
                    WideCase{"kanji_and_ascii", "\x90\xdd\x92\xe8 QX", L"\u8A2D\u5B9A QX"},
                    WideCase{"halfwidth_katakana", "\xb1\xcc\xdf\xd8", L"\uFF71\uFF8C\uFF9F\uFF98"},
                    WideCase{"ideographic_space", "\x8a\x6d\x81\x40\x92\xe8",
                             L"\u78BA\u3000\u5B9A"},
                    WideCase{"lead_byte_at_the_end", "a\x81", L"a\uFFFD"},
                    WideCase{"bad_trail_byte_keeps_the_next_character",
                             "\x81\x20"
                             "b",
                             L"\uFFFD b"}),
    [](const testing::TestParamInfo<WideCase>& param) { return std::string(param.param.name); });

// A best-fit conversion would turn U+00E9 into a plain e; here it must become a question mark. The
// byte FF occurs nowhere in valid UTF-8 and also comes out as a single one.
TEST(WideToCodePage932, CharactersTheCodePageLacksBecomeAQuestionMarkNeverALookAlike) {
  EXPECT_EQ(WideToCp932(L"\u8A2D\u5B9A"), "\x90\xdd\x92\xe8");
  EXPECT_EQ(WideToCp932(L"caf\u00E9"), "caf?");
  EXPECT_EQ(Utf8ToCp932("\xe8\xa8\xad x \xff"), "\x90\xdd x ?");
}

TEST(SystemErrors, HaveATextWithoutLineEnd) {
  const std::string text = SystemErrorText(ERROR_ACCESS_DENIED);
  // Stops the test on an empty text, since `back()` on an empty string is undefined.
  ASSERT_FALSE(text.empty());
  EXPECT_NE(text.back(), '\n');
  EXPECT_NE(text.back(), '\r');
}

TEST(CommandLine, ArgumentsArriveAsCodePage932WhateverTheSystemCodePage) {
  // 設定 as a label text, a quoted name with a blank, and an empty quoted argument.
  EXPECT_EQ(Cp932Arguments(L"qx.exe /N\u8A2D\u5B9A \"a b\" \"\""),
            (std::vector<std::string>{"qx.exe", "/N\x90\xdd\x92\xe8", "a b", ""}));
  // Backslashes not followed by a quote stay as they are, and the quotes only keep the blank
  // inside the path. The program name is returned as the first argument.
  EXPECT_EQ(Cp932Arguments(L"\"C:\\Program Files\\qx.exe\" /s"),
            (std::vector<std::string>{"C:\\Program Files\\qx.exe", "/s"}));
}

}  // namespace
}  // namespace qx
