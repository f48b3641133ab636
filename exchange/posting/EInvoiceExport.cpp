// The e-invoice export on the server: candidates by one bound statement, each invoice built on
// its own (a refused one listed, never marked), then the archive, the protocol and the marks by
// the invoices' full identities in the caller's one transaction.
#include "exchange/posting/EInvoiceExport.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "catalogs/posting/DocumentCounters.h"
#include "exchange/posting/EInvoiceArchive.h"
#include "exchange/posting/EInvoiceProtocolRowViews.h"
#include "exchange/posting/EInvoiceXml.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/core/Clock.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/FirmSession.h"
#include "server/api/TServerMethods1Ops.h"

namespace exchange {

namespace {

namespace rows = einvoice_protocol_rows;

constexpr int kBankPaid = 2;

// 7 March 2024 gives "20240307", so archive names sort by date.
std::string CompactDay(core::DateTime d) {
    const core::DateParts p = core::DecodeDate(d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", p.year, p.month, p.day);
    return buf;
}

// The protocol's head stores its day in this form, and EInvoiceProtocolType parses it back with
// the dot format; the two must change together.
std::string DayText(core::DateTime d) {
    return core::FormatDateTime("dd.mm.yyyy", d);
}

// Reads the whole list into memory before any invoice is built. Ext IS NULL keeps out invoices
// marked by an earlier export, and the sort order becomes the order of the files and the
// protocol's rows.
std::vector<EInvoiceRegisterRow> Candidates(data::Session& db, core::DateTime from,
                                            core::DateTime to) {
    auto st = db.Db().Prepare(
        "SELECT FP.NDoc, FP.NCust, FP.OtData, FP.WidDoc, FP.ObSuma, FP.Godina, FP.Mesec, FP.Ned, "
        "FP.Sar1, FP.Sar2, FP.rowid FROM DBSys.F_PROD FP JOIN DBKart.Klienty Cu ON Cu.Id = "
        "FP.NCust "
        "WHERE Cu.ExpToEFakt = 1 AND FP.Ned IN (789, 788, 799) AND FP.Ext IS NULL AND "
        "FP.OtData BETWEEN ?1 AND ?2 ORDER BY FP.OtData, FP.NDoc");
    // ISO days sort correctly as text, so BETWEEN works on them, with both end days included.
    st.Bind({data::Value(core::ToIsoDate(from)), data::Value(core::ToIsoDate(to))});
    std::vector<EInvoiceRegisterRow> out;
    while (st.Step()) {
        EInvoiceRegisterRow r;
        r.NDoc = st.ColumnText(0);
        r.NCust = st.ColumnText(1);
        // A date that cannot be read leaves the row out of the run, without an entry among the
        // refused.
        const auto day = core::FromIso(st.ColumnText(2));
        if (!day)
            continue;
        r.OtData = *day;
        r.WidDoc = static_cast<int>(st.ColumnInt(3));
        r.ObSuma = st.ColumnDouble(4);
        r.Godina = static_cast<int>(st.ColumnInt(5));
        r.Mesec = static_cast<int>(st.ColumnInt(6));
        r.Ned = static_cast<int>(st.ColumnInt(7));
        r.Sar1 = st.ColumnInt(8);
        r.Sar2 = st.ColumnInt(9);
        // Kept for the mark in PostProtocol, which finds the register row by it.
        r.RowId = st.ColumnInt(10);
        out.push_back(std::move(r));
    }
    return out;
}

// An unknown payment way, or one whose Vid is null, counts as not paid through a bank.
bool BankPaid(data::Session& db, const std::string& nachPl) {
    const data::Value v = db.Db().QueryValue("SELECT Vid FROM DBKart.NachPl WHERE Id = ?1",
                                             {data::Value(core::Trim(nachPl))});
    return !v.IsNull() && v.AsInteger() == kBankPaid;
}

// The invoice's file, or nothing when it has no rows or is not paid through a bank; a refusal
// goes into the run.
std::optional<PackedEInvoice> BuildOne(data::Session& db, const EInvoiceRegisterRow& r,
                                       const EInvoiceFirm& firm, EInvoiceCatalogues& cat,
                                       EInvoiceRun& run) {
    // These lookups stand outside the try: an exception here ends the whole run, while one inside
    // it refuses this invoice and the run goes on.
    ledger::DocumentStore store(db);
    const auto doc = store.Find({r.Sar1, r.Sar2}, r.Ned, r.Godina, r.Mesec);
    if (!doc)
        return std::nullopt;
    const auto stored =
        ledger::ReadRecordSet(store.RecordSet(*doc, {}, false), ledger::SudForm::LinesOrStored);
    if (stored.empty())
        return std::nullopt;
    try {
        const ledger::DocumentRow& head = ledger::HeaderRow(stored, 20);
        // Tested before the XML is built. An invoice not paid through a bank is passed over
        // silently and does not appear among the refused.
        if (!BankPaid(db, ledger::ValueAt(head, 5)))
            return std::nullopt;
        const EInvoiceFile file = BuildEInvoiceXml(r, doc->Spot, stored, firm, cat);
        // The register's total and the lines' total are compared in whole hundredths, so
        // floating-point noise does not count: 119.9999999 and 120.00 both give 12000, while
        // 120.01 gives 12001 and the invoice is refused.
        if (std::llround(r.ObSuma * 100) != std::llround(file.LinesTotal * 100)) {
            run.Refused.push_back(
                {r.NDoc, "Открити са разлики в документ: " + r.NDoc + " от " + DayText(r.OtData)});
            return std::nullopt;
        }
        return PackEInvoiceFile(file.Name, file.Xml);
    } catch (const std::exception& e) {
        run.Refused.push_back({r.NDoc, std::string("Възникна грешка при експорта: ") + e.what()});
        return std::nullopt;
    }
}

// Runs in the caller's transaction and does not commit. It posts the protocol first, then marks
// the invoices, so an exception at either step reaches the caller before its Commit.
void PostProtocol(data::Session& db, int user, core::DateTime from, core::DateTime to,
                  const std::vector<EInvoiceRegisterRow>& invoices,
                  const std::vector<PackedEInvoice>& files, EInvoiceRun& run) {
    const core::DateTime today = core::DateOf(core::Now());
    // RunEInvoiceExport returns earlier when there is no file, so a run without files uses up no
    // number.
    const std::int64_t number =
        catalogs::TakeDocumentNumber(db, kEInvoiceCounter, 0, false, "", "");
    ledger::SaveRequest request;
    request.Ned = kEInvoiceProtocolNed;
    request.User = user;
    rows::HeadWriter head;
    head.SetDay(DayText(today))
        .SetNumber(std::to_string(number))
        .SetFromDate(DayText(from))
        .SetToDate(DayText(to));
    // The head is row 1. The invoices are numbered from the current size plus one, so the first
    // becomes row 2 and the third row 4.
    request.Rows.push_back({1, rows::kHead, head.Values()});
    for (const PackedEInvoice& file : files) {
        rows::InvoiceWriter line;
        // Built from the same Deflate data as the zip entry, so no text is compressed twice.
        line.SetXml(EInvoiceProtocolForm(file));
        request.Rows.push_back(
            {static_cast<std::int64_t>(request.Rows.size()) + 1, rows::kInvoice, line.Values()});
    }
    const ledger::ArchiveNumbers arh = ledger::DocumentStore(db).Save(request);
    run.Sar1 = arh.Sar1;
    run.Sar2 = arh.Sar2;
    // The protocol belongs to the day of the run, not to the period: January's invoices exported
    // on 3 February give month 2.
    const core::DateParts p = core::DecodeDate(today);
    run.Godina = p.year;
    run.Mesec = p.month;
    // Found by the rowid read in this transaction, checked against the full identity.
    auto mark = db.Db().Prepare("UPDATE DBSys.F_PROD SET Ext = ?1 WHERE rowid = ?2 AND Godina = ?3 "
                                "AND Mesec = ?4 AND Ned = ?5 AND Sar1 = ?6 AND Sar2 = ?7");
    // Ext receives the day of the export. That takes the invoice out of the next Candidates list,
    // and the report of exported invoices selects by it.
    for (const EInvoiceRegisterRow& b : invoices) {
        mark.Bind({data::Value(core::ToIsoDate(today)), data::Value(b.RowId), b.Godina, b.Mesec,
                   b.Ned, data::Value(b.Sar1), data::Value(b.Sar2)});
        mark.Run();
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        mark.Reset();
    }
}

bool ExportToEFaktura(const server::CallContext& ctx, server::FirmSession& firm,
                      const std::string& FromDate, const std::string& ToDate, data::Bytes& RStream,
                      std::int64_t& RSize) {
    // Cleared before the checks, so a refusal or a false return leaves no earlier content in the
    // outputs.
    RStream.clear();
    RSize = 0;
    // The export's right: 5/50/567.
    if (!firm.IsAdmin() && !firm.HasRight(5, 50, 567)) {
        // Logged before the throw, as nothing after it would run.
        firm.LogEvent("ExportToEFakturaRefused", "без права за експорта към eFaktura");
        throw core::Error("Нямате право на \"567. Експорт към eFaktura\": фактурите не са "
                          "експортирани!");
    }
    // An unreadable date gives an empty result instead of an exception, so one message can cover
    // both ends of the period.
    const auto from = core::TryStrToDate(core::Trim(FromDate), core::DotFormatSettings());
    const auto to = core::TryStrToDate(core::Trim(ToDate), core::DotFormatSettings());
    if (!from || !to)
        throw core::Error("Невалиден период: въведете началната и крайната дата като дд.мм.гггг!");
    if (core::DateOf(*to).value < core::DateOf(*from).value)
        throw core::Error("Началната дата е след крайната!");
    // Held until the function returns; the candidates, the protocol and the marks all go through
    // this writer's session.
    const auto writer = firm.TakeWriter(true);
    EInvoiceRun run;
    // Both a false result and an exception leave before Commit.
    if (!RunEInvoiceExport(writer->Data(), ctx.UserId, core::DateOf(*from), core::DateOf(*to), run))
        return false;
    // Committed before the event is logged and the answer built, so the log speaks of a finished
    // export. A run with nothing but refusals passes here too, and its reasons reach the caller.
    writer->Commit();
    firm.LogEvent("ExportToEFaktura", std::to_string(run.Exported.size()) + " фактури, " +
                                          std::to_string(run.Refused.size()) + " отказани");
    RStream = EInvoiceRunStream(run);
    RSize = static_cast<std::int64_t>(RStream.size());
    return true;
}

} // namespace

// The same test as in BuildOne, for one invoice given by its identity. Both take the payment way
// from value 5 of head row 20; if one changed alone, the report and the export would disagree.
bool EInvoicePaidByBank(data::Session& db, int godina, int mesec, int ned, std::int64_t sar1,
                        std::int64_t sar2) {
    ledger::DocumentStore store(db);
    const auto doc = store.Find({sar1, sar2}, ned, godina, mesec);
    if (!doc)
        return false;
    const auto heads =
        ledger::ReadRecordSet(store.RecordSet(*doc, {20}, false), ledger::SudForm::LinesOrStored);
    // Anything other than exactly one head gives false.
    return heads.size() == 1 && BankPaid(db, ledger::ValueAt(heads[0], 5));
}

std::string EInvoiceArchiveName(core::DateTime from, core::DateTime to) {
    return "PelvaToeFaktura_" + CompactDay(from) + "-" + CompactDay(to) + ".zip";
}

// Builds the files, zips them, then posts the protocol and marks the invoices. The caller must
// have a transaction open and must commit it.
bool RunEInvoiceExport(data::Session& db, int user, core::DateTime from, core::DateTime to,
                       EInvoiceRun& run) {
    // A reused run must not carry over earlier refusals or protocol numbers, which
    // EInvoiceRunStream would send as new.
    run = {};
    // The firm's data and the catalogues are set up once and shared by all the invoices of the
    // run.
    const EInvoiceFirm firm = ReadEInvoiceFirm(db);
    EInvoiceCatalogues cat(db);
    // Each invoice is kept compressed from the moment it is built.
    std::vector<EInvoiceRegisterRow> invoices;
    std::vector<PackedEInvoice> files;
    for (const EInvoiceRegisterRow& r : Candidates(db, from, to))
        if (auto file = BuildOne(db, r, firm, cat, run)) {
            // The two lists grow together, so the invoices marked later are exactly those that
            // have a file.
            invoices.push_back(r);
            files.push_back(std::move(*file));
            run.Exported.push_back(r.NDoc);
        }
    // With no file, the result tells whether there is something to report: if every candidate is
    // passed over it is false, and if one was refused it is true, with an empty archive and no
    // protocol.
    if (files.empty())
        return !run.Refused.empty();
    run.ArchiveName = EInvoiceArchiveName(from, to);
    // Zipped before anything is written, so a failure here comes before a number is taken or an
    // invoice marked.
    run.Archive = ZipEInvoiceFiles(files);
    PostProtocol(db, user, from, to, invoices, files, run);
    return true;
}

// Exported is not sent, so a run read back by ReadEInvoiceRunStream has that list empty.
data::Bytes EInvoiceRunStream(const EInvoiceRun& run) {
    data::MemTable t;
    t.AddFieldDef("Kind", data::FieldType::Integer);
    t.AddFieldDef("Name", data::FieldType::String, 200);
    t.AddFieldDef("Note", data::FieldType::Memo);
    t.AddFieldDef("Body", data::FieldType::Blob);
    t.AddFieldDef("Godina", data::FieldType::Integer);
    t.AddFieldDef("Mesec", data::FieldType::Integer);
    t.AddFieldDef("Sar1", data::FieldType::LargeInt);
    t.AddFieldDef("Sar2", data::FieldType::LargeInt);
    t.CreateDataSet();
    if (!run.Archive.empty())
        t.AppendRecord({1, run.ArchiveName, "", run.Archive, 0, 0, 0, 0});
    for (const auto& [number, why] : run.Refused)
        t.AppendRecord({2, number, why, data::Value(), 0, 0, 0, 0});
    // Zero in both numbers means that no protocol was posted, and then no row of kind 3 is sent.
    if (run.Sar1 + run.Sar2 != 0)
        t.AppendRecord({3, "", "", data::Value(), run.Godina, run.Mesec, data::Value(run.Sar1),
                        data::Value(run.Sar2)});
    return data::SaveDataSetToBytes(t, true);
}

// Rows are told apart by Kind, not by position. A missing kind leaves its fields at their
// defaults, and an unknown one is skipped.
EInvoiceRun ReadEInvoiceRunStream(const data::Bytes& stream) {
    data::MemTable t;
    data::LoadDataSetFromBytes(stream, t);
    EInvoiceRun run;
    for (t.First(); !t.Eof(); t.Next()) {
        switch (t.FieldByName("Kind").AsInteger()) {
        case 1:
            run.ArchiveName = t.FieldByName("Name").AsString();
            run.Archive = t.FieldByName("Body").AsValue().AsBytes();
            break;
        case 2:
            run.Refused.push_back(
                {t.FieldByName("Name").AsString(), t.FieldByName("Note").AsString()});
            break;
        case 3:
            run.Godina = t.FieldByName("Godina").AsInteger();
            run.Mesec = t.FieldByName("Mesec").AsInteger();
            run.Sar1 = t.FieldByName("Sar1").AsLargeInt();
            run.Sar2 = t.FieldByName("Sar2").AsLargeInt();
            break;
        default:
            break;
        }
    }
    return run;
}

ledger::DocumentType EInvoiceProtocolType() {
    ledger::DocumentType type;
    type.Ned = kEInvoiceProtocolNed;
    type.RightL1 = 5;
    type.RightL2 = 50;
    type.RightL3 = 567;
    // Takes the document's number and day from the stored head row; the one parsed day serves as
    // both dates.
    type.Build = [](data::Session&, const std::vector<ledger::DocumentRow>& stored) {
        const rows::HeadRow head(ledger::HeaderRow(stored, rows::kHead));
        ledger::BuiltDocument built;
        built.Head.NDoc = head.Number();
        const auto day = core::TryStrToDate(head.Day(), core::DotFormatSettings());
        built.Head.DataSch = day;
        built.Head.DataDoc = day;
        return built;
    };
    return type;
}

// The handler checks the export's right itself, so none is passed here. The document type is
// registered under the same Ned that PostProtocol saves with.
void RegisterEInvoiceExport(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::ExportToEFaktura>(&ExportToEFaktura);
    ledger::RegisterDocumentType(EInvoiceProtocolType());
}

} // namespace exchange
