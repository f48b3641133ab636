// The settlement reports' operations: the advance balances at a date (SpravkaAvans), the
// payment history of a period (PaymentHronology), the customers' invoice delays and the largest
// balances, each as a dataset stream.
#include <string>

#include "ledger/posting/DocumentDates.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/trade/posting/AdvanceBalances.h"
#include "reports/trade/posting/InvoiceDelays.h"
#include "reports/trade/posting/PaymentHistory.h"
#include "reports/trade/posting/TradeOperations.h"
#include "server/api/OperationRights.h"

namespace trade {

namespace {

core::DateTime SettlementDate(const std::string& text) {
    const auto date = ledger::ParseDocumentDate(core::Trim(text));
    if (!date)
        throw core::Error("Невалидна дата!");
    return *date;
}

// Vspr: the partner kind (1 to 4) times 10 plus the amounts (1 to 3).
bool SpravkaAvans(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                  const std::string& KymData, const std::int32_t& Vspr, const std::int32_t& Sort,
                  data::Bytes& RSStream, std::int64_t& RsSize, std::int64_t& RsIdx) {
    RsSize = RsIdx = 0;
    const int partners = Vspr / 10, amounts = Vspr % 10;
    if (partners < 1 || partners > 4 || amounts < 1 || amounts > 3)
        throw core::Error("Невалиден вид на справката!");
    AdvanceQuery q;
    q.Date = SettlementDate(KymData);
    q.Partners = static_cast<AdvancePartners>(partners);
    q.Amounts = static_cast<AdvanceAmounts>(amounts);
    q.ByCode = Sort == 2;
    const auto rows = AdvanceBalances(firm.Data(), q);
    if (rows->RecordCount() == 0)
        return false;
    RSStream = data::SaveDataSetToBytes(*rows);
    RsSize = static_cast<std::int64_t>(RSStream.size());
    return true;
}

// Vid 0 customers, 1 suppliers; Flt 1 filters by the counterparty FCu, 2 by the group.
bool PaymentHronology(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                      const std::string& OtData, const std::string& DoData, const std::string& Cgr,
                      const std::string& CSgr, const std::int32_t& PayKind,
                      const std::string& PodAcc, const std::string& ExclAcc,
                      const std::string& Sklad, const std::string& FCu, const std::int32_t& Vid,
                      const std::int32_t& Flt, data::Bytes& ResCDS, std::int64_t& ResSize,
                      std::int64_t& ResIdx) {
    ResSize = ResIdx = 0;
    if (PayKind < 1 || PayKind > 5 || (Vid != 0 && Vid != 1))
        throw core::Error("Невалиден вид на справката!");
    PaymentHistoryQuery q;
    q.From = SettlementDate(OtData);
    q.To = SettlementDate(DoData);
    q.Suppliers = Vid == 1;
    q.Kind = static_cast<PaymentKind>(PayKind);
    q.AccountablesAccount = PodAcc;
    q.ExcludedAccount = ExclAcc;
    q.Warehouse = Sklad;
    if (Flt == 1)
        q.Counterparty = FCu;
    else if (Flt == 2) {
        q.Group = Cgr;
        q.SubGroup = CSgr;
    }
    const auto rows = PaymentHistory(firm.Data(), q);
    ResCDS = data::SaveDataSetToBytes(*rows);
    ResSize = static_cast<std::int64_t>(ResCDS.size());
    return true;
}

bool DeliverRows(data::MemTable& rows, data::Bytes& stream, std::int64_t& size) {
    if (rows.RecordCount() == 0)
        return false;
    stream = data::SaveDataSetToBytes(rows);
    size = static_cast<std::int64_t>(stream.size());
    return true;
}

bool CustomerInvoiceDelays(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                           const std::int32_t& Godina, const std::int32_t& Mesec,
                           const std::string& NDost, data::Bytes& ResCDS, std::int64_t& ResSize,
                           std::int64_t& ResIdx) {
    ResSize = ResIdx = 0;
    const auto rows = trade::CustomerInvoiceDelays(firm.Data(), Godina, Mesec, core::Trim(NDost));
    return DeliverRows(*rows, ResCDS, ResSize);
}

bool TopDebtBalances(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                     const std::int32_t& Godina, const std::int32_t& Mesec, const std::int32_t& Vid,
                     const std::int32_t& RowCount, data::Bytes& ResCDS, std::int64_t& ResSize,
                     std::int64_t& ResIdx) {
    ResSize = ResIdx = 0;
    if (RowCount < 1 || RowCount > 100000)
        throw core::Error("Невалиден брой редове!");
    const auto rows = trade::TopDebtBalances(firm.Data(), Godina, Mesec, Vid, RowCount);
    return DeliverRows(*rows, ResCDS, ResSize);
}

} // namespace

void RegisterSettlementOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::SpravkaAvans>(&SpravkaAvans,
                                        server::RightsOfFeatures({"ReportAdvancesReceived"}));
    registry.Register<op::PaymentHronology>(&PaymentHronology,
                                            server::RightsOfFeatures({"ReportPaymentHistory"}));
    registry.Register<op::CustomerInvoiceDelays>(
        &CustomerInvoiceDelays, server::RightsOfFeatures({"ReportCustomerPaymentDelays"}));
    registry.Register<op::TopDebtBalances>(
        &TopDebtBalances,
        server::RightsOfFeatures({"ReportDebtsAboveAmount", "ReportSuppliers3138"}));
}

} // namespace trade
