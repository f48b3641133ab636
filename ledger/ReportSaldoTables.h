// The balance tables of reports (Sald_A and Sald_D in the alias Temp of the session that also
// holds the firm's turnover tables) and the table object that opens the result.
#pragma once
#include <memory>
#include <string>

#include <vector>

namespace data {
class Session;
class Table;
class MemTable;
} // namespace data

namespace ledger {

// Sald_A (archive plus day) and Sald_D (the day alone) + "_LastYear" when LastYear, for Year and
// the path Acc/An1..An5 (empty codes: any), in quantities with Qty; ExtraWhere is a condition
// the program adds. For the year after WorkYear the previous year is built first and its gross
// totals become the opening; a later year shows the year message and builds nothing.
void BuildSaldoTables(data::Session& Db, int Year, const std::string& Acc, const std::string& An1,
                      const std::string& An2, const std::string& An3, const std::string& An4,
                      const std::string& An5, bool Qty, bool LastYear,
                      const std::string& ExtraWhere);
// The same for several accounts and no analytic codes.
void BuildSaldoTablesForAccounts(data::Session& Db, int Year,
                                 const std::vector<std::string>& Accounts, bool Qty, bool LastYear,
                                 const std::string& ExtraWhere);
// The accounts 20 to 29 with three analytic levels, values only; Res (when given) receives a
// copy of Sald_A.
void BuildAssetSaldoTables(data::Session& Db, int Year, bool LastYear,
                           std::unique_ptr<data::MemTable>* Res);
// A table object on Temp.Sald_A, opened when Active.
void OpenSaldoTable(data::Session& Db, std::unique_ptr<data::Table>& Table, bool Active);

} // namespace ledger
