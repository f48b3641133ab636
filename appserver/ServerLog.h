// The server's log file (DATA/logs/server.log): one line per event, with the time. Texts from
// workstations are written on one line and cut at a sane length; passwords are never given to
// it.
#pragma once
#include <mutex>
#include <string>
#include <string_view>

namespace appserver {

class ServerLog {
public:
    // Creates the folder of the file when missing.
    explicit ServerLog(std::string path);
    const std::string& Path() const { return path_; }

    // "dd.MM.yyyy HH:mm:ss <kind>: <text>". A failure to write is ignored: logging never stops
    // an operation.
    void Write(std::string_view kind, std::string_view text);

    // The text as one printable line: line breaks and other control characters become blanks,
    // invalid UTF-8 is dropped, and it is cut after maxChars characters.
    static std::string OneLine(std::string_view text, int maxChars = 2000);

private:
    std::mutex m_;
    std::string path_;
};

} // namespace appserver
