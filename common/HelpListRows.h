// The rows of a pick list: read from the workstation's own work tables (alias Temp) or through
// the application server, with the statement's values bound on both paths.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "common/ServerAccess.h"

namespace data {
class MemTable;
}

namespace common {

enum class HelpListRead { Loaded, NoData, TransferError };

// Whether a list over the alias (without "@") reads the workstation's work tables (Temp).
bool HelpListReadsLocally(const std::string& Alias);

// Reads the statement's rows into a new table. Temp on common::WorkSession() (SQL errors
// throw). Every other alias through the server's GetSQLResultTbP, with database
// 1 and result index 100 for "FBDATA", 0 and 0 otherwise: NoData when the server answers with
// nothing, TransferError when its stream cannot be loaded.
HelpListRead ReadHelpListRows(const std::string& Alias, const std::string& SQL,
                              const SqlValues& Values, std::unique_ptr<data::MemTable>& Rows);

// The column names of a table of the alias, from a statement that reads no row. Throws
// core::Error when the table cannot be read.
std::vector<std::string> HelpListTableColumns(const std::string& Alias, const std::string& Table);

} // namespace common
