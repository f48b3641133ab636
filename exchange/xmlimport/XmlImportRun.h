// The start of a run that both XML import windows share: the separator, the log beside the file,
// the price-from-file and short-stock flags, the quiet-mode question and the session lock timer
// stopped for the run and run again on every way out of it.
#pragma once
#include <fstream>
#include <string>

namespace exchange {

class XmlImportRun {
public:
    // The separator, the new empty log "ImportLog_dd.MM.yyyy_HHmmss.txt" in the file's folder
    // and the flags (262/0/4 kinds 1 and 2). Throws core::Error when the log cannot be created.
    explicit XmlImportRun(const std::string& file);
    // The session timer runs again if the run still holds it.
    ~XmlImportRun();
    XmlImportRun(const XmlImportRun&) = delete;
    XmlImportRun& operator=(const XmlImportRun&) = delete;

    // Asks "Активиране на тих режим…" and stops the session lock timer.
    void AskQuietModeAndHoldSession();
    // Resets the session clock and runs the lock timer again (once).
    void ReleaseSession();
    // Resets the session clock, so that a long run does not end the session.
    void KeepSessionAlive();

    const std::string& File() const { return file_; }
    const std::string& Separator() const { return sep_; }
    const std::string& LogPath() const { return logPath_; }
    bool Messages() const { return messages_; }
    bool PriceFromFile() const { return priceFromFile_; }
    bool ShortStock() const { return shortStock_; }
    // A line of the log, written at once.
    void Log(const std::string& line);
    // The time of a log line: "dd.MM.yyyy hh:nn:ss".
    static std::string LogTime();

private:
    std::string file_, sep_, logPath_;
    std::ofstream log_;
    bool messages_ = true, priceFromFile_ = false, shortStock_ = false, held_ = false;
};

} // namespace exchange
