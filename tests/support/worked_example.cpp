/*
 * Supplies the input of one worked example: its settings and the outline of its rectangle.
 * WorkedExampleSettings gives values by line number, and WorkedExampleSettingsFile turns such a
 * map into the file's bytes, with its own names instead of the program's defaults.
 */
#include "support/worked_example.h"

#include "support/host_files.h"

namespace qx::test {

std::string WorkedExampleSettingsFile(const std::map<int, std::string>& values,
                                      const std::string& option) {
  static const char* const kNames[35] = {"",
                                         "FactorDigits",
                                         "FactorRounding",
                                         "ProductDigits",
                                         "ProductRounding",
                                         "TotalDigits",
                                         "TotalRounding",
                                         "TextKind",
                                         "ShowRawValues",
                                         "ShowSideLengths",
                                         "SideLengthOffset",
                                         "Reserved11",
                                         "OutputLayer",
                                         "OutputColor",
                                         "GrandTotal",
                                         "TableHeadings",
                                         "AutoDivision",
                                         "Reserved17",
                                         "Reserved18",
                                         "Reserved19",
                                         "Reserved20",
                                         "Reserved21",
                                         "Reserved22",
                                         "Reserved23",
                                         "RowPitch",
                                         "MarkerSize",
                                         "Reserved26",
                                         "Reserved27",
                                         "SideLengthTextKind",
                                         "MultiplicationSign",
                                         "OutsideSideLengths",
                                         "Reserved31",
                                         "Reserved32",
                                         "",
                                         "Reserved34"};
  std::vector<std::string> lines;
  for (int line = 1; line <= 34; ++line) {
    const auto value = values.find(line);
    const std::string name = line == 33 ? option : kNames[line];
    lines.push_back(name + " " + (value == values.end() ? "0" : value->second));
  }
  return CrLf(lines);
}

std::map<int, std::string> WorkedExampleSettings() {
  // Lines missing here, such as 14 to 23, are written as "0" by WorkedExampleSettingsFile, not
  // with the program's defaults.
  return {{1, "2"},    {2, "2"},    {3, "2"},  {4, "2"},   {5, "2"},  {6, "2"},
          {7, "3"},    {8, "1"},    {9, "0"},  {10, "30"}, {12, "5"}, {13, "2"},
          {24, "200"}, {25, "100"}, {28, "0"}, {29, "0"},  {30, "0"}};
}

const std::vector<std::string>& WorkedExampleRectangle() {
  // Four sides of a rectangle 970 wide and 340 high in host units. Each starts where the one
  // before it ends and the last returns to the origin, so the outline is closed. The strings are
  // bare coordinate lines; a header such as HostHeader's has to come before them.
  static const std::vector<std::string> lines = {"0 0 970 0", "970 0 970 340", "970 340 0 340",
                                                 "0 340 0 0"};
  return lines;
}

}  // namespace qx::test
