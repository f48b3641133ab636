// The turnover sheet and the general ledger of a month computed from the accumulated account
// turnovers (S_OV, S_GK) of both arrays: the rows of the structure SOV and of the ledger lines,
// with every amount an exact sum of stored amounts in whole units of the firm's decimals.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ledger/posting/Turnovers.h"
#include "platform/data/DataForward.h"

namespace ledger {

// The daily and archive blocks of an account (rows BelS 0 and 99999) and their sum.
struct AccountBlocks {
    TurnoverBlock Daily, Archive, Total;
    bool ArchiveFound = false; // the archive table had a row of the account
};

// The blocks of S_OV_D and S_OV_A; with yesterday the copies the daily processing keeps
// (S_OV_DK, S_OV_K), a missing copy adding nothing.
AccountBlocks ReadAccountBlocks(data::Session& db, const std::string& account, int year,
                                bool yesterday = false);

// One row of a turnover sheet, the fields of SOV; nullopt is an empty field.
struct SheetRow {
    std::string Sm, Text, Gr;
    std::optional<double> SNYDt, SNYKt, SNMDt, SNMKt, SNDayDt, SNDayKt, ObDayDt, ObDayKt, ObNMDt,
        ObNMKt, SEDayDt, SEDayKt, ObYDt, ObYKt;
};

// The month rule for month (1..12): balances netted, every value in whole units of decimals.
SheetRow MonthRuleRow(const TurnoverBlock& daily, const TurnoverBlock& total, int month,
                      int decimals);
// The period rule for months from..to (from after to gives no period turnovers).
SheetRow PeriodRuleRow(const TurnoverBlock& total, int from, int to, int decimals);
// True when a value other than the account and its name is not zero.
bool SheetRowHasAmounts(const SheetRow& row);

// The rule of a request: the month rule when from is 0, equals to, or is 1 with a grouping.
bool UsesMonthRule(int from, int to, int grouping);

struct SheetRequest {
    int Year = 0;
    int From = 0;
    int To = 0;
    int Grouping = 0;             // 0..3 characters of the account in Gr
    std::string Like;             // a LIKE pattern on the account, empty for all
    std::string Account;          // one account exactly, empty for all
    bool OnlyBalanceKinds = true; // accounts of MS_Vid 0 and 1 (and those not in the chart)
    int Language = 0;             // 2 English names, 3 the alternative ones, else Bulgarian
};

// Checks the request and throws core::Error with the reason when it cannot be answered.
void CheckSheetRequest(const SheetRequest& request);

// The rows of the sheet in account order, rows without amounts left out.
std::unique_ptr<data::MemTable> ComputeTurnoverSheet(data::Session& db, const SheetRequest& r);

// An empty table with the fields of SOV.
std::unique_ptr<data::MemTable> NewSheetTable();
void AppendSheetRow(data::MemTable& t, const SheetRow& row);

// The ledger lines of the month (CDS_GK): one row per account and corresponding account with
// the daily array's month turnovers, the month's and those of months 1..month.
std::unique_ptr<data::MemTable> ComputeGeneralLedgerLines(data::Session& db, int year, int month,
                                                          const std::string& account);

} // namespace ledger
