// The daily processing on the server: the day's accumulated turnovers added into the archive's.
#include <array>
#include <optional>

#include "ledger/LedgerOperations.h"
#include "ledger/TurnoverAccumulation.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace ledger {

namespace {

constexpr int kArchiveCopied = 801; // the accumulation may start
constexpr int kTurnoversStarted = 806;

// The turnover tables in the order of the processing; the state after the k-th is 806 followed
// by k (8061..8064).
constexpr std::array<const char*, 4> kTurnoverTables{"S_OV", "S_GK", "S_AMS", "S_AMK"};

std::optional<int> ReadDayState(data::Session& db) {
    if (!db.TableExists("DBSys", "DayState"))
        return std::nullopt;
    const auto v = db.Db().QueryValue("SELECT State FROM DBSys.DayState LIMIT 1");
    if (v.IsNull())
        return std::nullopt;
    return core::TryStrToInt(core::Trim(v.AsString()));
}

void WriteDayState(data::Session& db, int state) {
    db.Db().Execute("UPDATE DBSys.DayState SET State = ?", {std::to_string(state)});
}

// How many turnover tables a run at this state has added already; nullopt when the state is
// not one of the turnover step.
std::optional<std::size_t> TablesDone(int state) {
    if (state == kArchiveCopied || state == kTurnoversStarted)
        return 0;
    for (std::size_t k = 1; k <= kTurnoverTables.size(); ++k)
        if (state == kTurnoversStarted * 10 + static_cast<int>(k))
            return k;
    return std::nullopt;
}

// The daily processing's step that the firm's day state calls for. From state 801 (the copy of
// the archive made) the day's turnover tables are added into the archive's one by one, each in
// one transaction with its state (8061..8064), so that a run stopped half-way goes on where it
// stopped and no table is added twice. The other steps of the processing (the copy of the
// archive at 800, the chronology, the document tables, the emptying of the day's array) are not
// done by the server yet: at any other state the answer is False with nothing changed, as it is
// when a table cannot be added, and once the turnovers are in the answer is False too, since
// the processing as a whole has not been done. Needs the administrator or the right of one of the
// daily processing features (2/890/800, 2/890/831).
bool NatrupDayToArh(const server::CallContext& ctx, server::FirmSession& firm,
                    const bool& /*NoDlg*/) {
    if (!firm.IsAdmin() && !firm.HasRight(2, 890, 800) && !firm.HasRight(2, 890, 831)) {
        firm.LogEvent("NatrupDayToArhRefused", "без права за всекидневна обработка");
        return false;
    }
    data::Session& db = firm.Data();
    for (;;) {
        // Immediate: a second run waits here and then sees the state the first one left.
        data::Transaction tx(db.Db(), data::Transaction::Mode::Immediate);
        const auto state = ReadDayState(db);
        const auto done = state ? TablesDone(*state) : std::nullopt;
        if (!done)
            return false;
        if (*done == kTurnoverTables.size()) {
            // The later steps (the day's documents moved, its array emptied) are not done here:
            // answering True would report a processing that has not happened.
            firm.Log("DayProcessing", "фирма " + std::to_string(ctx.FirmId) +
                                          ": оборотите са натрупани, следващите стъпки не се "
                                          "изпълняват от сървъра");
            return false;
        }
        const std::string stem = kTurnoverTables[*done];
        const auto r = AccumulateTurnoverTables(db.Db(), db.SchemaName("DbSysA"), stem + "_A",
                                                db.SchemaName("DbSysD"), stem + "_D");
        if (!r.Ok) {
            firm.Log("DayProcessing",
                     "фирма " + std::to_string(ctx.FirmId) + ": " + stem + "_D не е натрупана" +
                         (r.FailedFDate.empty() ? "" : " (" + r.FailedFDate + ")"));
            return false;
        }
        WriteDayState(db, kTurnoversStarted * 10 + static_cast<int>(*done + 1));
        tx.Commit();
    }
}

} // namespace

void RegisterDailyAccumulation(server::TServerMethods1Registry& registry) {
    registry.Register<server::TServerMethods1Ops::NatrupDayToArh>(&NatrupDayToArh);
}

} // namespace ledger
