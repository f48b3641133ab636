// The batch switch "/autodayobr": the copy step of the daily processing run after the login
// without the main window, between two lines of the text log beside the executable.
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

} // namespace app
