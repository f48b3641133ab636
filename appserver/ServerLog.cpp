// Appends lines to the server's log file.
#include "appserver/ServerLog.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"

namespace appserver {

ServerLog::ServerLog(std::string path) : path_(std::move(path)) {
    core::ForceDirectories(core::ExtractFileDir(path_));
}

std::string ServerLog::OneLine(std::string_view text, int maxChars) {
    std::string valid(text);
    if (!core::IsValidUtf8(valid)) { // keep the plain ASCII of a broken text
        valid.clear();
        for (char c : text)
            if (static_cast<unsigned char>(c) < 0x80)
                valid += c;
    }
    std::u32string out;
    for (char32_t c : core::ToU32(valid)) {
        if (static_cast<int>(out.size()) >= maxChars) {
            out += U'…';
            break;
        }
        out += (c < 0x20 || c == 0x7f || c == 0x2028 || c == 0x2029) ? U' ' : c;
    }
    return core::FromU32(out);
}

void ServerLog::Write(std::string_view kind, std::string_view text) {
    const std::string line = core::FormatDateTime("dd.mm.yyyy hh:nn:ss", core::Now()) + " " +
                             OneLine(kind, 40) + ": " + OneLine(text) + "\n";
    std::lock_guard<std::mutex> lock(m_);
    // Readable by the server's owner only.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        [[maybe_unused]] const auto written = ::write(fd, line.data(), line.size());
        ::close(fd);
    }
}

} // namespace appserver
