// The cash register's closing reports and the state of its fiscal transaction, printed by the
// workstation's fiscal printer and recorded as document 876; without the device the closing
// commands go through the command file of the fiscal receipt.
#pragma once
#include <functional>

namespace printing {

// The log document of a printed report and its one row's kind.
inline constexpr int kFiscalReportNed = 876;
inline constexpr int kFiscalReportRow = 8761;

// The fiscal receipt operation called with only its mode (1 daily financial report with zeroing,
// 2 monthly closing): it writes the command line of setting 1/703/788/86 or /87 for the fiscal
// printing program. Returns the receipt operation's result (1 done). An empty function
// uninstalls.
using FiscalClosingCommand = std::function<int(int Mode)>;
void SetFiscalClosingCommand(FiscalClosingCommand command);
// Runs it; by default the fiscal receipt operation with only the mode.
int SendFiscalClosingCommand(int Mode);

// Kind 0 daily financial report with zeroing, 2 without, 4 the short fiscal-memory report of a
// month asked for; recorded as document 876 when printed. Nothing with 1/703/800/14 off. True
// when printed and recorded.
bool PrintFiscalReport(int Kind);
// The same report whatever 1/703/800/14 says (the receipt operation's device route).
bool PrintFiscalReportOnDevice(int Kind);
// Shows the state of the current or last receipt and offers to close an open one. Nothing with
// 1/703/800/14 off.
void ShowFiscalTransactionStatus();

} // namespace printing
