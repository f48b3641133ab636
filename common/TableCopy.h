// Copies between the local tables of two aliases (the day's arrays into the archive, the data
// exchange), emptying a table, and the directory of an alias.
#pragma once
#include <cstdint>
#include <string>

namespace common {

// The batch modes: append new keys, update existing ones, both, delete the source's keys from
// the destination, or replace the destination's rows by the source's.
enum class BatchMode { batAppend, batUpdate, batAppendUpdate, batDelete, batCopy };

// The directory of the alias's database file; "" for an unknown alias, Temp or no local data.
void GetDatabaseDirectory(const std::string& DatabaseName, std::string& Dir);
// Deletes every row of the table; a table that cannot be opened shows its error.
void EmptyTable(const std::string& TableName, const std::string& DatabaseName);
// DailyTable of DBSysD into ArchiveTable of DBSysA in Mode.
void BatchMoveDailyToArchive(const std::string& ArchiveTable, const std::string& DailyTable,
                             BatchMode Mode);
// SrcTable of SrcAlias into DstTable of DstAlias in Mode; then, when SarFrom and SarTo are both
// not 0, only the rows with sar1 >= SarFrom and Sar2 <= SarTo stay in DstTable.
void CopyTableByArchiveRange(const std::string& DstTable, const std::string& DstAlias,
                             const std::string& SrcTable, const std::string& SrcAlias,
                             BatchMode Mode, std::int64_t SarFrom, std::int64_t SarTo);

} // namespace common
