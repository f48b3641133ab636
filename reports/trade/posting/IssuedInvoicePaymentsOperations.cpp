// The issued invoices with their payment status (IzdadeniFaktLK) as a dataset stream.
#include <string>

#include "ledger/posting/DocumentDates.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/trade/posting/IssuedInvoicePayments.h"
#include "reports/trade/posting/TradeOperations.h"
#include "server/api/OperationRights.h"

namespace trade {

namespace issued_invoice_payments_operations {

core::DateTime IssuedInvoicesDate(const std::string& text) {
    const auto date = ledger::ParseDocumentDate(core::Trim(text));
    if (!date)
        throw core::Error("Невалидна дата!");
    return *date;
}

// BegData and EndData the invoices' period, doData the date of the payments, as short dates;
// false when the period has no invoices.
bool IzdadeniFaktLK(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                    const std::string& BegData, const std::string& EndData,
                    const std::string& doData, data::Bytes& RSStream, std::int64_t& RSSize,
                    std::int64_t& RsIdx) {
    RSSize = RsIdx = 0;
    IssuedInvoicePaymentsQuery q;
    q.From = IssuedInvoicesDate(BegData);
    q.To = IssuedInvoicesDate(EndData);
    q.At = IssuedInvoicesDate(doData);
    const auto rows = IssuedInvoicePayments(firm.Data(), q);
    if (rows->RecordCount() == 0)
        return false;
    RSStream = data::SaveDataSetToBytes(*rows);
    RSSize = static_cast<std::int64_t>(RSStream.size());
    return true;
}

} // namespace issued_invoice_payments_operations

void RegisterIssuedInvoicePaymentsOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::IzdadeniFaktLK>(&issued_invoice_payments_operations::IzdadeniFaktLK,
                                          server::RightsOfFeatures({"ReportInvoicesToDate"}));
}

} // namespace trade
