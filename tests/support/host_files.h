#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qx::test {

// The header of a host file at scale 1:10 on layer group 0 (`otherGroupsScale` on groups 1 to
// 15), whose text kind 1 is 2 high and kind 3 is 2.5 high, 2.5 wide and 0.5 apart, with the
// table's origin at (0, 500), on layer 0 with colour 1, text kind 1 and solid lines: ten lines.
// With the default settings a figure's circle has radius 12.5.
std::vector<std::string> HostHeader(int otherGroupsScale = 10);

// The lines with CR LF line ends, as the host writes its files.
std::string CrLf(const std::vector<std::string>& lines);

// The lines of `first`, then those of `second`.
std::vector<std::string> Join(std::vector<std::string> first,
                              const std::vector<std::string>& second);

// Line `number` (from 1) of a file's bytes split at CR LF; empty when the file is shorter.
std::string LineOf(const std::string& file, std::size_t number);

// The message box of a layer whose solid lines do not close, as the faces recognition tells it:
// 閉じていない線があります。（レイヤ <code>）
std::string OpenOutlineMessage(const std::string& layerCode);

}  // namespace qx::test
