// Printer devices on the allow-list and the work files copied to them.
#include "reports/trade/printers/PrinterDevices.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <fstream>

#include "common/SessionId.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"

namespace trade {

namespace printer_devices {

// Decides which devices may be printed to and moves finished pages there through a work file.
// AllowedPrinterDevice turns a target into a resolved device path, and callers hand that path to
// CopyFileToDevice, which does not check it again. SessionWorkFile, WriteWorkFile and
// CopyFileToDevice are meant to be used in that order, and a reprint may skip the write. The
// allow-list and the run's identifier are the shared state.
constexpr std::size_t kMaxWorkFileBytes = 16 * 1024 * 1024;

// The list is created on first use and returned by reference, which is how
// SetPrinterDeviceAllowList replaces it.
std::vector<std::string>& AllowList() {
    static std::vector<std::string> devices{"/dev/lp", "/dev/usb/lp", "/dev/ttyS", "/dev/ttyUSB"};
    return devices;
}

// One to three digits, so "/dev/lp12" matches the entry "/dev/lp" but "/dev/lp1234" does not.
bool Digits(const std::string& s) {
    if (s.empty() || s.size() > 3)
        return false;
    for (const char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

bool OnAllowList(const std::string& path) {
    for (const std::string& d : AllowList())
        if (path == d || (path.rfind(d, 0) == 0 && Digits(path.substr(d.size()))))
            return true;
    return false;
}

} // namespace printer_devices

std::optional<std::string> AllowedPrinterDevice(const std::string& target) {
    using namespace printer_devices;
    std::string path = core::Trim(target);
    const std::string upper = core::UpperCase(path);
    // Ports count from 1 and devices from 0, so "lpt1" becomes /dev/lp0. "LPT10" has five
    // characters, stays as it is and is refused below for not starting with a slash.
    if (upper.size() == 4 && upper.rfind("LPT", 0) == 0 && upper[3] >= '1' && upper[3] <= '9')
        path = "/dev/lp" + std::string(1, static_cast<char>(upper[3] - 1));
    if (path.empty() || path.size() > 255 || path.front() != '/')
        return std::nullopt;
    char resolved[PATH_MAX];
    // Links are followed first, so the list is compared with the real device path. A path that
    // does not exist gives nothing.
    if (!::realpath(path.c_str(), resolved))
        return std::nullopt;
    struct stat st {};
    if (::stat(resolved, &st) != 0 || !S_ISCHR(st.st_mode) || !OnAllowList(resolved))
        return std::nullopt;
    return std::string(resolved);
}

void SetPrinterDeviceAllowList(std::vector<std::string> devices) {
    using namespace printer_devices;
    AllowList() = std::move(devices);
}

std::string SessionWorkFile(const std::string& stem) {
    using namespace printer_devices;
    // Made once per run, so the same stem keeps giving the same path.
    static const std::string id = [] {
        std::string s;
        common::NewSessionId("", s);
        return s;
    }();
    return core::TempRoot() + "/" + stem + id + ".txt";
}

bool WriteWorkFile(const std::string& path, const std::string& bytes) {
    using namespace printer_devices;
    ::unlink(path.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes, so the loop goes on from where the last one
        // stopped.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return ::close(fd) == 0;
}

bool CopyFileToDevice(const std::string& path, const std::string& device) {
    using namespace printer_devices;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string bytes;
    bytes.reserve(4096);
    char buf[4096];
    // The last, shorter block makes read fail yet still has to be kept, hence the gcount test:
    // 5000 bytes arrive as 4096 and 904.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        bytes.append(buf, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > kMaxWorkFileBytes)
            return false;
    }
    const int fd = ::open(device.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return ::close(fd) == 0;
}

} // namespace trade
