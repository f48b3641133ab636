// The sales and purchases analysis table of a period, built for one call and returned as a
// stream: nothing is kept on the server after the call.
#include "analysis/trade/posting/AnalysisTradeOperations.h"

#include <cstdint>
#include <optional>

#include "analysis/trade/posting/DebtsAnalysisFill.h"
#include "analysis/trade/posting/MonthlyTransfer5520.h"
#include "analysis/trade/posting/OrderBatches.h"
#include "analysis/trade/posting/OrderProductionQuantities.h"
#include "analysis/trade/posting/OrdersAnalysisFill.h"
#include "analysis/trade/posting/PriceAnalysisOperations.h"
#include "analysis/trade/posting/RealisationFill.h"
#include "analysis/trade/posting/SalesAnalysisFill.h"
#include "analysis/trade/posting/SalesAnalysisTable.h"
#include "analysis/trade/posting/StockAnalysisFill.h"
#include "analysis/trade/posting/TradeReportOperations.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/TableWriteRights.h"

namespace analysis {

namespace {

constexpr std::size_t kMaxDocKinds = 400;   // "725,9713,..." as the setting lists them
constexpr std::size_t kMaxFilterValue = 60; // a customer code, a group or a word

// The documents left out go back to the user, one message a line; they and the notes go to the
// server's log as well.
std::string TellLeftOut(server::FirmSession& firm, const AnalysisFill& fill) {
    std::string out;
    for (const std::string& m : fill.Messages) {
        firm.Log("analysis", m);
        out += (out.empty() ? "" : "\r\n") + m;
    }
    for (const std::string& m : fill.Notes)
        firm.Log("analysis", m);
    return out;
}

// The table of the period for the session's user, with the monthly columns in the same rows,
// as one dataset stream; Msg names the documents left out.
bool Popylvane_Tabl_IntrktvProd(const server::CallContext& ctx, server::FirmSession& firm,
                                const std::string& BData, const std::string& EData,
                                const std::string& Doc, const std::string& /*Table_Name*/,
                                const std::string& /*ISession*/, const std::int32_t& vid,
                                const bool& Partidi, const std::int32_t& FilterIdx,
                                const std::string& FilterValue, const bool& FilterPlateno,
                                data::Bytes& ResStream, std::int64_t& ResSize, std::int64_t& ResIdx,
                                std::string& Msg) {
    ResStream.clear();
    ResSize = -4;
    ResIdx = -1;
    Msg.clear();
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
    Msg = TellLeftOut(firm, fill);
    ResStream = data::SaveDataSetToBytes(*fill.Table, true);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    ResIdx = 0;
    return true;
}

void RequireOrdersUser(const server::CallContext& ctx, server::FirmSession& firm) {
    if (ctx.UserId <= 0 || !firm.LoggedIn())
        throw core::Error("Няма влязъл потребител");
}

core::DateTime OrdersDate(const std::string& text) {
    core::DateTime d;
    if (!ParseAnalysisDate(text, d))
        throw core::Error("Невалиден период");
    return d;
}

// The order lines of the period as one dataset stream; warehouses of the filter that are no
// warehouses are written to the server's log.
bool Popylvane_Tabl_IntrktvZaqvka(const server::CallContext& ctx, server::FirmSession& firm,
                                  const std::string& BData, const std::string& EData,
                                  const std::string& /*TbName*/, const std::int32_t& /*SPOT*/,
                                  const std::int32_t& Vid, const std::string& FilSkld,
                                  const bool& FLColor, data::Bytes& ResStream,
                                  std::int64_t& ResSize, std::int64_t& ResIdx) {
    ResStream.clear();
    ResSize = -4;
    ResIdx = -1;
    RequireOrdersUser(ctx, firm);
    OrdersFillRequest r;
    r.From = OrdersDate(BData);
    r.To = OrdersDate(EData);
    if (r.From.value > r.To.value)
        throw core::Error("Началната дата е след крайната");
    if (PeriodTooLong(r.From, r.To))
        throw core::Error("Периодът е твърде дълъг");
    if (Vid != 1 && Vid != 2)
        return false;
    r.Vid = Vid;
    r.Warehouses = ParseWarehouseList(FilSkld);
    r.Colours = FLColor;
    OrdersFill fill = FillOrdersAnalysisTable(firm.Data(), r);
    for (const std::string& m : fill.Messages)
        firm.Log("analysis", m);
    ResStream = data::SaveDataSetToBytes(*fill.Table, true);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    ResIdx = 0;
    return true;
}

// Decimal places of the firm's amounts (key 1) or quantities (key 2), `def` when unset.
int FirmDecimals(data::Session& db, int key, int def) {
    const data::Value v = db.Db().QueryValue(
        "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 AND Nomer = 700 AND "
        "VidNastr = ?",
        {data::Value(key)});
    const auto n = v.IsNull() ? std::nullopt : core::TryStrToInt(core::Trim(v.AsString()));
    return n && *n >= 0 && *n <= 6 ? *n : def;
}

// The receivables and payables table of a period as one dataset stream; rows of both kinds, the
// window keeps those of its own.
bool Popylvane_Tabl_IntrktvZadyl(const server::CallContext& ctx, server::FirmSession& firm,
                                 const std::string& /*Table_Name*/, const std::string& BData,
                                 const std::string& EData, const std::int32_t& Vid,
                                 data::Bytes& ResStream, std::int64_t& ResSize,
                                 std::int64_t& ResIdx) {
    ResStream.clear();
    ResSize = -4;
    ResIdx = -1;
    if (ctx.UserId <= 0 || !firm.LoggedIn())
        throw core::Error("Няма влязъл потребител");
    DebtsAnalysisRequest request;
    if (!ParseAnalysisDate(BData, request.From) || !ParseAnalysisDate(EData, request.To) ||
        request.From.value > request.To.value)
        throw core::Error("Невалиден период!");
    if (PeriodTooLong(request.From, request.To))
        throw core::Error("Периодът е твърде дълъг");
    if (Vid != 1 && Vid != 2)
        return false;
    data::Session& db = firm.Data();
    const core::DisplayMasks masks =
        core::BuildDisplayMasks(FirmDecimals(db, 1, 2), FirmDecimals(db, 2, 3), 4, 5, 2);
    request.AmountMask = masks.AmountMask;
    request.QuantityMask = masks.QuantityMask;
    auto table = FillDebtsAnalysisTable(db, request);
    ResStream = data::SaveDataSetToBytes(*table, true);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    ResIdx = 0;
    return true;
}

// The stock at EData of the warehouses in Sklad (a comma list, empty for every one).
void IntrktvZaqvka_Nali4nost(const server::CallContext& ctx, server::FirmSession& firm,
                             const std::string& Sklad, const std::string& EData,
                             const std::string& /*ISesion*/, const bool& Partidi,
                             data::Bytes& ResStream, std::int64_t& ResSize, std::int64_t& ResIdx) {
    ResStream.clear();
    ResSize = -4;
    ResIdx = -1;
    RequireOrdersUser(ctx, firm);
    auto table =
        OrdersStockTable(firm.Data(), ParseWarehouseList(Sklad), OrdersDate(EData), Partidi);
    ResStream = data::SaveDataSetToBytes(*table, true);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    ResIdx = 0;
}

// Closing by hand, for the holders of the right of the window's feature.
bool CloseOrderByHand(const server::CallContext& ctx, server::FirmSession& firm,
                      const std::int32_t& Vid, const std::int32_t& Scope,
                      const std::string& OrderNo, const std::string& ArticleId) {
    RequireOrdersUser(ctx, firm);
    if (Vid != 1 && Vid != 2)
        throw core::Error("Невалиден вид заявки");
    if (!firm.IsAdmin() && !firm.HasRight(3, 310, Vid == 1 ? 3104 : 3107))
        throw core::Error("Нямате право да приключвате заявки!");
    // On the firm's writer in its turn: a busy store waits in its queue.
    const auto writer = firm.TakeWriter();
    return CloseOrderLines(writer->Data(), {Vid, Scope, OrderNo, ArticleId}) > 0;
}

// The production quantities of one customer order, for the holders of the window's right.
bool OrderProductionQuantities(const server::CallContext& ctx, server::FirmSession& firm,
                               const std::int32_t& God, const std::int32_t& Mes,
                               const std::string& Cust, const std::string& NDoc,
                               data::Bytes& ResStream, std::int64_t& ResSize,
                               std::int64_t& ResIdx) {
    ResStream.clear();
    ResSize = -4;
    ResIdx = -1;
    RequireOrdersUser(ctx, firm);
    if (!firm.IsAdmin() && !firm.HasRight(3, 310, 3104))
        throw core::Error("Нямате право да преглеждате заявките!");
    auto table = analysis::OrderProductionQuantities(firm.Data(), {God, Mes, Cust, NDoc});
    ResStream = data::SaveDataSetToBytes(*table, true);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    ResIdx = 0;
    return table->RecordCount() > 0;
}

constexpr std::size_t kMaxStockFilter = 255; // a material code or a list of warehouses

// The stock table of the period for the session's user (only the user's warehouses and those
// of Sklad, a comma-separated list) as one dataset stream; ZaivKol tells whether any row holds
// an ordered quantity.
bool Popylva_Tabl_InterNal(const server::CallContext& ctx, server::FirmSession& firm,
                           const std::string& /*ISession*/, const std::string& DataB,
                           const std::string& DataE, bool& ZaivKol, const std::string& MSP,
                           const std::string& Sklad, data::Bytes& ResStream, std::int64_t& ResSize,
                           std::int64_t& ResIdx) {
    ResStream.clear();
    ResSize = -4;
    ResIdx = -1;
    ZaivKol = false;
    if (ctx.UserId <= 0 || !firm.LoggedIn())
        throw core::Error("Няма влязъл потребител");
    StockFillRequest request;
    if (!ParseAnalysisDate(DataB, request.From) || !ParseAnalysisDate(DataE, request.To) ||
        request.From.value > request.To.value)
        throw core::Error("Невалиден период!");
    if (PeriodTooLong(request.From, request.To))
        throw core::Error("Периодът е твърде дълъг");
    if (MSP.size() > kMaxStockFilter || Sklad.size() > kMaxStockFilter)
        return false;
    request.Material = core::Trim(MSP);
    data::Session& db = firm.Data();
    AnalysisFillRequest limits;
    ReadAnalysisLimits(db, ctx.UserId, limits);
    request.Warehouses = limits.Warehouses;
    if (!core::Trim(Sklad).empty()) {
        AnalysisLimit asked;
        asked.On = true;
        for (const std::string& code : core::Split(Sklad, ','))
            if (!core::Trim(code).empty() &&
                (!request.Warehouses.On || request.Warehouses.Allows(core::Trim(code))))
                asked.Codes.insert(core::Trim(code));
        request.Warehouses = asked;
    }
    StockFill fill = FillStockAnalysisTable(db, request);
    ZaivKol = fill.ZaivKol;
    ResStream = data::SaveDataSetToBytes(*fill.Table, true);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    ResIdx = 0;
    return true;
}

// The unit prices of a price list at a date: CLista is the list's code, "#" and the date.
bool Popylva_EdCena_InterNal(const server::CallContext& ctx, server::FirmSession& firm,
                             const std::string& /*ISession*/, const std::string& CLista,
                             data::Bytes& ResStream, std::int64_t& ResSize, std::int64_t& ResIdx) {
    ResStream.clear();
    ResSize = -4;
    ResIdx = -1;
    if (ctx.UserId <= 0 || !firm.LoggedIn())
        throw core::Error("Няма влязъл потребител");
    if (CLista.size() > 40)
        return false;
    const auto hash = CLista.find('#');
    core::DateTime date;
    if (hash == std::string::npos || !ParseAnalysisDate(CLista.substr(hash + 1), date))
        throw core::Error("Невалидна дата на ценовата листа");
    auto prices = StockPriceList(firm.Data(), CLista.substr(0, hash), date);
    ResStream = data::SaveDataSetToBytes(*prices, true);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    ResIdx = 0;
    return true;
}

// The realisation table of the period for the session's user as one dataset stream; `Vid` is
// always 0. Msg names the documents left out.
bool Popylvane_Tabl_InterktvRealiz(const server::CallContext& ctx, server::FirmSession& firm,
                                   const std::string& BData, const std::string& EData,
                                   const std::string& Doc, const std::string& /*Table_Name*/,
                                   const std::string& /*ISession*/, const std::int32_t& Vid,
                                   const bool& Partidi, data::Bytes& ResStream,
                                   std::int64_t& ResSize, std::int64_t& ResIdx, std::string& Msg) {
    ResStream.clear();
    ResSize = -4;
    ResIdx = -1;
    Msg.clear();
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
    Msg = TellLeftOut(firm, fill);
    ResStream = data::SaveDataSetToBytes(*fill.Table, true);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    ResIdx = 0;
    return true;
}

} // namespace

void RegisterAnalysisTradeOperations(server::TServerMethods1Registry& registry,
                                     server::TableWriteRights& writes) {
    namespace op = server::TServerMethods1Ops;
    // Настройка на системата: the delay days of the debts analysis
    writes.Allow({{"DBKart", "FiltyrDniZakysnenie", 4, 802, 881}});
    registry.Register<op::Popylvane_Tabl_IntrktvProd>(
        &Popylvane_Tabl_IntrktvProd, server::RightsOfFeatures({"TInteraktivProd_frm"}));
    registry.Register<op::Popylvane_Tabl_InterktvRealiz>(
        &Popylvane_Tabl_InterktvRealiz, server::RightsOfFeatures({"TInteraktivRealiz_frm"}));
    registry.Register<op::Popylvane_Tabl_IntrktvZaqvka>(
        &Popylvane_Tabl_IntrktvZaqvka, server::RightsOfFeatures({"TInteraktivZaiavka_frm"}));
    registry.Register<op::IntrktvZaqvka_Nali4nost>(
        &IntrktvZaqvka_Nali4nost, server::RightsOfFeatures({"TInteraktivZaiavka_frm"}));
    registry.Register<op::CloseOrderByHand>(&CloseOrderByHand);
    registry.Register<op::OrderProductionQuantities>(
        &OrderProductionQuantities, server::RightsOfFeatureRows("TInteraktivZaiavka_frm", {3104}));
    registry.Register<op::Popylvane_Tabl_IntrktvZadyl>(
        &Popylvane_Tabl_IntrktvZadyl, server::RightsOfFeatures({"TInteraktivZadal_frm"}));
    registry.Register<op::Popylva_Tabl_InterNal>(&Popylva_Tabl_InterNal,
                                                 server::RightsOfFeatures({"TInteraktivNal_frm"}));
    registry.Register<op::Popylva_EdCena_InterNal>(
        &Popylva_EdCena_InterNal, server::RightsOfFeatures({"TInteraktivNal_frm"}));
    RegisterTradeReportOperations(registry);
    RegisterMonthlyTransferOperations(registry);
    RegisterOrderBatchOperations(registry);
    RegisterPriceAnalysisOperations(registry);
}

} // namespace analysis
