// The monthly posting records (table MesO): a month's set of one information kind replaced in
// one transaction after every record is checked, and the set of kind 146 that reverses the
// quantity-carrying debit lines of a sales account.
#pragma once
#include <string>
#include <vector>

namespace data {
class DataSet;
class Session;
} // namespace data

namespace ledger {

// One posting line of a month's set; the year, month and kind are the set's.
struct MonthPostingRecord {
    std::string GroupInf;
    int NStat = 0;
    std::string TextInf, TextGroup, StopOp;
    std::string SmDt, DtAn[5];
    double KolDt = 0, SumDt = 0;
    std::string SmKt, KtAn[5];
    double KolKt = 0, SumKt = 0;
};

// The records of a data set carrying the fields of MesO by name (a missing field is empty or 0).
// Throws core::Error naming the record and field whose number does not read, or when there are
// more records than a set may hold.
std::vector<MonthPostingRecord> ReadMonthPostingRecords(data::DataSet& rows);

// Deletes the set (year, month, kind) and writes the records, in one transaction. Each record is
// checked first (both accounts in the chart, NStat from 1 without gaps over the set); the
// first fault is thrown as core::Error and nothing changes.
void ReplaceMonthPostingSet(data::Session& db, int year, int month, const std::string& kind,
                            const std::vector<MonthPostingRecord>& records);

// Kind 146 of a month: the debit lines with a quantity and an amount of the account (two
// characters: the account and its sub-accounts) and, when given, the warehouse (An1), of the
// document types of setting 2/810/605/100 (789 when empty), grouped by path and corresponding
// path, each as a record of the negated amount rounded up to the amount decimals. Empty when
// there is nothing to reverse.
std::vector<MonthPostingRecord> SalesReversalRecords(data::Session& db, int year, int month,
                                                     const std::string& account,
                                                     const std::string& warehouse);

} // namespace ledger
