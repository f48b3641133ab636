// The stand-alone trade reports' operations: the late payments of customers and suppliers at a
// date (ZUQZadPoDati) and the accounting documents entered in a period (OpisNaDocumenti), each
// as one dataset stream.
#include "analysis/trade/posting/TradeReportOperations.h"

#include <cstdint>
#include <string>

#include "analysis/trade/posting/CustomerLatePayments.h"
#include "analysis/trade/posting/EnteredDocumentList.h"
#include "analysis/trade/posting/SalesAnalysisTable.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/trade/posting/SupplierLatePayments.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/UserRestrictions.h"

namespace analysis {

namespace {

core::DateTime ReportDate(const std::string& text) {
    const auto date = ledger::ParseDocumentDate(core::Trim(text));
    if (!date)
        throw core::Error("Невалидна дата!");
    return *date;
}

bool Deliver(const data::MemTable& rows, data::Bytes& stream, std::int64_t& size) {
    if (rows.RecordCount() == 0)
        return false;
    stream = data::SaveDataSetToBytes(rows);
    size = static_cast<std::int64_t>(stream.size());
    return true;
}

// Overdue invoices by due dates up to DoD: VID 3270 (per invoice) and 3271 (by age) of the
// customers, of the session user's groups only; 3355 and 3356 of the suppliers. STLV 1 in leva,
// 2 in currency. Podr, the detail, is the layout's. False with no rows.
bool ZUQZadPoDati(const server::CallContext& ctx, server::FirmSession& firm, const std::string& DoD,
                  const std::string& KL, const std::string& CuGrp, data::Bytes& ResStream,
                  std::int64_t& ResSize, std::int64_t& ResIdx, const std::int32_t& VID,
                  const bool& BezNuli, const std::int32_t& STLV, const bool& /*Podr*/) {
    ResStream.clear();
    ResSize = ResIdx = 0;
    if (ctx.UserId <= 0 || !firm.LoggedIn())
        throw core::Error("Няма влязъл потребител");
    if (STLV != 1 && STLV != 2)
        throw core::Error("Невалиден вид на справката!");
    data::Session& db = firm.Data();
    if (VID == 3270 || VID == 3271) {
        CustomerLatePaymentsQuery q;
        q.AtDate = ReportDate(DoD);
        q.Customer = core::Trim(KL);
        q.Group = core::Trim(CuGrp);
        q.Kind = VID - 3269;
        q.WithoutPaid = BezNuli;
        q.ValueKind = STLV;
        const auto rows = CustomerLatePayments(db, q, [&](const std::string& customer) {
            return server::ContragentPermitted(ctx, db, customer);
        });
        return Deliver(*rows, ResStream, ResSize);
    }
    if (VID != 3355 && VID != 3356)
        throw core::Error("Невалиден вид на справката!");
    trade::LatePaymentsQuery q;
    q.AtDate = ReportDate(DoD);
    q.Supplier = core::Trim(KL);
    q.Kind = VID - 3354;
    q.WithoutPaid = BezNuli;
    q.ValueKind = STLV;
    return Deliver(*trade::SupplierLatePayments(db, q), ResStream, ResSize);
}

// A kind or user number of the list: empty is all.
int ListCode(const std::string& text, const char* refusal) {
    const std::string t = core::Trim(text);
    if (t.empty())
        return 0;
    const auto n = t.size() <= 9 ? core::TryStrToInt(t) : std::nullopt;
    if (!n || *n < 0)
        throw core::Error(refusal);
    return *n;
}

// The documents entered (FDate "DataW") or accounted ("DataSch") from OtData to DoData, of the
// kind DocKnd and the user Usr when given. False when there are none.
bool OpisNaDocumenti(const server::CallContext& ctx, server::FirmSession& firm,
                     const std::string& FDate, const std::string& OtData, const std::string& DoData,
                     const std::string& DocKnd, const std::string& Usr, data::Bytes& RStream,
                     std::int64_t& RSize, std::int64_t& RIdx) {
    RStream.clear();
    RSize = RIdx = 0;
    if (ctx.UserId <= 0 || !firm.LoggedIn())
        throw core::Error("Няма влязъл потребител");
    EnteredDocumentsQuery q;
    const std::string field = core::UpperCase(core::Trim(FDate));
    if (field != "DATAW" && field != "DATASCH")
        throw core::Error("Невалидна дата за подбор!");
    q.ByEntryDate = field == "DATAW";
    q.From = ReportDate(OtData);
    q.To = ReportDate(DoData);
    if (q.From.value > q.To.value)
        throw core::Error("Началната дата е след крайната");
    if (PeriodTooLong(q.From, q.To))
        throw core::Error("Периодът е твърде дълъг");
    q.Kind = ListCode(DocKnd, "Невалиден вид документ!");
    q.User = ListCode(Usr, "Невалиден номер на потребител!");
    return Deliver(*EnteredDocuments(firm.Data(), q), RStream, RSize);
}

} // namespace

void RegisterTradeReportOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::ZUQZadPoDati>(&ZUQZadPoDati,
                                        server::RightsOfFeatures({"ReportLatePayments"}));
    registry.Register<op::OpisNaDocumenti>(
        &OpisNaDocumenti, server::RightsOfFeatures({"ReportAccountingDocumentList"}));
}

} // namespace analysis
