// The rows of the journals of entered documents: one row per posting with the head of its
// document (kind, number, archive numbers, user, operation, dates, folder), read from one pair of
// document tables with every value bound.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ledger/posting/ArchiveNumbers.h"
#include "platform/data/DataForward.h"
#include "platform/data/Value.h"

namespace ledger {

// The heads and postings a journal reads ("DbSysD.SYS_VD_D" and "DbSysD.SYS_VS_D" ...).
struct JournalTables {
    std::string Heads, Postings;
};
JournalTables ArrayJournalTables(DocumentArray array);
// The copies of the daily array that the day's processing keeps (the documents of yesterday).
JournalTables YesterdayJournalTables();

// A statement's text with its named values.
struct JournalQuery {
    std::string Sql;
    std::vector<std::pair<std::string, data::Value>> Values;
};

// The journal rows of tables where `where` holds (conditions on the head "h" and the posting
// "p", values named in `query`), in the order of `orderBy`. Row fields: Godina, Mesec, Data
// (the day of entry, "dd.MM.yyyy"), DataSch ("dd.MM.yyyy"), NED, WidDoc, NDoc, SAR1, SAR2,
// NDocR, NStat, NPot, StOper, NPapka, BelStorno, then the posting's DtSm, DtAn1..DtAn5, DtSum,
// DtKol, KtSm, KtAn1..KtAn5, KtSum, KtKol and Text.
std::string JournalRowsSql(const JournalTables& tables, const std::string& where,
                           const std::string& orderBy);

// The monthly journal (845 over the daily array, 813 over the yesterday copies): the documents
// of a month grouped by kind and document; withoutReversed leaves out every document that is
// reversed or reverses another.
JournalQuery MonthJournalQuery(const JournalTables& tables, int year, int month,
                               bool withoutReversed);

// The filters of the period journal (855 and 833); empty texts filter nothing.
struct PeriodJournalFilter {
    bool Yesterday = false;       // the yesterday copies instead of both arrays
    std::string DateFrom, DateTo; // "dd.MM.yyyy", the day of entry
    bool All = true;              // false leaves out reversed documents and reversals
    std::string DocType;          // a document type number
    std::string User;             // a user number
    // The account and its five analytic codes apart by ","; "*" or empty is any.
    std::string Account;
    std::string Contragent; // the first analytic level of either side
};
// Throws core::Error with a Bulgarian message for a date, type or user that is not one.
JournalQuery PeriodJournalQuery(const PeriodJournalFilter& filter);

// The documents of a period by folder (856): both arrays, the accounting dates from and to, one
// folder or all (empty), ordered by year, month and folder.
JournalQuery FolderJournalQuery(const std::string& folder, const std::string& dateFrom,
                                const std::string& dateTo);

// Runs a journal query on the firm's databases.
std::unique_ptr<data::MemTable> ReadJournalRows(data::Session& db, const JournalQuery& query);

} // namespace ledger
