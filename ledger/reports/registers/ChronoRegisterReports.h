// The chronological registers of an account path: for a month (3/308/847), summed per
// document for a month (3/308/846) and partial, for a
// period with the correspondent, user and amount filters (3/308/849): their wizards and prints.
#pragma once
#include <array>
#include <string>

#include "ledger/reports/registers/ChronoRegisterRows.h"

namespace ledger {

// "Level name: code. code name" of each given level of the account, empty for the others.
std::array<std::string, 5> ChronoLevelTexts(const std::string& account, const ChronoAnalytics& an);
// The account's name in the chart of accounts; empty when it is not there.
std::string ChronoAccountName(const std::string& account);
// Asks the account with its levels until one is given ("Липсва сметка!"); with optional an empty
// one is taken. False when the step is left.
bool AskRegisterAccount(std::string& account, ChronoAnalytics& an, const std::string& label = "",
                        bool optional = false);
// "Няма  данни за <the month's long name> <year> година".
void ShowNoMonthData(int year, int month);

// The wizard titled with the menu caption: year, month, account with its levels, date kind.
void RunChronoRegisterFull(const std::string& caption);

// The register of the month previewed, or "Няма  данни за <month> <year> година" without lines.
void PrintChronoRegisterFull(int year, int month, const std::string& account,
                             const ChronoAnalytics& an, bool byEntryDate);

// The summary register: the same wizard, one line per date, archive number and screen document.
void RunChronoRegisterSummary(const std::string& caption);
void PrintChronoRegisterSummary(int year, int month, const std::string& account,
                                const ChronoAnalytics& an, bool byEntryDate);

// The partial register's wizard: period, account, date kind, correspondent account, user and
// amount bounds ("Долната граница е по-голяма от горната!" asks the bounds again).
void RunChronoRegisterPartial(const std::string& caption);

// The partial register previewed, or "Няма  данни" without lines that pass the filters.
void PrintChronoRegisterPartial(const std::string& account, const ChronoAnalytics& an,
                                core::DateTime from, core::DateTime to, bool byEntryDate,
                                const ChronoPartialFilter& filter, double amountFrom,
                                double amountTo);

} // namespace ledger
