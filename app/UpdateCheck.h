// The check for a newer version on the update server (local mode only): the thread that asks,
// the handling of its answer on the main thread, and the query of the workstation's public
// address.
#pragma once
#include <string>

namespace app {

// The answer "NEWVER@<version>@<date>": the notice "Налична е нова версия!\r\n" + version +
// " От " + date when the version is newer than programVersion and not silent (empty otherwise),
// and today's date written as the local setting (6, 100, 100, 0). Any other answer changes
// nothing. Returns the notice.
std::string ApplyUpdateAnswer(const std::string& answer, const std::string& programVersion,
                              bool silent);

// The check: one run of Execute. In server mode Execute does nothing.
class TUpdateThread {
public:
    bool Silent = false;
    // Asks the update server (CheckForUpdate_New) over a connection of its own and queues the
    // answer's handling, with the notice shown, to the main thread. The data module's
    // connection, which carries the session, is not touched.
    void Execute();

private:
    friend void StartUpdateCheck(bool);
    // What the check reports of the firm, read on the main thread before the thread starts;
    // Execute reads them itself when they are not given.
    bool prepared_ = false;
    std::string bulstat_, firmName_, counters_;
};

// Runs a TUpdateThread with that Silent on a thread of its own.
void StartUpdateCheck(bool Silent);

// The toolbar's "Интернет обновяване" in local mode: the address the update server sees.
void ShowRealAddress();

} // namespace app
