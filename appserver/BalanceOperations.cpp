// Balances and month turnovers of account paths for the workstations' helpers.
#include "appserver/BalanceOperations.h"

#include "ledger/AccountBalances.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Session.h"

namespace appserver {

namespace {

// Trims, then parses the whole text: " 2024 " gives 2024, while "20x4" raises an error that quotes
// the text as it came, blanks included.
int YearOf(const std::string& text) {
    const auto y = core::TryStrToInt(core::Trim(text));
    if (!y)
        throw core::Error("Невалидна година \"" + text + "\"");
    return *y;
}

} // namespace

// Lays the account and its five analytic codes out as one six-level path, the account first. The
// closing false asks for values where SaldK passes true for quantities; the two are otherwise the
// same call.
double BalanceOperations::SaldS(const CallContext& ctx, const std::string& Year,
                                const std::int32_t& Mes, const std::string& Smetka,
                                const std::string& an1, const std::string& an2,
                                const std::string& an3, const std::string& an4,
                                const std::string& an5) {
    const auto db = FirmData(ctx);
    // The firm data is already open when the year is parsed, so a session without a firm fails on
    // that before its year is looked at.
    return ledger::BalanceToMonth(*db, {Smetka, an1, an2, an3, an4, an5}, YearOf(Year), Mes, false);
}

double BalanceOperations::SaldK(const CallContext& ctx, const std::string& Year,
                                const std::int32_t& Mes, const std::string& Smetka,
                                const std::string& an1, const std::string& an2,
                                const std::string& an3, const std::string& an4,
                                const std::string& an5) {
    const auto db = FirmData(ctx);
    return ledger::BalanceToMonth(*db, {Smetka, an1, an2, an3, an4, an5}, YearOf(Year), Mes, true);
}

void BalanceOperations::OborotiKymDataZaMesec(const CallContext& ctx, const std::string& smet,
                                              const std::string& StrData, double& KolDt,
                                              double& KolKt, double& SumDt, double& SumKt,
                                              const bool& Vkluch) {
    const auto db = FirmData(ctx);
    // The turnover is complete before an output is written, so an error in the path, the date or
    // the reading leaves all four outputs as the caller had them.
    const auto t =
        ledger::MonthTurnover(*db, ledger::SplitPath(smet), core::StrToDate(StrData), Vkluch);
    KolDt = t.DebitQty;
    KolKt = t.CreditQty;
    SumDt = t.DebitSum;
    SumKt = t.CreditSum;
}

} // namespace appserver
