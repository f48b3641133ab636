// The sales and purchases analysis table of a period, built for one call and returned as a
// stream: nothing is kept on the server after the call.
#include "analysis/trade/posting/AnalysisTradeOperations.h"

#include <cstdint>

#include "analysis/trade/posting/RealisationFill.h"
#include "analysis/trade/posting/SalesAnalysisFill.h"
#include "analysis/trade/posting/SalesAnalysisTable.h"
#include "platform/core/Error.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/FirmSession.h"
#include "server/api/TServerMethods1Ops.h"

namespace analysis {

namespace {

constexpr std::size_t kMaxDocKinds = 400;   // "725,9713,..." as the setting lists them
constexpr std::size_t kMaxFilterValue = 60; // a customer code, a group or a word

// The table of the period for the session's user, with the monthly columns in the same rows,
// as one dataset stream. Documents left out are written to the server's log with the reason.
bool Popylvane_Tabl_IntrktvProd(const server::CallContext& ctx, server::FirmSession& firm,
                                const std::string& BData, const std::string& EData,
                                const std::string& Doc, const std::string& /*Table_Name*/,
                                const std::string& /*ISession*/, const std::int32_t& vid,
                                const bool& Partidi, const std::int32_t& FilterIdx,
                                const std::string& FilterValue, const bool& FilterPlateno,
                                data::Bytes& ResStream, std::int64_t& ResSize,
                                std::int64_t& ResIdx) {
    ResStream.clear();
    ResSize = -4;
    ResIdx = -1;
    if (ctx.UserId <= 0 || !firm.LoggedIn())
        throw core::Error("Няма влязъл потребител");
    AnalysisFillRequest request;
    if (!ParseAnalysisDate(BData, request.From) || !ParseAnalysisDate(EData, request.To))
        throw core::Error("Невалиден период");
    if (request.From.value > request.To.value)
        throw core::Error("Началната дата е след крайната");
    if (PeriodTooLong(request.From, request.To))
        throw core::Error("Периодът е твърде дълъг");
    if ((vid != 1 && vid != 2) || FilterIdx < -2 || FilterIdx > 3 ||
        FilterValue.size() > kMaxFilterValue || Doc.size() > kMaxDocKinds)
        return false;
    request.DocTypes = ParseAnalysisDocTypes(Doc);
    request.Vid = vid;
    request.Partidi = Partidi;
    request.FilterIdx = FilterIdx;
    request.FilterValue = FilterValue;
    request.Payments = FilterPlateno;
    data::Session& db = firm.Data();
    ReadAnalysisLimits(db, ctx.UserId, request);
    AnalysisFill fill = FillSalesAnalysisTable(db, request);
    for (const std::string& m : fill.Messages)
        firm.Log("analysis", m);
    ResStream = data::SaveDataSetToBytes(*fill.Table, true);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    ResIdx = 0;
    return true;
}

// The realisation table of the period for the session's user as one dataset stream; `Vid` is
// always 0.
bool Popylvane_Tabl_InterktvRealiz(const server::CallContext& ctx, server::FirmSession& firm,
                                   const std::string& BData, const std::string& EData,
                                   const std::string& Doc, const std::string& /*Table_Name*/,
                                   const std::string& /*ISession*/, const std::int32_t& Vid,
                                   const bool& Partidi, data::Bytes& ResStream,
                                   std::int64_t& ResSize, std::int64_t& ResIdx) {
    ResStream.clear();
    ResSize = -4;
    ResIdx = -1;
    if (ctx.UserId <= 0 || !firm.LoggedIn())
        throw core::Error("Няма влязъл потребител");
    core::DateTime from, to;
    if (!ParseAnalysisDate(BData, from) || !ParseAnalysisDate(EData, to) || from.value > to.value)
        throw core::Error("Невалиден период!");
    if (PeriodTooLong(from, to))
        throw core::Error("Периодът е твърде дълъг");
    if (Vid != 0 || Doc.size() > kMaxDocKinds)
        return false;
    data::Session& db = firm.Data();
    const AnalysisFillRequest request = RealisationRequest(db, ctx.UserId, from, to, Doc, Partidi);
    AnalysisFill fill = FillRealisationTable(db, request);
    for (const std::string& m : fill.Messages)
        firm.Log("analysis", m);
    ResStream = data::SaveDataSetToBytes(*fill.Table, true);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    ResIdx = 0;
    return true;
}

} // namespace

void RegisterAnalysisTradeOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::Popylvane_Tabl_IntrktvProd>(&Popylvane_Tabl_IntrktvProd);
    registry.Register<op::Popylvane_Tabl_InterktvRealiz>(&Popylvane_Tabl_InterktvRealiz);
}

} // namespace analysis
