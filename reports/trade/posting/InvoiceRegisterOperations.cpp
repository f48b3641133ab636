// The invoice register's operation (Vavedeni_fakturi): the register's rows of a period as a
// dataset stream; the field names the caller sends are checked against the fixed ones.
#include <string>

#include "ledger/posting/DocumentDates.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "reports/trade/posting/InvoiceRegister.h"
#include "reports/trade/posting/TradeOperations.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"

namespace trade {

namespace {

core::DateTime DateArgument(const std::string& text) {
    const auto date = ledger::ParseDocumentDate(core::Trim(text));
    if (!date)
        throw core::Error("Невалидна дата!");
    return *date;
}

// PayFilt 1 without the paid invoices, 2 all; Srt 1 by date, 2 by counterparty, 3 by group;
// FlKrIzv 1 all, 2 without credit notes.
bool Vavedeni_fakturi(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                      const std::string& OtData, const std::string& DoData,
                      const std::string& CuFld, const std::string& DataFld,
                      const std::string& Kontragent, const bool& Sales, const std::int32_t& PayFilt,
                      const std::int32_t& Srt, const std::int32_t& FlKrIzv, data::Bytes& RStream,
                      std::int64_t& RSize) {
    RStream.clear();
    RSize = 0;
    const auto dateKind = InvoiceDateKindOf(DataFld);
    if (!dateKind || !IsInvoiceCounterpartyField(CuFld, Sales) || PayFilt < 1 || PayFilt > 2 ||
        Srt < 1 || Srt > 3 || FlKrIzv < 1 || FlKrIzv > 2)
        throw core::Error("Невалиден вид на справката!");
    InvoiceRegisterQuery q;
    q.From = DateArgument(OtData);
    q.To = DateArgument(DoData);
    q.Sales = Sales;
    q.DateKind = *dateKind;
    q.Order = static_cast<InvoiceOrder>(Srt);
    q.Counterparty = Kontragent;
    q.UnpaidOnly = PayFilt == 1;
    q.WithoutCreditNotes = FlKrIzv == 2;
    const auto rows = InvoiceRegister(firm.Data(), q);
    if (rows->RecordCount() == 0)
        return false;
    RStream = data::SaveDataSetToBytes(*rows);
    RSize = static_cast<std::int64_t>(RStream.size());
    return true;
}

} // namespace

void RegisterInvoiceRegisterOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::Vavedeni_fakturi>(&Vavedeni_fakturi,
                                            server::RightsOfFeatures({"ReportInvoiceRegister"}));
}

} // namespace trade
