// The day's turnover tables added into the archive's over a session (the daily processing),
// through the ledger's accumulation.
#pragma once
#include <string>

namespace data {
class Session;
}

namespace ledger {

// Adds SrcTable of SrcAlias into DstTable of DstAlias of the session: the twelve months'
// turnovers of a key that exists, the row of a new key. False, with nothing changed, when a
// write fails (the FDate of a row that could not be appended is shown) or when DstTable has no
// key.
bool AccumulateTurnoverTables(data::Session& Db, const std::string& DstTable,
                              const std::string& DstAlias, const std::string& SrcTable,
                              const std::string& SrcAlias);
// AccumulateTurnoverTables(ArchiveTable, "DBSysA", DailyTable, "DBSysD").
bool AccumulateDailyIntoArchive(data::Session& Db, const std::string& ArchiveTable,
                                const std::string& DailyTable);

} // namespace ledger
