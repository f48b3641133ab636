// The turnover sheets of the general ledger: their entries with the parameter steps (833, 8833,
// 832, 834, 831, 836), the rows built by the server (Rep833) or from the yesterday copies of the
// turnover tables, and the reports shown in their layouts.
#pragma once
#include <memory>
#include <string>

#include "platform/data/DataForward.h"

namespace ledger {

// 833, or 8833 with Option "eng".
void AskTurnoverSheet(const std::string& Title, const std::string& Option);
void AskTurnoverSheetByGroups(const std::string& Title);   // 832
void AskTurnoverSheetYearToDate(const std::string& Title); // 834
void AskTurnoverSheetYesterday(const std::string& Title);  // 831
void AskTurnoverSheetForPeriod(const std::string& Title);  // 836

// Builds and previews one report: Kind 831, 832, 833, 834 or 8833 (any other does nothing).
// Format 1 is the extended 834 with the account names.
void RunTurnoverReport(int Kind, int Year, int Month, int Grouping, const std::string& Filter,
                       int Format, int Language);
// The sheet for the months MonthFrom..MonthTo of Year, in order (AskTurnoverSheetForPeriod has
// refused a first month after the last).
void RunTurnoverSheetForPeriod(int Year, int MonthFrom, int MonthTo);

// The server's rows (Rep833, only accounts of kinds 0 and 1); false after a refusal or a
// failed load, which are reported, with Rows then empty.
bool BuildTurnoverSheet(std::unique_ptr<data::MemTable>& Rows, int Year, int MonthFrom, int MonthTo,
                        int Grouping, const std::string& Filter, int Language);
// The month rule over the copies of the turnover tables the daily processing keeps (the
// sheet as it stood before today's documents), rows without amounts left out.
bool BuildYesterdayTurnoverSheet(std::unique_ptr<data::MemTable>& Rows, int Year, int Month);
// Deletes the rows whose account is of kind 2, 3 or 4 in the chart of accounts.
void RemoveExcludedAccountKinds(data::MemTable& Rows);
// True when a number after the first field is not zero.
bool RowHasAmounts(data::DataSet& Row);

} // namespace ledger
