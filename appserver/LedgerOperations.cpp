// Turnover blocks and account-expression values on the server.
#include "appserver/LedgerOperations.h"

#include "ledger/AccountExpr.h"
#include "ledger/PostingWriter.h"
#include "ledger/Turnovers.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/Session.h"

namespace appserver {

namespace {

int YearOrCurrent(int year) {
    return year != 0 ? year : core::DecodeDate(core::Now()).year;
}

} // namespace

bool LedgerOperations::OborotAN(const server::CallContext& ctx, const std::string& SmStr,
                                std::string& RsOb, const bool& Kol, const std::int32_t& Godina,
                                const bool& Partida, const bool& PoVtoraMiarka) {
    const auto db = FirmData(ctx);
    const auto block = ledger::AnalyticTurnovers(*db, ledger::SplitAccountPath(SmStr), Kol,
                                                 YearOrCurrent(Godina), Partida, PoVtoraMiarka);
    RsOb = ledger::PackTurnoverBlock(block);
    return true;
}

double LedgerOperations::CalcS(const server::CallContext& ctx, const std::string& SmStr,
                               const std::int32_t& Mesec, const std::int32_t& ZaGodina,
                               const bool& /*SCFL*/) {
    const auto db = FirmData(ctx);
    const data::Value keepCase = db->Db().QueryValue(
        "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 380 AND Nomer = 3712 AND "
        "VidNastr = 9",
        {});
    const std::string flag = keepCase.IsNull() ? std::string() : core::Trim(keepCase.AsString());
    const bool keep = !flag.empty() && flag != "0" && !core::SameText(flag, "False");
    const auto expr = ledger::ParseAccountExpr(keep ? SmStr : core::UpperCase(SmStr), false);
    if (!expr)
        return 0;
    const auto decimals = ledger::ReadDecimals(*db);
    ledger::SessionExprSource source(*db, 0, decimals.Amount, decimals.Quantity);
    return ledger::EvaluateAccountExpr(*expr, Mesec, YearOrCurrent(ZaGodina), source);
}

} // namespace appserver
