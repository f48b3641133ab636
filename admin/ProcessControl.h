// The workstation's running programs, as the support tools see them: the first process of this
// operating-system user whose program name contains a text (upper case), and ending it.
#pragma once
#include <optional>
#include <string>

namespace admin {

struct RunningProcess {
    int Pid = 0;
    std::string Name;
};

// The first process of the same user (lowest id first) whose program name, in upper case,
// contains Text in upper case; none for an empty text. The program itself is never found.
std::optional<RunningProcess> FindProcess(const std::string& Text);

// With OnlyCheck whether one is found; otherwise ends the first one found (a terminate signal;
// the exit code 995 of the old platform has no counterpart here) and says whether it did.
bool FindOrKillProcess(const std::string& Text, bool OnlyCheck);

// Ends the process with the id when it still runs the program of that name.
bool EndProcess(const RunningProcess& process);

// The feature 6/999/9997: administrators only; asks before ending the process found.
void RunFindOrKillProcess(const std::string& Text);

// Whether the logged-in user is an administrator, as the server says (both modes).
bool CurrentUserIsAdmin();

} // namespace admin
