// Turnover accumulation between local alias tables.
#include "common/TurnoverAccumulation.h"

#include "common/LocalSession.h"
#include "ledger/TurnoverAccumulation.h"
#include "platform/core/Error.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/ui/MessageDialog.h"

namespace common {

bool AccumulateTurnoverTables(const std::string& DstTable, const std::string& DstAlias,
                              const std::string& SrcTable, const std::string& SrcAlias) {
    data::Session* db = LocalSession();
    if (!db)
        return false;
    const auto dst = data::Session::FindAlias(DstAlias);
    const auto src = data::Session::FindAlias(SrcAlias);
    if (!dst || !src)
        throw core::Error("Непознат псевдоним на база данни: '" + (dst ? SrcAlias : DstAlias) +
                          "'");
    const auto r = ledger::AccumulateTurnoverTables(db->Db(), db->SchemaName(*dst), DstTable,
                                                    db->SchemaName(*src), SrcTable);
    if (!r.FailedFDate.empty())
        ui::ShowPlainMessage(r.FailedFDate);
    return r.Ok;
}

bool AccumulateDailyIntoArchive(const std::string& ArchiveTable, const std::string& DailyTable) {
    return AccumulateTurnoverTables(ArchiveTable, "DBSysA", DailyTable, "DBSysD");
}

} // namespace common
