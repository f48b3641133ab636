// The customer's receivable and overdue invoices (GetCustZadulj).
#include <string>

#include "ledger/posting/DocumentDates.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Session.h"
#include "reports/trade/posting/CustomerReceivable.h"
#include "reports/trade/posting/TradeOperations.h"
#include "server/api/OperationRights.h"

namespace trade {

namespace {

// The longest customer code the balance tables keep (An1).
constexpr int kMaxCustomerCode = 30;

double GetCustZadulj(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                     const std::string& Ncust, const std::string& KumData, bool& Exp,
                     const std::int32_t& Knd, const bool& AddBonusDni,
                     const std::int32_t& BonusDni) {
    Exp = false;
    CustomerDebtQuery q;
    q.Cust = core::Trim(Ncust);
    if (core::Length(q.Cust) > kMaxCustomerCode)
        throw core::Error("Твърде дълъг номер на клиент!");
    const auto date = ledger::ParseDocumentDate(core::Trim(KumData));
    if (!date)
        throw core::Error("Невалидна дата!");
    q.Date = *date;
    q.Knd = Knd;
    q.AddBonusDays = AddBonusDni;
    q.BonusDays = BonusDni;
    return CustomerReceivable(firm.Data(), q, Exp);
}

} // namespace

void RegisterCustomerDebtOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    // The debt check of the sales documents' customer field.
    registry.Register<op::GetCustZadulj>(&GetCustZadulj, server::RightsOfMenuGroup(1));
}

} // namespace trade
