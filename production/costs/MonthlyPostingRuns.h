// The monthly posting data on the workstation: their posting as document 838 (1/805/838) with
// its steps and messages.
#pragma once

namespace production {

// The accounting date (in the accounting period), year, month, information and
// "Старт на осчетоводяването", then the server's posting and the after-save step.
void PostMonthlyPostingData();

void RegisterMonthlyPostingRuns();

} // namespace production
