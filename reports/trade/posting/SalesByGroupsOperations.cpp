// The sales lines by groups (NemzaSprProdPoGrupi2) as a dataset stream, and the packaging
// declaration built from them.
#include <algorithm>
#include <string>

#include "ledger/posting/DocumentDates.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/trade/posting/PackagingDeclaration.h"
#include "reports/trade/posting/SalesByGroups.h"
#include "reports/trade/posting/TradeOperations.h"
#include "server/api/OperationRights.h"

namespace trade {

namespace sales_by_groups_operations {

core::DateTime SalesLinesDate(const std::string& text) {
    const auto date = ledger::ParseDocumentDate(core::Trim(text));
    if (!date)
        throw core::Error("Невалидна дата!");
    return *date;
}

// d1, d2 the period as short dates; kl and flmat a code or a comma list of codes; fordocs the
// counted document types; SMDivFL with SMFLT "GP" keeps the finished goods' lines only. False
// with no stream when no line is found.
bool NemzaSprProdPoGrupi2(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                          const std::string& d1, const std::string& d2, const std::string& kl,
                          const std::string& flmat, const std::string& gr1, const std::string& gr2,
                          const std::string& gr3, const std::string& fordocs,
                          const bool& FLNoKreditni, data::Bytes& RSStream, std::int64_t& RSSize,
                          std::int64_t& RsIdx, const bool& ObPart, const bool& RealGM,
                          const std::int32_t& Exp, const std::int32_t& /*SKL*/,
                          const std::int32_t& MUSL, const std::int32_t& ExtAn,
                          const bool& /*CustGrouping*/, const bool& SMDivFL,
                          const std::string& SMFLT, const std::int32_t& FLCounter) {
    RSSize = RsIdx = 0;
    SalesByGroupsQuery q;
    q.From = SalesLinesDate(d1);
    q.To = SalesLinesDate(d2);
    if (q.To < q.From)
        throw core::Error("Невалиден период!");
    q.Customers = SalesCodeList(kl);
    q.Articles = SalesCodeList(flmat);
    for (const std::string* g : {&gr1, &gr2, &gr3})
        if (core::Length(core::Trim(*g)) > 20)
            throw core::Error("Твърде дълъг код на група!");
    q.Group = gr1;
    q.Subgroup = gr2;
    q.GroupKind = gr3;
    q.DocumentTypes = SalesDocumentTypes(fordocs);
    q.NoCreditNotes = FLNoKreditni;
    q.MergedLots = ObPart;
    q.RealYearMonth = RealGM;
    q.Market = Exp;
    q.Subject = MUSL;
    q.AnalyticLevel = ExtAn;
    q.Counter = FLCounter;
    q.Accounts = ParseSalesLineAccounts(SMDivFL, SMFLT);
    const auto rows = SalesByGroups(firm.Data(), q);
    if (rows->RecordCount() == 0)
        return false;
    RSStream = data::SaveDataSetToBytes(*rows);
    RSSize = static_cast<std::int64_t>(RSStream.size());
    return true;
}

// The declaration of 2/810/991, written by a user with its right.
std::int32_t BuildPackagingDeclaration(const server::CallContext& /*ctx*/,
                                       server::FirmSession& firm, const std::string& d1,
                                       const std::string& d2, const std::string& fordocs,
                                       const bool& Overwrite, const std::int32_t& AmountDecimals) {
    if (!firm.IsAdmin() && !firm.HasRight(2, 810, 991))
        return -1;
    PackagingDeclarationQuery q;
    q.From = SalesLinesDate(d1);
    q.To = SalesLinesDate(d2);
    if (q.To < q.From)
        throw core::Error("Невалиден период!");
    q.DocumentTypes = SalesDocumentTypes(fordocs);
    q.Overwrite = Overwrite;
    q.AmountDecimals = std::clamp(AmountDecimals, 0, 6);
    auto writer = firm.TakeWriter();
    return BuildPackagingDeclaration(writer->Data(), q);
}

} // namespace sales_by_groups_operations

void RegisterSalesByGroupsOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::NemzaSprProdPoGrupi2>(
        &sales_by_groups_operations::NemzaSprProdPoGrupi2,
        server::RightsOfFeatures(
            {"ReportSales3139", "ReportSalesRankings", "ReportSalesByCustomerInvoice"}));
    registry.Register<op::BuildPackagingDeclaration>(
        &sales_by_groups_operations::BuildPackagingDeclaration);
}

} // namespace trade
