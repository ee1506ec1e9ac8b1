#pragma once

#include <map>
#include <string>
#include <vector>

namespace qx::test {

// A small room to run the whole program on: a rectangle of 970 by 340 host units, corner at the
// origin.
const std::vector<std::string>& WorkedExampleRectangle();
// Its settings, line by line (every other line holds 0).
std::map<int, std::string> WorkedExampleSettings();
// A settings file of all 34 lines as older versions saved it (lines 31 and 32 reserved): 0 on
// every line but those of `values`, and `option` as the name of line 33.
std::string WorkedExampleSettingsFile(const std::map<int, std::string>& values,
                                      const std::string& option);

// The 43 lines of the worked output example: one rectangle of 970 by 340 host units, output
// layer 5, colour 2, text kind 3, raw values shown, row pitch 200, marker size 100, scale 10.
inline const std::vector<std::string>& WorkedExampleLines() {
  static const std::vector<std::string> lines = {"ly5",
                                                 "lc2",
                                                 "cn3",
                                                 "lt1",
                                                 "cc4",
                                                 "lt1",
                                                 "ch 485.000000 170.000000 100 0 \"1",
                                                 "ci 485.000000 170.000000 12.500000",
                                                 "ch 7.500000 462.500000 100 0 \"1",
                                                 "ci 7.500000 462.500000 12.500000",
                                                 "cc0",
                                                 "ch 82.500000 450.000000 100 0 \"0.97  x   0.34",
                                                 "ch 337.500000 450.000000 100 0 \"=",
                                                 "cc2",
                                                 "ch 472.500000 450.000000 100 0 \"0.33",
                                                 "ch 637.500000 450.000000 100 0 \"(0.3298)",
                                                 "lt9",
                                                 "-25.000000 450.000000 497.500000 450.000000",
                                                 "497.500000 450.000000 662.500000 450.000000",
                                                 "lt1",
                                                 "cc2",
                                                 "ch 787.500000 450.000000 100 0 \"0.33",
                                                 "lt9",
                                                 "497.500000 450.000000 812.500000 450.000000",
                                                 "lt1",
                                                 "-25.000000 440.000000 812.500000 440.000000",
                                                 "lt9",
                                                 "ch 922.500000 450.000000 100 0 \"(0.33)",
                                                 "812.500000 450.000000 947.500000 450.000000",
                                                 "lt1",
                                                 "812.500000 440.000000 947.500000 440.000000",
                                                 "lt9",
                                                 "0.000000 500.000000 0.000000 400.000000",
                                                 "82.500000 500.000000 82.500000 400.000000",
                                                 "472.500000 500.000000 472.500000 400.000000",
                                                 "787.500000 500.000000 787.500000 400.000000",
                                                 "637.500000 500.000000 637.500000 400.000000",
                                                 "922.500000 500.000000 922.500000 400.000000",
                                                 "lt1",
                                                 "ly0",
                                                 "lc1",
                                                 "cn1",
                                                 "lt1"};
  return lines;
}

}  // namespace qx::test
