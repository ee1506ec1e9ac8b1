// Runs of the real qx executable in a scratch working directory, compared byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/qx_app.h"
#include "platform/encoding.h"
#include "platform/message_texts.h"
#include "support/fakes.h"
#include "support/host_files.h"
#include "support/qx_process.h"
#include "support/scratch_directory.h"
#include "support/worked_example.h"

namespace qx {
namespace {

using test::CrLf;
using test::HostHeader;
using test::Join;

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

using test::CScratchDirectory;

using CRunResult = test::QxRun;

CRunResult RunQx(const CScratchDirectory& directory, const std::string& argument = "") {
  return test::RunQx(directory.Path(), argument.empty() ? Lines{} : Lines{argument});
}

using test::LineOf;
using test::WorkedExampleSettings;
using test::WorkedExampleSettingsFile;
const Lines& kExampleRectangle = test::WorkedExampleRectangle();
const Lines& kExampleFile = test::WorkedExampleLines();

TEST(EndToEnd, OneRectangleGivesTheFortyThreeLineFile) {
  CScratchDirectory directory;
  directory.Put("temp.txt", CrLf(Join(HostHeader(), kExampleRectangle)));
  directory.Put("QX2d.ini", WorkedExampleSettingsFile(WorkedExampleSettings(), "/NA"));
  const CRunResult run = RunQx(directory);
  EXPECT_EQ(run.status, 0) << run.messages;
  EXPECT_EQ(run.messages, "");
  EXPECT_EQ(directory.Get("jwc_temp.txt"), CrLf(kExampleFile));
  EXPECT_EQ(LineOf(directory.Get("QX2d.ini"), 33), "/N2 0");
}

TEST(EndToEnd, SideLengthsFollowTheTableLineAndStoreTheirTextKind) {
  CScratchDirectory directory;
  std::map<int, std::string> settings = WorkedExampleSettings();
  settings[9] = "1";
  directory.Put("temp.txt", CrLf(Join(HostHeader(), kExampleRectangle)));
  directory.Put("QX2d.ini", WorkedExampleSettingsFile(settings, "/NA"));
  const CRunResult run = RunQx(directory);
  EXPECT_EQ(run.status, 0) << run.messages;
  Lines expected = kExampleFile;
  // The sides start at the top-left corner and go clockwise: top, right, bottom, left.
  const Lines block = {"cn3",
                       "cc7",
                       "ch 485.000000 310.000000 100 0 \"0.97",
                       "cc1",
                       "ch 940.000000 170.000000 0 100 \"0.34",
                       "cc1",
                       "ch 485.000000 30.000000 100 0 \"0.97",
                       "cc7",
                       "ch 30.000000 170.000000 0 100 \"0.34",
                       "cn3"};
  expected.insert(expected.begin() + 20, block.begin(), block.end());
  EXPECT_EQ(directory.Get("jwc_temp.txt"), CrLf(expected));
  EXPECT_EQ(LineOf(directory.Get("QX2d.ini"), 28), "SideLengthTextKind 3");
}

// The message of an open outline on layer a as standard error shows it (UTF-8), and the report's
// message line for layer a in code page 932: h# 閉じていない線が　a レイヤに　2 本有ります｡
const std::string kOpenOnLayerA = Cp932ToUtf8(test::OpenOutlineMessage("a"));
const std::string kLayerAMessage =
    Cp932(texts::kOpenOutlineReport + std::string("a") + texts::kReportBeforeCount + "2" +
          texts::kReportAfterCount);

// Two loose lines on layer a after a good rectangle on layer 0: only the report is written,
// and it circles both lines, whose four ends are free.
TEST(EndToEnd, LooseLinesGiveTheSixLineErrorReport) {
  CScratchDirectory directory;
  directory.Put("temp.txt", CrLf(Join(Join(HostHeader(), kExampleRectangle),
                                      {"lya", "0 0 1000 0", "0 500 1000 500"})));
  directory.Put("QX2d.ini", WorkedExampleSettingsFile(WorkedExampleSettings(), "/NA"));
  directory.Put("jwc_temp.txt", "earlier\r\n");
  const CRunResult run = RunQx(directory);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.messages.find(kOpenOnLayerA), std::string::npos) << run.messages;
  EXPECT_EQ(directory.Get("jwc_temp.txt"),
            CrLf({kLayerAMessage, "lya", "lc1", "lt1", "ci 500.000000 0.000000 12.500000",
                  "ci 500.000000 500.000000 12.500000"}));
  EXPECT_EQ(LineOf(directory.Get("QX2d.ini"), 33), "/NA 0");  // no label was used
}

TEST(EndToEnd, AnUnwritableOutputIsReportedWithStatusThree) {
  CScratchDirectory directory;
  directory.Put("temp.txt", CrLf(Join(HostHeader(), kExampleRectangle)));
  directory.Put("QX2d.ini", WorkedExampleSettingsFile(WorkedExampleSettings(), "/NA"));
  fs::create_directory(directory.Path() / "jwc_temp.txt");
  directory.Put("jwc_temp.txt/keep", "kept");
  const CRunResult run = RunQx(directory);
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.messages.find("jwc_temp.txt: "), std::string::npos) << run.messages;
  EXPECT_TRUE(fs::is_directory(directory.Path() / "jwc_temp.txt"));
  EXPECT_EQ(directory.Get("jwc_temp.txt/keep"), "kept");
  // Nothing was drawn, so the stored label option stays where it was.
  EXPECT_EQ(LineOf(directory.Get("QX2d.ini"), 33), "/NA 0");
}

// The bundled examples: the two-storey plan; an office drawn as offices are drawn (rooms on
// both sides of a corridor meeting it at different points, grid lines in a chain line type across
// the sheet, a dashed balcony outside the wall), whose total is the floor's 288.00 and not more;
// a site of five general triangles with a turned house of two rectangles, with side lengths; and
// an L-shaped house and a site outline drawn without division lines, which QX divides and whose
// division it draws.
TEST(EndToEnd, BundledExamplesGiveTheirAreaTables) {
  for (const char* example : {"plan", "office", "site", "l-house", "site-outline"}) {
    SCOPED_TRACE(example);
    CScratchDirectory directory;
    const fs::path folder = fs::path(QX_EXAMPLES_DIR) / example;
    fs::copy_file(folder / "temp.txt", directory.Path() / "temp.txt");
    fs::copy_file(folder / "QX2d.ini", directory.Path() / "QX2d.ini");
    const CRunResult run = RunQx(directory);
    EXPECT_EQ(run.status, 0) << run.messages;
    EXPECT_EQ(run.messages, "");
    std::ifstream expected(folder / "expected-jwc_temp.txt", std::ios::binary);
    std::ostringstream bytes;
    bytes << expected.rdbuf();
    EXPECT_EQ(directory.Get("jwc_temp.txt"), bytes.str());
  }
}

// The bundled example of the most common mistake: an L-shaped room without the division line
// that makes two rectangles of it, with division turned off (settings line 16 at 0).  The report
// marks its six sides and names the layer.
TEST(EndToEnd, BundledMissingDivisionExampleIsReported) {
  CScratchDirectory directory;
  const fs::path folder = fs::path(QX_EXAMPLES_DIR) / "missing-division";
  fs::copy_file(folder / "temp.txt", directory.Path() / "temp.txt");
  fs::copy_file(folder / "QX2d.ini", directory.Path() / "QX2d.ini");
  const CRunResult run = RunQx(directory);
  EXPECT_EQ(run.status, 1) << run.messages;
  // ...分割線で三角形か長方形に分けてください。（レイヤ 1）
  EXPECT_NE(
      run.messages.find(
          u8"\u5206\u3051\u3066\u304f\u3060\u3055\u3044\u3002\uff08\u30ec\u30a4\u30e4 1\uff09"),
      std::string::npos)
      << run.messages;
  std::ifstream expected(folder / "expected-jwc_temp.txt", std::ios::binary);
  std::ostringstream bytes;
  bytes << expected.rdbuf();
  EXPECT_EQ(directory.Get("jwc_temp.txt"), bytes.str());
}

}  // namespace
}  // namespace qx
