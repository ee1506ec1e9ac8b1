#include <gtest/gtest.h>

#ifndef _WIN32
#include <sched.h>
#endif

#include <chrono>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "platform/disk_file_system.h"
#include "platform/encoding.h"
#include "platform/file_system.h"
#include "platform/usable_cores.h"
#include "support/scratch_directory.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

class DiskFiles : public testing::Test {
 protected:
  void Put(const std::string& name, const std::string& bytes) { scratch_.Put(name, bytes); }
  std::string Get(const std::string& name) { return scratch_.Get(name); }
  // Line by line, and in blocks of at most `blockLines` lines and about `blockBytes` bytes, as
  // the drawing is read: each way gives the same lines.
  std::vector<std::string> ReadAll(const std::string& name, std::size_t blockLines = 0,
                                   std::size_t blockBytes = 0) {
    CDiskFileSystem files(directory_.string());
    auto reader = std::move(files.OpenForReading(name).reader);
    std::vector<std::string> lines;
    std::string line;
    CLineBlock block;
    if (blockLines == 0) {
      while (reader->ReadLine(line)) lines.push_back(line);
    } else {
      while (reader->ReadLines(block, blockLines, blockBytes)) {
        for (std::size_t i = 0; i < block.Count(); ++i) lines.emplace_back(block.Line(i));
      }
    }
    EXPECT_FALSE(reader->Failed());
    return lines;
  }
  void ExpectLines(const std::string& name, const std::vector<std::string>& expected) {
    EXPECT_EQ(ReadAll(name), expected);
    EXPECT_EQ(ReadAll(name, 1, 1), expected);
    EXPECT_EQ(ReadAll(name, 2, 100), expected);
    EXPECT_EQ(ReadAll(name, 1000, std::size_t{1} << 20), expected);
  }

  test::CScratchDirectory scratch_;
  // Refers into scratch_, so it must stay declared after it: members are initialized in the order
  // of declaration.
  const fs::path& directory_ = scratch_.Path();
};

TEST_F(DiskFiles, LinesComeWithoutTheirEndsWhateverTheEndsAre) {
  // CR LF, LF, an empty line, code page 932 bytes and a last line without a line end.
  Put("temp.txt", "hs 1\r\nly\x83t\n\r\n\x82\xa0 z");
  ExpectLines("temp.txt", {"hs 1", "ly\x83t", "", "\x82\xa0 z"});
}

// The bound falls inside the read buffer's second fill, so the line is cut across two chunks.
TEST_F(DiskFiles, ALineUpToTheBoundArrivesWholeAndALongerOneReadsEmpty) {
  const std::string longest(kMaxLineBytes, 'x');
  const std::string longer(kMaxLineBytes + 1, 'y');
  Put("temp.txt", "a\r\n" + longest + "\r\n" + longer + "\r\n" + std::string(3 << 20, 'z') +
                      "\nend\r\n" + longer);
  ExpectLines("temp.txt", {"a", longest, "", "", "end", ""});
}

TEST_F(DiskFiles, AMissingFileOrADirectoryCannotBeOpened) {
  CDiskFileSystem files(directory_.string());
  EXPECT_EQ(files.OpenForReading("temp.txt").problem, ReadProblem::kMissing);
  fs::create_directory(directory_ / "QX2d.ini");
  const FileOpening directory = files.OpenForReading("QX2d.ini");
  EXPECT_EQ(directory.reader, nullptr);
  EXPECT_EQ(directory.problem, ReadProblem::kNotRegularFile);
}

TEST_F(DiskFiles, ReplaceWritesTheBytesAndLeavesNoTemporaryFile) {
  for (const FileDurability durability : {FileDurability::kOnDisk, FileDurability::kHandOver}) {
    // Written anew for each durability, and longer than the 9 new bytes, so that a tail of old
    // text would show.
    Put("jwc_temp.txt", "old contents that are longer\r\n");
    CDiskFileSystem files(directory_.string());
    ASSERT_TRUE(WriteTextFile(files, "jwc_temp.txt", {"ly5", "\x8f\x91"}, durability).ok);
    EXPECT_EQ(Get("jwc_temp.txt"), "ly5\r\n\x8f\x91\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 1);
  }
}

TEST_F(DiskFiles, PiecesArriveInOrderAndAFailingProducerLeavesTheOldFile) {
  Put("jwc_temp.txt", "old\r\n");
  CDiskFileSystem files(directory_.string());
  const FileResult written =
      files.ReplaceFileWith("jwc_temp.txt", FileDurability::kHandOver, [](IFileSink& sink) {
        for (char piece = 'a'; piece <= 'e'; ++piece) sink.Write(std::string(100000, piece));
      });
  ASSERT_TRUE(written.ok);
  const std::string bytes = Get("jwc_temp.txt");
  ASSERT_EQ(bytes.size(), 500000u);
  // Piece 'b' fills offsets 100000 to 199999 and 'c' starts at 200000, so these two bytes straddle
  // a seam.
  EXPECT_EQ(bytes.substr(199999, 2), "bc");

  // The producer's own exception must reach the caller, and the bytes it had already written must
  // not reach the target.
  EXPECT_THROW(files.ReplaceFileWith("jwc_temp.txt", FileDurability::kHandOver,
                                     [](IFileSink& sink) {
                                       sink.Write("half");
                                       throw std::bad_alloc();
                                     }),
               std::bad_alloc);
  EXPECT_EQ(Get("jwc_temp.txt").size(), 500000u);
  EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 1);
}

TEST_F(DiskFiles, AFailedReplaceLeavesTheTargetAndSaysWhy) {
  // A directory under the target's name makes the replace fail; it must survive, with no temporary
  // file beside it.
  fs::create_directory(directory_ / "jwc_temp.txt");
  CDiskFileSystem files(directory_.string());
  const FileResult result = files.ReplaceFile("jwc_temp.txt", "new\r\n", FileDurability::kHandOver);
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.reason.empty());
  EXPECT_TRUE(fs::is_directory(directory_ / "jwc_temp.txt"));
  EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 1);

  CDiskFileSystem missing((directory_ / "no such folder").string());
  EXPECT_FALSE(missing.ReplaceFile("QX2d.ini", "x", FileDurability::kOnDisk).ok);
}

TEST_F(DiskFiles, ALockIsBusyForASecondTakerUntilReleasedAndAbsentWhereNoneCanBeMade) {
  CDiskFileSystem files(directory_.string());
  LockResult first = files.LockFile("QX2d.ini", std::chrono::milliseconds(0));
  ASSERT_NE(first.lock, nullptr);
  const LockResult second = files.LockFile("QX2d.ini", std::chrono::milliseconds(60));
  EXPECT_EQ(second.lock, nullptr);
  EXPECT_TRUE(second.busy);
  first.lock.reset();
  EXPECT_NE(files.LockFile("QX2d.ini", std::chrono::milliseconds(0)).lock, nullptr);

  CDiskFileSystem missing((directory_ / "no such folder").string());
  const LockResult none = missing.LockFile("QX2d.ini", std::chrono::milliseconds(0));
  EXPECT_EQ(none.lock, nullptr);
  EXPECT_FALSE(none.busy);
  EXPECT_NE(none.problem.find("QX2d.ini.lock: "), std::string::npos) << "names the lock file";
}

// A leftover of a killed run under the fixed temporary name does not stop the next replace.
TEST_F(DiskFiles, AReplaceRemovesTheTemporaryFileAKilledRunLeft) {
#ifdef _WIN32
  // A name beginning with "." hides nothing there.
  Put("jwc_temp.txt.qx-new", "half of an earlier output");
#else
  Put(".jwc_temp.txt.qx-new", "half of an earlier output");
#endif
  CDiskFileSystem files(directory_.string());
  ASSERT_TRUE(files.ReplaceFile("jwc_temp.txt", "new\r\n", FileDurability::kHandOver).ok);
  EXPECT_EQ(Get("jwc_temp.txt"), "new\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 1);
}

#ifndef _WIN32
// A run bound to one core (by taskset, a container) reads, recognises and writes on that one
// thread alone.
TEST(UsableCores, AreThoseTheProcessIsBoundTo) {
  cpu_set_t all;
  ASSERT_EQ(::sched_getaffinity(0, sizeof all, &all), 0);
  EXPECT_EQ(UsableCores(), static_cast<unsigned>(CPU_COUNT(&all)));
  int first = 0;
  while (!CPU_ISSET(first, &all)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
  EXPECT_EQ(UsableCores(), 1u);
  ASSERT_EQ(::sched_setaffinity(0, sizeof all, &all), 0);
}
#endif

TEST(Encoding, CodePage932BecomesUtf8AndInvalidBytesAreReplaced) {
  EXPECT_EQ(Cp932ToUtf8("\x8f\x91\x82\xab abc"), "\xe6\x9b\xb8\xe3\x81\x8d abc");  // 書き abc
  EXPECT_EQ(Cp932ToUtf8("\xa1"), "\xef\xbd\xa1");    // the halfwidth ideographic full stop
  EXPECT_EQ(Cp932ToUtf8("a\x81"), "a\xef\xbf\xbd");  // a lead byte without its trail byte
  EXPECT_EQ(Utf8ToCp932("\xe8\xa8\xad\xe5\xae\x9a"), "\x90\xdd\x92\xe8");  // 設定
  // Characters of the output's texts whose bytes the host and the table's columns depend on:
  // the square metre of the code page's own extensions, the half-width full stop, the
  // multiplication sign and the ideographic space, on each system the same.
  EXPECT_EQ(Utf8ToCp932(u8"㎡｡×\u3000"), "\x87\x75\xa1\x81\x7e\x81\x40");
}

TEST(TextFiles, JoinPutsCrLfAfterEveryLine) {
  EXPECT_EQ(JoinCrLf({}), "");
  // An empty line still gets its own CR LF, while an empty list gives no bytes at all.
  EXPECT_EQ(JoinCrLf({"a", ""}), "a\r\n\r\n");
}

}  // namespace
}  // namespace qx
