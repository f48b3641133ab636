// The protocol debt operations: the remainders under protocols at a month end (Create_Report1),
// the supplier protocol goods (Create_Report2) and the consigned goods sold and not paid
// (ShowConsiSales), each as a dataset stream.
#include <string>

#include "ledger/posting/DocumentDates.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/trade/posting/ProtocolDebts.h"
#include "reports/trade/posting/TradeOperations.h"
#include "server/api/OperationRights.h"

namespace trade {

namespace {

// Codes typed by users travel as text; longer ones than any catalogue holds are refused.
std::string Code(const std::string& text, const char* what) {
    std::string s = core::Trim(text);
    if (s.size() > 60)
        throw core::Error(std::string("Невалиден код: ") + what);
    return s;
}

bool Create_Report1(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                    const std::int32_t& g, const std::int32_t& m, const std::string& k,
                    const std::string& p, const bool& Fl_Zero, data::Bytes& RSStream,
                    std::int64_t& RSSize, const std::uint16_t& Consi, const std::int32_t& Dost,
                    const std::string& PrcLst) {
    RSSize = 0;
    ProtocolDebtQuery q;
    q.Year = g;
    q.Month = m;
    q.Customer = Code(k, "контрагент");
    q.Protocol = Code(p, "протокол");
    // Fl_Zero keeps the rows without a remainder.
    q.IncludeZero = Fl_Zero;
    q.Consi = Consi;
    q.Dost = Dost;
    q.PriceList = Code(PrcLst, "ценова листа");
    const auto rows = ProtocolRemainders(firm.Data(), q);
    if (rows->RecordCount() == 0)
        return false;
    RSStream = data::SaveDataSetToBytes(*rows);
    RSSize = static_cast<std::int64_t>(RSStream.size());
    return true;
}

bool Create_Report2(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                    const std::int32_t& g, const std::int32_t& m, const std::string& k,
                    const std::string& p, const bool& /*Fl*/, const bool& Fl_Zero,
                    data::Bytes& RSStream, std::int64_t& RSSize, std::int64_t& RsIdx,
                    const bool& /*VKFL*/, const bool& /*SumFL*/) {
    RSSize = RsIdx = 0;
    const auto rows = SupplierProtocolGoods(firm.Data(), g, m, Code(k, "доставчик"),
                                            Code(p, "протокол"), Fl_Zero);
    if (rows->RecordCount() == 0)
        return false;
    RSStream = data::SaveDataSetToBytes(*rows);
    RSSize = static_cast<std::int64_t>(RSStream.size());
    return true;
}

bool ShowConsiSales(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                    const std::string& KumData, const std::string& CustID, const std::string& Klon,
                    const std::string& MatID, data::Bytes& RStream, std::int64_t& RSize) {
    RSize = 0;
    const auto date = ledger::ParseDocumentDate(core::Trim(KumData));
    if (!date)
        throw core::Error("Невалидна дата!");
    const auto rows = ConsignmentSoldUnpaid(firm.Data(), *date, Code(CustID, "клиент"),
                                            Code(Klon, "клон"), Code(MatID, "артикул"));
    if (rows->RecordCount() == 0)
        return false;
    RStream = data::SaveDataSetToBytes(*rows);
    RSize = static_cast<std::int64_t>(RStream.size());
    return true;
}

} // namespace

void RegisterProtocolDebtOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::Create_Report1>(&Create_Report1,
                                          server::RightsOfFeatures({"ReportConsignmentProtocols"}));
    registry.Register<op::Create_Report2>(
        &Create_Report2, server::RightsOfFeatures({"ReportSupplierProtocolDebts"}));
    registry.Register<op::ShowConsiSales>(
        &ShowConsiSales, server::RightsOfFeatures({"ReportConsignmentSoldUnpaid"}));
}

} // namespace trade
