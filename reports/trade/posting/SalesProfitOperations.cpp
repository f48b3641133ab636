// The sales reports' operations: the profit by the cut levels of an account
// (Spravka_Pe4alba_Izdeliq) and the sales per day of a period (ProdajbaPoDni).
#include <string>

#include "ledger/posting/DocumentDates.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/trade/posting/SalesProfit.h"
#include "reports/trade/posting/TradeOperations.h"
#include "server/api/OperationRights.h"

namespace trade {

namespace {

core::DateTime SalesReportDate(const std::string& text) {
    const std::string t = core::Trim(text);
    const auto date = ledger::ParseDocumentDate(t.substr(0, t.find(' ')));
    if (!date)
        throw core::Error("Невалидна дата!");
    return *date;
}

// The query's parts are the server's: the four texts of the old call must come empty; the cut
// levels An1..An5 name the columns ("An3", "An1", "", "", "").
bool Spravka_Pe4alba_Izdeliq(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                             const std::string& BData, const std::string& EData,
                             const std::string& qselect, const std::string& qGroup,
                             const std::string& qwhere, const std::string& qGr,
                             const std::string& Smetka, const std::string& An1,
                             const std::string& An2, const std::string& An3, const std::string& An4,
                             const std::string& An5, const bool& Partidi, data::Bytes& RSStream,
                             std::int64_t& RsSize, std::int64_t& RsIdx) {
    RsSize = RsIdx = 0;
    for (const std::string* part : {&qselect, &qGroup, &qwhere, &qGr})
        if (!core::Trim(*part).empty())
            throw core::Error("Сървърът не приема части от заявка: посочете нивата на разреза.");
    SalesProfitQuery q;
    q.From = SalesReportDate(BData);
    q.To = SalesReportDate(EData);
    q.Account = core::Trim(Smetka);
    if (q.Account.empty() || core::Length(q.Account) > 20)
        throw core::Error("Невалидна сметка!");
    q.Levels = ParseCutLevels({An1, An2, An3, An4, An5});
    q.Lots = Partidi;
    const auto rows = SalesProfitByItems(firm.Data(), q);
    if (rows->RecordCount() == 0)
        return false;
    RSStream = data::SaveDataSetToBytes(*rows);
    RsSize = static_cast<std::int64_t>(RSStream.size());
    return true;
}

// Skl the warehouse, Gr1 and Gr2 the group and subgroup; empty: all. S1, S2: the totals without
// VAT and of VAT; Days: the days with sales.
bool ProdajbaPoDni(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                   const std::string& OtData, const std::string& DoData, const std::string& Skl,
                   const std::string& Gr1, const std::string& Gr2, double& S1, double& S2,
                   std::int32_t& Days, data::Bytes& RStream, std::int64_t& RSize,
                   std::int64_t& RIdx) {
    S1 = S2 = 0;
    Days = 0;
    RSize = RIdx = 0;
    DailySalesQuery q;
    q.From = SalesReportDate(OtData);
    q.To = SalesReportDate(DoData);
    for (const std::string* code : {&Skl, &Gr1, &Gr2})
        if (core::Length(core::Trim(*code)) > 30)
            throw core::Error("Твърде дълъг код в параметрите на справката!");
    q.Warehouse = Skl;
    q.Group = Gr1;
    q.Subgroup = Gr2;
    auto r = AverageDailySales(firm.Data(), q);
    if (r.Rows->RecordCount() == 0)
        return false;
    S1 = r.S1;
    S2 = r.S2;
    Days = r.Days;
    RStream = data::SaveDataSetToBytes(*r.Rows);
    RSize = static_cast<std::int64_t>(RStream.size());
    return true;
}

} // namespace

void RegisterSalesProfitOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::Spravka_Pe4alba_Izdeliq>(
        &Spravka_Pe4alba_Izdeliq, server::RightsOfFeatures({"ReportSalesProfitByItems"}));
    registry.Register<op::ProdajbaPoDni>(&ProdajbaPoDni,
                                         server::RightsOfFeatures({"ReportAverageDailySales"}));
}

} // namespace trade
