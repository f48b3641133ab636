// The definition tables of the statements and annexes on the server: which editor's right lets a
// user write one (known by the fields it holds, as the users name these tables themselves), and
// the conversion of a table of an older layout into the current one.
#pragma once
#include <string>
#include <vector>

#include "server/api/TableWriteRights.h"

namespace data {
class Session;
}

namespace ledger {

// The kinds of ConvertStatementTable.
enum class StatementTableKind { AddRowId = 0, BalanceSheet = 1, IncomeStatement = 2 };

enum class ConvertOutcome { Converted, NotNeeded };

// The message of a conversion the table does not need.
inline constexpr const char* kNoConversionNeeded = "Не се налага конвертиране!";

// The rights of the editors that may write DBSys.table: the balance sheet's (4/802/819), the
// income statement's (820), the cash flow's (821, 822) or the annexes' (4/307/3071 ... 3079), by
// the fields the table holds; none for another table or another schema.
std::vector<server::TableWriteRight>
StatementTableRights(data::Session& db, const std::string& schema, const std::string& table);

// Converts DBSys.table in one transaction: kind AddRowId puts a leading RowId before the fields
// of a table whose first field is no integer; BalanceSheet and IncomeStatement rebuild a table
// without the English text field (AEngRazd, RImeEng) in the structure Balans or Otch_OPR, its
// rows copied by field name and numbered from 1 in their stored order. NotNeeded leaves the
// table as it is. Throws core::Error (the table as it was) for a bad name, a missing table or a
// failed step.
ConvertOutcome ConvertStatementTable(data::Session& db, const std::string& table,
                                     StatementTableKind kind);

} // namespace ledger
