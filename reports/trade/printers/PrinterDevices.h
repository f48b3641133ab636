// The printers that text pages are copied to: a port name or device path taken only when it is
// a character device on the allow-list, and the work files of this run that the pages are
// written to first.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace trade {

// "LPT1".."LPT9" stand for /dev/lp0..; any other target is a device path. The device path when
// it resolves to a character device on the allow-list, nothing otherwise.
std::optional<std::string> AllowedPrinterDevice(const std::string& target);

// The allowed devices: each entry a path, allowed itself and followed by a number ("/dev/lp"
// allows /dev/lp0, /dev/lp1 ...). By default the parallel, USB and serial printer ports.
void SetPrinterDeviceAllowList(std::vector<std::string> devices);

// The work file of this run for the stem: the temporary folder, the stem, the run's session
// identifier and ".txt".
std::string SessionWorkFile(const std::string& stem);

// Writes the bytes to the work file (created anew, readable by its owner only); false when it
// cannot be written.
bool WriteWorkFile(const std::string& path, const std::string& bytes);

// Copies the file's bytes to the device; false when either cannot be opened or written.
bool CopyFileToDevice(const std::string& path, const std::string& device);

} // namespace trade
