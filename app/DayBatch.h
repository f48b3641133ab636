// The batch switches "/autodayobr" (the copy step of the daily processing) and "/mailimport"
// (the e-mail import of data packages), run after the login without the main window, between
// two lines of the text log beside the executable.
#pragma once
#include <string>
#include <vector>

namespace app {

// True when args hold the switch (any case); it is taken out, so the login sees the rest.
bool TakeDayBatchSwitch(std::vector<std::string>& args);

// The text log of the batch runs: the executable's path with ".log".
std::string BatchLogPath(const std::string& exePath);

// Appends "DayObra Started: " and the date and time to the log, runs the copy step silently
// (feature RunDailyProcessing with the argument "1") and appends "DayObra Finished: " with the
// date and time. A log that cannot be written does not stop the run.
void RunDayBatch(const std::string& logPath);

// The same for "/mailimport".
bool TakeMailImportSwitch(std::vector<std::string>& args);

// Appends "MailImport Started: " and the date and time, runs the e-mail import of data packages
// in batch mode (feature ImportEmailDataPackages with the log and "1"), which logs a run
// without packages, and appends "MailImport Finished: " with the date and time.
void RunMailImportBatch(const std::string& logPath);

} // namespace app
