// The packaging customer's operations: each value bound, each write under its feature's right.
#include "custom/posting/PackagingOperations.h"

#include <cmath>

#include "custom/posting/TechOperations.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/WriterTransaction.h"

namespace custom {

namespace {

// A column that is missing and one that is null both read as empty text, so an import without,
// say, textoper still loads, and a cylinder without a catalogue name gets an empty one.
std::string FieldText(data::DataSet& t, const char* name) {
    const data::Field* f = t.FindField(name);
    return f && !f->IsNull() ? f->AsString() : std::string();
}

// Rows: model, nred, oper, textoper as the wage module gave them.
bool ReplaceTechOperations(const server::CallContext&, server::FirmSession& firm,
                           const data::Bytes& Rows, const std::int64_t&, std::int32_t& Written,
                           std::string& Refused) {
    // Both results are reset before the right is tested, so a call that throws leaves 0 and an
    // empty text behind.
    Written = 0;
    Refused.clear();
    // The right is tested here because the registration below passes none for this operation. The
    // refusal is logged before the exception ends the call.
    if (!firm.IsAdmin() && !firm.HasRight(1, 805, 845)) {
        firm.LogEvent("TechOperationsRefused", "");
        throw core::Error("Нямате право на \"845. Импорт на технологични операции\": "
                          "рецептите не са променени!");
    }
    data::MemTable rows;
    // The rows are decoded before the writer transaction opens, so an exception from a bad stream
    // ends the call without one having been started.
    data::LoadDataSetFromBytes(Rows, rows);
    std::vector<TechOperation> operations;
    for (rows.First(); !rows.Eof(); rows.Next())
        operations.push_back({FieldText(rows, "model"), FieldText(rows, "nred"),
                              FieldText(rows, "oper"), FieldText(rows, "textoper")});
    server::WriterTransaction tx(firm);
    const TechOperationsWritten out = WriteTechOperations(tx.Db(), operations);
    tx.Commit();
    // Copied out after the commit: if Commit throws, Written is still 0 and no row is reported as
    // stored.
    Written = out.Written;
    // Refusals do not undo the import, which is already committed. Each text ends with a newline,
    // and the result is true even when there are refusals.
    for (const std::string& r : out.Refused)
        Refused += r + "\n";
    return true;
}

// Rejects NaN and infinite dates but not a reversed period: a start after the end passes, and
// BETWEEN then matches no row.
void CheckPeriod(core::DateTime from, core::DateTime to) {
    if (!std::isfinite(from.value) || !std::isfinite(to.value))
        throw core::Error("Невалиден период на справката!");
}

// The size is taken from the stream just written, so the two agree. The reports clear both at
// their start and skip this call for an empty result, which therefore returns false with no bytes
// and size 0.
void SaveResult(data::DataSet& rows, data::Bytes& RStream, std::int64_t& RSize) {
    RStream = data::SaveDataSetToBytes(rows, true);
    RSize = static_cast<std::int64_t>(RStream.size());
}

// Kind 1 the orders of kinds 1 and 3 (the third character of the order number), 2 of kinds 2
// and 4; InvoiceMode 1 every packing list, 2 the invoiced (InvoiceNo: of that invoice only, the
// period not asked), 3 those not invoiced.
bool PackingListsReport(const server::CallContext&, server::FirmSession& firm,
                        const core::DateTime& FromDate, const core::DateTime& ToDate,
                        const std::int32_t& Kind, const std::int32_t& InvoiceMode,
                        const std::string& OrderNo, const std::string& InvoiceNo,
                        data::Bytes& RStream, std::int64_t& RSize) {
    RStream.clear();
    RSize = 0;
    // The period is tested in every mode, so a caller asking for a single invoice must pass finite
    // dates too, although that query does not use them.
    CheckPeriod(FromDate, ToDate);
    if (Kind < 1 || Kind > 2 || InvoiceMode < 1 || InvoiceMode > 3)
        throw core::Error("Невалиден вид на справката за пакетажа!");
    const std::string order = core::Trim(OrderNo), invoice = core::Trim(InvoiceNo);
    // Mode 2 with a blank invoice number falls back to the period and lists its invoiced packing
    // lists. Trimming comes first so that a number of spaces counts as blank.
    const bool byInvoice = InvoiceMode == 2 && !invoice.empty();
    // The text is joined from fixed fragments, and the caller's texts enter as parameters. Kind 1
    // with mode 3, for example, skips the F_PROD join, filters by period, asks for InvoiceNum IS
    // NULL and takes order numbers like 'AB3…', whose third character is 1 or 3. NULL AS OtData
    // keeps the result's columns the same in all modes. The order number filters in mode 1 and is
    // ignored in the other two.
    std::string sql =
        "SELECT Pl.NDoc, Pl.Cust, Pl.DData, Pl.Mol, Pl.Sar1, Pl.Sar2, Pl.ZNum, Pl.InvoiceNum,"
        " Kl.Text_Text AS CuName, " +
        std::string(InvoiceMode == 3 ? "NULL" : "Fp.OtData") +
        " AS OtData FROM DBSys.F_PackList Pl LEFT JOIN DBKart.Klienty Kl ON Kl.Id = Pl.Cust" +
        (InvoiceMode == 3 ? "" : " LEFT JOIN DBSys.F_PROD Fp ON Fp.NDoc = Pl.InvoiceNum") +
        (byInvoice ? " WHERE Pl.InvoiceNum = :inv" : " WHERE Pl.DData BETWEEN :d1 AND :d2") +
        (InvoiceMode == 2 && !byInvoice ? " AND Pl.InvoiceNum IS NOT NULL" : "") +
        (InvoiceMode == 3 ? " AND Pl.InvoiceNum IS NULL" : "") +
        (Kind == 1 ? " AND SUBSTR(Pl.ZNum, 3, 1) IN ('1', '3')"
                   : " AND SUBSTR(Pl.ZNum, 3, 1) IN ('2', '4')") +
        (InvoiceMode == 1 && !order.empty() ? " AND Pl.ZNum = :ord" : "") +
        (byInvoice ? "" : " ORDER BY Pl.ZNum, Pl.DData, Pl.NDoc");
    // Held in a named local so that it lives until the rows are read and serialized.
    const auto policy = firm.GuardReads();
    data::Query q(firm.Data());
    q.SetSQL(sql);
    // These branches must mirror the conditions that put :inv, :d1, :d2 and :ord into the text
    // above; change both together.
    if (byInvoice) {
        q.ParamByName("inv").SetValue(data::Value(invoice));
    } else {
        q.ParamByName("d1").SetValue(data::Value(core::ToIsoDate(FromDate)));
        q.ParamByName("d2").SetValue(data::Value(core::ToIsoDate(ToDate)));
    }
    if (InvoiceMode == 1 && !order.empty())
        q.ParamByName("ord").SetValue(data::Value(order));
    q.Open();
    if (q.IsEmpty())
        return false;
    SaveResult(q, RStream, RSize);
    return true;
}

// Per cylinder (the second analytic level of account 611 in the limit cards' postings, 3911, of
// both arrays, not reversed, from 1 January 2015): its name, first and last use and metres.
// Cylinder: one cylinder; else Group: the cylinders whose code starts so; else the six groups.
bool PrintingCylindersReport(const server::CallContext&, server::FirmSession& firm,
                             const std::string& Cylinder, const std::string& Group,
                             data::Bytes& RStream, std::int64_t& RSize) {
    RStream.clear();
    RSize = 0;
    const std::string cylinder = core::Trim(Cylinder), group = core::Trim(Group);
    // A cylinder wins over a group when both are given. The group is compared by its own length:
    // 'CT1' takes three characters, so 'CT105' matches and 'CF105' does not. Unlike with LIKE, a %
    // or _ typed by the user has no special meaning.
    const std::string filter = !cylinder.empty() ? "An2 = :cyl"
                               : !group.empty()
                                   ? "SUBSTR(An2, 1, LENGTH(:grp)) = :grp"
                                   : "SUBSTR(An2, 1, 2) IN ('CT', 'CF', 'CH', 'CC', 'CS', 'CL')";
    std::string lines;
    // The filter is repeated in the SELECT of each table, so :cyl or :grp occurs twice in the text
    // but is bound once by name.
    for (const char* table : {"DBSysA.S_MST_A", "DBSysD.S_MST_D"})
        lines += std::string(lines.empty() ? "" : " UNION ALL ") +
                 "SELECT An2, MIN(DataSch) AS FDate, MAX(DataSch) AS LDate, SUM(KolDt) AS TotalM"
                 " FROM " +
                 table +
                 " WHERE DataSch >= '2015-01-01' AND Storno = 0 AND NED = 3911 AND Smetka = '611'"
                 " AND " +
                 filter + " GROUP BY An2";
    const auto policy = firm.GuardReads();
    data::Query q(firm.Data());
    // The inner part gives up to one row per cylinder and table, and this grouping folds them: 120
    // metres in one and 80 in the other become 200, with the earlier first use and the later last
    // use. The left join keeps cylinders that are not in Mat.
    q.SetSQL("SELECT u.An2 AS CylID, M.Text_Text, MIN(u.FDate) AS FDate, MAX(u.LDate) AS LDate,"
             " SUM(u.TotalM) AS TotalM FROM (" +
             lines +
             ") u LEFT JOIN DBKart.Mat M ON M.Id = u.An2 GROUP BY u.An2, M.Text_Text"
             " ORDER BY u.An2");
    if (!cylinder.empty())
        q.ParamByName("cyl").SetValue(data::Value(cylinder));
    else if (!group.empty())
        q.ParamByName("grp").SetValue(data::Value(group));
    q.Open();
    if (q.IsEmpty())
        return false;
    // The dates of the uses as dates, not the texts the grouping leaves.
    data::MemTable out;
    // AppendRecord below passes its values by position, so they must stay in the order of these
    // definitions.
    out.AddFieldDef("CylID", data::FieldType::String, 30);
    out.AddFieldDef("Text_Text", data::FieldType::String, 120);
    out.AddFieldDef("FDate", data::FieldType::Date);
    out.AddFieldDef("LDate", data::FieldType::Date);
    out.AddFieldDef("TotalM", data::FieldType::Float);
    out.CreateDataSet();
    // A null, or a text that does not parse as an ISO date, becomes a null value and the row is
    // kept.
    const auto date = [&q](const char* field) {
        const auto d = core::FromIso(FieldText(q, field));
        return d ? data::Value(*d) : data::Value();
    };
    for (q.First(); !q.Eof(); q.Next())
        out.AppendRecord({FieldText(q, "CylID"), FieldText(q, "Text_Text"), date("FDate"),
                          date("LDate"), q.FieldByName("TotalM").AsFloat()});
    SaveResult(out, RStream, RSize);
    return true;
}

// What the production operations and the buyer's period data compute is not given to this
// server: both say so.
bool DunovartaRazpad(const server::CallContext&, server::FirmSession&, const std::string&,
                     const std::string&, const std::int32_t&, const bool&, const bool&,
                     const std::string&, data::Bytes& RStream, std::int64_t& RSize) {
    // The outputs are emptied before the throw, as in the working reports, so no old bytes remain
    // with the caller.
    RStream.clear();
    RSize = 0;
    throw core::Error("Справката не е налична.");
}

bool Dunovarta_REZUVI(const server::CallContext&, server::FirmSession&, const std::string&,
                      const std::string&, data::Bytes& RStream, std::int64_t& RSize) {
    RStream.clear();
    RSize = 0;
    throw core::Error("Справката не е налична.");
}

} // namespace

void RegisterPackagingOperations(server::TServerMethods1Registry& methods) {
    namespace op = server::TServerMethods1Ops;
    // Registered without feature rights, since the handler tests 1/805/845 itself; the reports
    // have no such test in their bodies and rely on the rights given here.
    methods.Register<op::ReplaceTechOperations>(&ReplaceTechOperations);
    methods.Register<op::PackingListsReport>(&PackingListsReport,
                                             server::RightsOfFeatures({"RunPackingListsReport"}));
    methods.Register<op::PrintingCylindersReport>(
        &PrintingCylindersReport, server::RightsOfFeatures({"RunPrintingCylindersReport"}));
    methods.Register<op::DunovartaRazpad>(
        &DunovartaRazpad, server::RightsOfFeatures({"RunProductionOperationsReport"}));
    methods.Register<op::Dunovarta_REZUVI>(
        &Dunovarta_REZUVI, server::RightsOfFeatures({"ExportBuyerPeriodDataToXls"}));
}

} // namespace custom
