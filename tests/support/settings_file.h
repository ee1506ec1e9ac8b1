#pragma once

#include <map>
#include <string>

namespace qx::test {

// "QX2d.ini" as the settings window saves it: every line "name value" of the shipped defaults,
// "Jww" on the output layer and colour lines, CR LF.  `values` replaces the values of some lines
// and `names` their names (the name of line 33 is the label option, "/N1" by default).
std::string SettingsFile(const std::map<int, std::string>& values = {},
                         const std::map<int, std::string>& names = {});

}  // namespace qx::test
