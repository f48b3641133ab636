// The daily processing on the workstation (menu 2/890): the copy of the archive, the
// accumulation of the day into it and the resume after an interruption, each one server call,
// and the messages of the day state.
#pragma once
#include <functional>

#include "platform/core/DateTime.h"

namespace ledger {

// The export of the day's data after the processing (Silent); True when it exported (it writes
// the state 810). Installed by the data exchange; an empty function uninstalls.
using DailyDataExport = std::function<bool(bool Silent)>;
void SetDailyDataExport(DailyDataExport exporter);

// The copy step: refused while the administrator's blocking setting (2, 890, 800, 1) is on;
// at state 800 the server copies the archive (state 801); at any other state its message,
// unless Silent.
void RunDailyProcessing(bool Silent);
// The accumulation at state 801; at any other state its message, unless Silent.
void RunDailyProcessingByState(bool Silent);
// The server's accumulation from the state it stands at (801, 806x, 8065, 807) to 809, then the
// export of the day's data when the setting (1, 805, 848, 508) asks for it and it is installed,
// otherwise the state's message with the time the run took.
void AccumulateDayIntoArchive(bool Silent);
// An interrupted run: the server goes on from the state it left; 800, 801 and 809 show their
// message; any other state does nothing.
void ResumeDailyProcessing();
// The message of a day state; Start not 0 adds the time since then to the 809 message.
void ShowDayStateMessage(int State, core::DateTime Start);

} // namespace ledger
