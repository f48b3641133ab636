// Copies between the tables of two aliases of a session (the day's arrays into the archive, the
// data exchange), emptying a table, and the directory of an alias.
#pragma once
#include <cstdint>
#include <string>

namespace data {
class Session;
}

namespace common {

// The batch modes: append new keys, update existing ones, both, delete the source's keys from
// the destination, or replace the destination's rows by the source's.
enum class BatchMode { batAppend, batUpdate, batAppendUpdate, batDelete, batCopy };

// The directory of the alias's database file in the session; "" for an unknown alias or Temp.
void GetDatabaseDirectory(data::Session& Db, const std::string& DatabaseName, std::string& Dir);
// Deletes every row of the table; a table that cannot be opened shows its error.
void EmptyTable(data::Session& Db, const std::string& TableName, const std::string& DatabaseName);
// DailyTable of DBSysD into ArchiveTable of DBSysA in Mode.
void BatchMoveDailyToArchive(data::Session& Db, const std::string& ArchiveTable,
                             const std::string& DailyTable, BatchMode Mode);
// SrcTable of SrcAlias into DstTable of DstAlias in Mode; then, when SarFrom and SarTo are both
// not 0, only the rows with sar1 >= SarFrom and Sar2 <= SarTo stay in DstTable.
void CopyTableByArchiveRange(data::Session& Db, const std::string& DstTable,
                             const std::string& DstAlias, const std::string& SrcTable,
                             const std::string& SrcAlias, BatchMode Mode, std::int64_t SarFrom,
                             std::int64_t SarTo);

} // namespace common
