// The e-invoice export report's rows, by bound statements; the bank-paid test reads the
// invoice's posted head, as the export does.
#include "exchange/posting/EInvoiceReportRows.h"

#include <cmath>

#include "exchange/posting/EInvoiceExport.h"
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

namespace exchange {

namespace {

// Rows a call may return.
constexpr int kMaxReportRows = 200000;

// "2024-03-07" becomes "07.03.2024". Text that is not a date becomes empty, as for the export day
// of an invoice not yet exported.
std::string ShownDay(const std::string& iso) {
    const auto d = core::FromIso(iso);
    return d ? core::FormatDateTime("dd.mm.yyyy", *d) : std::string();
}

// Returns fixed text, so no user input enters the statement through it. The period means the day
// of export for Exported and the invoice's date for the other two kinds.
std::string Condition(EInvoiceReportKind kind) {
    switch (kind) {
    case EInvoiceReportKind::Exported:
        return "Cu.ExpToEFakt = 1 AND FP.Ext BETWEEN ?1 AND ?2";
    case EInvoiceReportKind::NotExported:
        return "FP.Ext IS NULL AND Cu.ExpToEFakt = 1 AND FP.OtData BETWEEN ?1 AND ?2";
    case EInvoiceReportKind::OutsideExport:
        return "(Cu.ExpToEFakt = 0 OR Cu.ExpToEFakt IS NULL) AND FP.OtData BETWEEN ?1 AND ?2";
    }
    // A value outside the enum selects no rows, and the statement stays valid.
    return "0 = 1";
}

bool EInvoiceExportReport(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                          const core::DateTime& FromDate, const core::DateTime& ToDate,
                          const std::string& Client, const std::string& Number,
                          const std::int32_t& Kind, data::Bytes& RStream, std::int64_t& RSize) {
    RStream.clear();
    RSize = 0;
    // Must come before the cast to EInvoiceReportKind below, which checks nothing itself.
    if (Kind < 1 || Kind > 3)
        throw core::Error("Невалиден вид на справката: изберете 1, 2 или 3!");
    // NaN and infinity are refused before DateOf works on the values.
    if (!std::isfinite(FromDate.value) || !std::isfinite(ToDate.value))
        throw core::Error("Невалиден период на справката!");
    EInvoiceReportRequest r;
    // The time of day is dropped, so the last day counts whole whatever hour was sent.
    r.From = core::DateOf(FromDate);
    r.To = core::DateOf(ToDate);
    r.Client = core::Trim(Client);
    r.Number = core::Trim(Number);
    r.Kind = static_cast<EInvoiceReportKind>(Kind);
    // Kept in a named variable so that it lasts over the report's statement and the head lookups
    // made for its rows.
    const auto policy = firm.GuardReads();
    const auto rows = EInvoiceReportRows(firm.Data(), r);
    // No rows gives false, with the stream still empty from the start of the call.
    if (!rows || rows->IsEmpty())
        return false;
    RStream = data::SaveDataSetToBytes(*rows, true);
    RSize = static_cast<std::int64_t>(RStream.size());
    return true;
}

} // namespace

std::unique_ptr<data::MemTable> EInvoiceReportRows(data::Session& db,
                                                   const EInvoiceReportRequest& r) {
    auto out = std::make_unique<data::MemTable>();
    out->AddFieldDef("RNum", data::FieldType::Integer);
    out->AddFieldDef("NFakt", data::FieldType::String, 20);
    out->AddFieldDef("OtData", data::FieldType::String, 20);
    out->AddFieldDef("CustID", data::FieldType::String, 20);
    out->AddFieldDef("CustName", data::FieldType::String, 120);
    out->AddFieldDef("Suma", data::FieldType::Float);
    out->AddFieldDef("ExpDate", data::FieldType::String, 20);
    out->CreateDataSet();
    // The LEFT JOIN keeps invoices whose client is missing from Klienty; their ExpToEFakt is null,
    // so they fall under OutsideExport, with an empty name. An empty client or number switches its
    // filter off.
    auto st = db.Db().Prepare(
        "SELECT FP.NDoc, FP.OtData, FP.NCust, COALESCE(Cu.Text_Text, ''), FP.ObSuma, FP.Ext, "
        "FP.Godina, FP.Mesec, FP.Ned, FP.Sar1, FP.Sar2 FROM DBSys.F_PROD FP LEFT JOIN "
        "DBKart.Klienty Cu ON Cu.Id = FP.NCust WHERE (?3 = '' OR FP.NCust = ?3) AND (?4 = '' OR "
        "FP.NDoc = ?4) AND " +
        Condition(r.Kind) + " ORDER BY FP.OtData, FP.NDoc");
    // The order follows ?1 to ?4: the period's two ends, the client, the number. Condition relies
    // on the first two.
    st.Bind({data::Value(core::ToIsoDate(r.From)), data::Value(core::ToIsoDate(r.To)),
             data::Value(r.Client), data::Value(r.Number)});
    int n = 0;
    while (st.Step()) {
        // Exported invoices skip the test, since the export marks just those that passed it. For
        // the other kinds each row costs a separate read of the posted head.
        if (r.Kind != EInvoiceReportKind::Exported &&
            !EInvoicePaidByBank(
                db, static_cast<int>(st.ColumnInt(6)), static_cast<int>(st.ColumnInt(7)),
                static_cast<int>(st.ColumnInt(8)), st.ColumnInt(9), st.ColumnInt(10)))
            continue;
        // Counted after the bank test, so RNum has no gaps and passed-over rows do not use up the
        // limit. Row 200,001 raises an error rather than cutting the report short unnoticed.
        if (++n > kMaxReportRows)
            throw core::Error("Справката има повече от " + std::to_string(kMaxReportRows) +
                              " реда: стеснете периода или изберете клиент!");
        // The client's name is cut to the 120 characters that the CustName field is defined with.
        out->AppendRecord({n, st.ColumnText(0), ShownDay(st.ColumnText(1)), st.ColumnText(2),
                           core::Copy(st.ColumnText(3), 1, 120), st.ColumnDouble(4),
                           ShownDay(st.ColumnText(5))});
    }
    return out;
}

void RegisterEInvoiceReport(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    // The rights are given with the registration; the handler itself tests none.
    registry.Register<op::EInvoiceExportReport>(
        &EInvoiceExportReport, server::RightsOfFeatures({"RunEInvoiceExportReport"}));
}

} // namespace exchange
