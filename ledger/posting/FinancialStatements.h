// The balance sheet and the income statement built from a user's definition table: amount fields
// as account-expression lists or "$" literals, the correctives of SKor, total lines filled by the
// identifiers of their contributors' total lists; shared with the other statement builds.
#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace data {
class DataSet;
class MemTable;
class Session;
} // namespace data

namespace ledger {

// The evaluation of amount fields for one build: KLON replaced by the branch, each item of a
// "," list parsed as an account expression and rounded up to the firm's amount decimals.
class StatementExprs {
public:
    // branch: the branch code the build runs for ("*" when the firm keeps no branches).
    StatementExprs(data::Session& db, std::string branch);
    ~StatementExprs();
    StatementExprs(const StatementExprs&) = delete;
    StatementExprs& operator=(const StatementExprs&) = delete;

    // The sum of the list's items for the month of the year; "" gives 0.
    double Sum(const std::string& list, int month, int year);
    // The corrective of SKor summed over the list's items.
    double Corrective(const std::string& list, int month, int year);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The sum of the signs of the entries of a total list that name id ("10,-20": +1 for "10", -1
// for "20"); matched tells whether any entry named it. Entries are compared as whole texts.
int TotalListSign(std::string_view list, std::string_view id, bool& matched);

// Adds into the current row of table, field amountField, the amounts of every row whose
// listField names id (a "-" entry subtracts); with section > 0 only rows whose P16 equals it.
void SumIntoTotalRow(data::DataSet& table, const std::string& listField, const std::string& id,
                     const std::string& amountField = "TekG");
void SumIntoTotalRowInSection(data::DataSet& table, const std::string& listField,
                              const std::string& id, const std::string& amountField, int section);
// The balance sheet's and the income statement's totals of the current row of their result
// (side "A"/"P", "R"/"P").
void SumIntoBalanceTotal(data::DataSet& result, char side, const std::string& id);
void SumIntoIncomeTotal(data::DataSet& result, char side, const std::string& id);

// The definition table's name checked (letters, digits, "_", at most 40 characters, a table
// of DBSys); false when it is not. The text alone: the same without the table's existence.
bool IsDefinitionTableName(data::Session& db, const std::string& name);
bool IsDefinitionTableNameText(const std::string& name);

struct BalanceSheetRequest {
    int Month = 0;
    int Year = 0;
    std::string Branch = "*";
    int SettingIndex = -1; // below 1: the table of setting 4.802.700/16
    int Language = 0;      // 0/1 Bulgarian, 2 English, 3 alternative line texts
};

// The rows of SBalSt; Title the setting's heading. A line whose evaluation failed keeps null
// amounts. Throws core::Error with the user's message when the table cannot be read or a
// literal is invalid.
std::unique_ptr<data::MemTable> BuildBalanceSheet(data::Session& db, const BalanceSheetRequest& r,
                                                  std::string& Title);

struct IncomeStatementRequest {
    int Month = 0;
    int Year = 0;
    std::string Branch = "*";
    std::string TableName; // "": the table of setting 4.802.700/17
    int Language = 1;      // 1 Bulgarian, 2 English, 3 alternative
};

// The rows of SOtchSt.
std::unique_ptr<data::MemTable> BuildIncomeStatement(data::Session& db,
                                                     const IncomeStatementRequest& r);

struct CashFlowRequest {
    int Month = 0;
    int Year = 0;
    std::string Branch = "*";
    int Kind = 1; // 1 the current kind (receipts and payments), 0 the older kind
};

// The rows of SOtchPPSt_NEW (Kind 1) or of SOtchPPSt (Kind 0, the preceding-year column PrG from
// the same list for the same month of the year before).
std::unique_ptr<data::MemTable> BuildCashFlowStatement(data::Session& db, const CashFlowRequest& r);

struct UnitResultsRequest {
    int Month = 0;
    int Year = 0;
    std::string Unit;      // a code of Zvena
    std::string TableName; // the definition table, as the workstation's setting names it
};

// The rows of SOtchSt (RTekG, PTekG for the month of the year) of an income-statement definition
// applied to one unit: an item marked "Z" takes the unit's account of SmPoZvena (dropped when
// there is none), a "Z" after "/" the unit's code.
std::unique_ptr<data::MemTable> BuildUnitResults(data::Session& db, const UnitResultsRequest& r);

struct AnnexRequest {
    int Kind = 0;          // 1..9, the annex (9: receivables, payables and provisions)
    std::string TableName; // the definition table, as the workstation's setting names it
    int Month = 0;
    int Year = 0;
    std::string Branch = "*";
    int Language = 1; // 0/1 Pok, 2 PokGB, 3 PokAlt
    int Units = 2;    // 1 thousands of leva (whole numbers), otherwise leva
};

// The rows of SOtcheti of an annex: the kind's rows of the definition table (VidSp), its
// evaluated and computed columns, the totals of each row over the rows above it; kind 9 in three
// sections (P16 9, 10, 11) whose totals stay within their section.
std::unique_ptr<data::MemTable> BuildAnnex(data::Session& db, const AnnexRequest& r);

} // namespace ledger
