// The workstation's reads of the payables and receivables reports: the server's rows by
// document (ZadaljValuta), the totals per contragent (ZadaljObshto) and the rows by account
// (DostawPoSmetki), each loaded into an in-memory table.
#pragma once
#include <memory>
#include <string>

namespace data {
class MemTable;
} // namespace data

namespace ledger {

struct DebtsByDocumentArgs {
    int Year = 0, Month = 0;
    int Kind = 4; // 3 suppliers, 4 customers in leva; 5 and 6 the same in currency
    std::string Contragent, Document, Currency;
    std::string Group; // a customer group
    std::string Word;  // the grouping word, or "\0" and a customer number
    int PayFilter = 1; // 1 all, 2 without the settled documents
    double SumFilter = 0;
    int PayInfo = 0;
};

struct DebtTotalsArgs {
    int Year = 0, Month = 0;
    std::string Contragent, Group;
    int Kind = 4; // 3, 5, 35, 4, 6, 46; receivables +10 by months, +100 balances only
    int PayFilter = 1;
    double SumFilter = 0;
};

struct DebtsByAccountArgs {
    int Year = 0, Month = 0;
    int Kind = 3; // 3 suppliers, 4 customers, 0 customers in leva and currency
    std::string Account, Contragent;
};

// The rows, or null when the server has none. A refusal of the server (a formula missing, a
// contragent that is not a number) throws core::Error with its text.
std::unique_ptr<data::MemTable> LoadDebtsByDocument(const DebtsByDocumentArgs& args);
std::unique_ptr<data::MemTable> LoadDebtTotals(const DebtTotalsArgs& args);
std::unique_ptr<data::MemTable> LoadDebtsByAccount(const DebtsByAccountArgs& args);

} // namespace ledger
