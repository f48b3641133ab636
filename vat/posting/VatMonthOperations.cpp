// The server's monthly procedures beside the VAT: the emptying of the monthly posting records and
// the cost-price processing made for one customer firm, which has no rule to run here.
#include "vat/posting/VatMonthOperations.h"

#include "platform/core/Error.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/TableWriteRights.h"

namespace vat {

namespace {

// Empties DBSys.MesO on request and answers TronvelaSeb with a logged error. ClearMonthPostings
// passes two gates, the user's right and the table change check, and then deletes in a transaction
// on the firm's writer. This name ties the check to the declaration in RegisterVatMonthOperations,
// so both use the one constant.
constexpr const char* kClearOperation = "ClearMonthPostings";

bool ClearMonthPostings(const server::CallContext& ctx, server::FirmSession& firm) {
    // An administrator passes without the right. The caller gets a plain false; the reason goes to
    // the log alone.
    if (!firm.IsAdmin() && !firm.HasRight(2, 810, 990)) {
        firm.Log("ClearMonthPostings",
                 "потребител " + std::to_string(ctx.UserId) + ": няма право 2/810/990");
        return false;
    }
    try {
        // Reports a refusal by throwing. Only core::Error is turned into false here; other
        // exceptions go on to the caller.
        firm.CheckTableChange(kClearOperation, server::TableKind::MonthPostings, "DBSys", "MesO");
    } catch (const core::Error& e) {
        firm.Log("ClearMonthPostings",
                 "потребител " + std::to_string(ctx.UserId) + ": " + e.what());
        return false;
    }
    auto writer = firm.TakeWriter();
    data::Database& db = writer->Data().Db();
    data::Transaction tx(db, data::Transaction::Mode::Immediate);
    db.Execute("DELETE FROM DBSys.MesO");
    // True is returned only after the commit, so it means the deletion was completed.
    tx.Commit();
    return true;
}

bool TronvelaSeb(const server::CallContext& ctx, server::FirmSession& firm, const std::int32_t& God,
                 const std::int32_t& Mes) {
    const std::string text = "Операцията не е изградена: липсва правило за нея.";
    firm.Log("TronvelaSeb", "потребител " + std::to_string(ctx.UserId) + " " + std::to_string(God) +
                                "/" + std::to_string(Mes) + ": " + text);
    // The caller gets an exception with the logged text, not a false as from ClearMonthPostings.
    throw core::Error(text);
}

} // namespace

void RegisterVatMonthOperations(server::TServerMethods1Registry& registry,
                                server::TableWriteRights& writes) {
    writes.WholeTables().Operation(kClearOperation, server::TableKind::MonthPostings);
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::ClearMonthPostings>(&ClearMonthPostings);
    registry.Register<op::TronvelaSeb>(&TronvelaSeb);
}

} // namespace vat
