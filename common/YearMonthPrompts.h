// The year and month prompts as the report steps ask them.
#pragma once

namespace common {

// The year prompt preset with Year; writes the chosen year. True on OK.
bool AskYearPrompt(int& Year);
// The month prompt preset with Month; writes the chosen month. True on OK.
bool AskMonthPrompt(int& Month);
// Puts these prompts into the report-step hooks where none is set yet.
void InstallYearMonthPrompts();

} // namespace common
