// Balances and month turnovers of account paths for the workstations' helpers.
#include "ledger/LedgerOperations.h"

#include "ledger/AccountBalances.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Session.h"

namespace ledger {

namespace {

int YearOf(const std::string& text) {
    const auto y = core::TryStrToInt(core::Trim(text));
    if (!y)
        throw core::Error("Невалидна година \"" + text + "\"");
    return *y;
}

double SaldS(const server::CallContext& /*ctx*/, server::FirmSession& firm, const std::string& Year,
             const std::int32_t& Mes, const std::string& Smetka, const std::string& an1,
             const std::string& an2, const std::string& an3, const std::string& an4,
             const std::string& an5) {
    data::Session* const db = &firm.Data();
    return BalanceToMonth(*db, {Smetka, an1, an2, an3, an4, an5}, YearOf(Year), Mes, false);
}

double SaldK(const server::CallContext& /*ctx*/, server::FirmSession& firm, const std::string& Year,
             const std::int32_t& Mes, const std::string& Smetka, const std::string& an1,
             const std::string& an2, const std::string& an3, const std::string& an4,
             const std::string& an5) {
    data::Session* const db = &firm.Data();
    return BalanceToMonth(*db, {Smetka, an1, an2, an3, an4, an5}, YearOf(Year), Mes, true);
}

void OborotiKymDataZaMesec(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                           const std::string& smet, const std::string& StrData, double& KolDt,
                           double& KolKt, double& SumDt, double& SumKt, const bool& Vkluch) {
    data::Session* const db = &firm.Data();
    const auto t = MonthTurnover(*db, SplitPath(smet), core::StrToDate(StrData), Vkluch);
    KolDt = t.DebitQty;
    KolKt = t.CreditQty;
    SumDt = t.DebitSum;
    SumKt = t.CreditSum;
}

} // namespace

void RegisterBalanceOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::SaldS>(&SaldS);
    registry.Register<op::SaldK>(&SaldK);
    registry.Register<op::OborotiKymDataZaMesec>(&OborotiKymDataZaMesec);
}

} // namespace ledger
