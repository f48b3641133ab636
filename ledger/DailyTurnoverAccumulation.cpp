// Turnover accumulation between the alias tables of a session.
#include "ledger/DailyTurnoverAccumulation.h"

#include "ledger/posting/TurnoverAccumulation.h"
#include "platform/core/Error.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/ui/MessageDialog.h"

namespace ledger {

// Turns two alias names into schema names of one session and has the ledger's accumulation add the
// source turnover table into the destination; the daily form fixes the aliases to archive and day.
bool AccumulateTurnoverTables(data::Session& Db, const std::string& DstTable,
                              const std::string& DstAlias, const std::string& SrcTable,
                              const std::string& SrcAlias) {
    data::Session* db = &Db;
    const auto dst = data::Session::FindAlias(DstAlias);
    const auto src = data::Session::FindAlias(SrcAlias);
    // Thrown before any write. When both aliases are unknown the message names the destination.
    if (!dst || !src)
        throw core::Error("Непознат псевдоним на база данни: '" + (dst ? SrcAlias : DstAlias) +
                          "'");
    // This overload takes the database and puts schema before table, the reverse of the parameter
    // order above.
    const auto r = ledger::AccumulateTurnoverTables(db->Db(), db->SchemaName(*dst), DstTable,
                                                    db->SchemaName(*src), SrcTable);
    // Empty when no particular row is to blame, so a False may come without a message.
    if (!r.FailedFDate.empty())
        ui::ShowPlainMessage(r.FailedFDate);
    return r.Ok;
}

bool AccumulateDailyIntoArchive(data::Session& Db, const std::string& ArchiveTable,
                                const std::string& DailyTable) {
    return AccumulateTurnoverTables(Db, ArchiveTable, "DBSysA", DailyTable, "DBSysD");
}

} // namespace ledger
