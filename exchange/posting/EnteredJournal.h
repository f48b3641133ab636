// The journal of entered documents on the server (operation ExportExpert): the heads of both
// arrays of a period that pass the journal's filters. Each filter text is parsed by one grammar
// into values that are bound; the statement is built from fixed fragments only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/Value.h"

namespace data {
class MemTable;
class Session;
} // namespace data
namespace server {
struct CallContext;
class TServerMethods1Registry;
} // namespace server

namespace exchange {

// The texts of the journal's filters as the window sends them.
struct JournalFilterTexts {
    std::string FromDate, ToDate, SortField; // dd.MM.yyyy; "DATASCH" or "DATAW"
    std::string Neds, Docs, Users, Archive, Account;
    bool NedsOut = false, DocsOut = false, UsersOut = false;
};

// An item of the number filter: one number, or the range From-To (texts compared as texts).
struct JournalDocItem {
    std::string From, To;
    bool Range = false;
};

struct JournalFilter {
    core::DateTime From{}, To{};
    bool ByEntryDate = false;
    std::vector<std::int64_t> Neds, Users;
    bool NedsOut = false, DocsOut = false, UsersOut = false;
    std::vector<JournalDocItem> Docs;
    // The archive filter: none, "a-b" (Sar1 = a and Sar2 = b), ">n" or "<n" on Sar1.
    char ArchiveKind = 0; // 0, '-', '>' or '<'
    std::int64_t Arh1 = 0, Arh2 = 0;
    // The account filter: the account and its levels 1..5 ("" no condition).
    std::string Account;
    std::vector<std::string> Levels;
    // Set by the server: the personal mode's users or document types ("Only" lists).
    std::vector<std::int64_t> OnlyUsers, OnlyNeds;
    bool PersonalUsers = false, PersonalNeds = false;
};

// The grammar of each filter; a text outside it raises core::RefusalError
// "Невалиден филтър: " + text. Whole numbers by "," (types, users); items "x" or "a-b" of up to
// 20 characters by "," (numbers); "a-b", ">n", "<n" (archive numbers); the account and its
// levels by "/" (account). A period that is no pair of dates raises "Неправилен формат на
// периода".
std::vector<std::int64_t> ParseWholeNumberList(const std::string& text);
std::vector<JournalDocItem> ParseDocumentNumberList(const std::string& text);
JournalFilter ParseJournalFilter(const JournalFilterTexts& texts);

struct JournalStatement {
    std::string Sql;
    std::vector<data::Value> Values;
};
// The statement of the journal's rows over both arrays, every value bound.
JournalStatement JournalRowsStatement(const JournalFilter& filter);

// The journal's rows in the columns the window shows (UserID, Real_DT, VidDoc, Storno, VidVal,
// Mas "A"/"D", the marks).
std::unique_ptr<data::MemTable> ReadJournalRows(data::Session& db, const JournalFilter& filter);

// The personal mode of 5/50/555 (kinds 101, 102, 105 and the user's VisibleUsers) put into the
// filter: the user filter replaced by the visible users, or the types limited to the user's.
void ApplyPersonalMode(const server::CallContext& ctx, data::Session& db, JournalFilter& filter);

void RegisterEnteredJournal(server::TServerMethods1Registry& registry);

} // namespace exchange
