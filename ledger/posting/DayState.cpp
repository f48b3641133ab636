// The firm's daily-processing state on the server, and the operation that reads it.
#include "ledger/posting/DayState.h"

#include <string>

#include "ledger/posting/LedgerOperations.h"
#include "server/api/FirmSession.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace ledger {

std::optional<int> ReadFirmDayState(data::Session& db) {
    if (!db.TableExists("DBSys", "DayState"))
        return std::nullopt;
    const auto v = db.Db().QueryValue("SELECT State FROM DBSys.DayState LIMIT 1");
    if (v.IsNull())
        return std::nullopt;
    return core::TryStrToInt(core::Trim(v.AsString()));
}

void WriteFirmDayState(data::Session& db, int state) {
    db.Db().Execute("UPDATE DBSys.DayState SET State = ?", {std::to_string(state)});
}

void OpenNextDayOnPosting(data::Session& db) {
    const auto state = ReadFirmDayState(db);
    if (state == kDayDone || state == kDayExported)
        WriteFirmDayState(db, kDayWaiting);
}

namespace {

// The state of the session's firm; 0 without a firm or a readable state.
std::int32_t GetDayState(const server::CallContext& ctx, server::FirmSession& firm) {
    if (!firm.LoggedIn() || ctx.FirmId <= 0)
        return 0;
    return ReadFirmDayState(firm.Data()).value_or(0);
}

} // namespace

void RegisterDayState(server::TServerMethods1Registry& registry) {
    registry.Register<server::TServerMethods1Ops::GetDayState>(&GetDayState);
}

} // namespace ledger
