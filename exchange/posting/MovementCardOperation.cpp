// The material movement card by account group and the customer's warehouse on the server: one
// statement over both posting arrays, the kind, the period and the codes bound.
#include "exchange/posting/MovementCardOperation.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "exchange/posting/CostNormsImport.h"
#include "exchange/posting/DeviceStock.h"
#include "exchange/posting/DoubleDocuments.h"
#include "exchange/posting/EInvoiceExport.h"
#include "exchange/posting/EInvoiceReportRows.h"
#include "exchange/posting/EnteredJournal.h"
#include "exchange/posting/ExportCatalogueList.h"
#include "exchange/posting/ImportedEntryType.h"
#include "exchange/posting/JournalExport.h"
#include "exchange/posting/MonthRowsImport.h"
#include "exchange/posting/PurchaseLedgerImport.h"
#include "exchange/posting/SalePriceImport.h"
#include "exchange/posting/XmlCardRows.h"
#include "ledger/posting/PostingBuilders.h"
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
#include "server/api/WriterTransaction.h"

namespace exchange {

namespace {

// The report is built in memory, so this bounds it; row 2,000,001 stops it with an error instead
// of returning a shortened card.
constexpr int kMaxMovementRows = 2000000;
// Both limits are compared with std::string sizes, so they count bytes.
constexpr std::size_t kMaxCode = 30;
constexpr std::size_t kMaxName = 120;

// The lines of one array: ?1 kind, ?2/?3 from and to (ISO dates), ?4/?5 the times by entry
// date, ?6 warehouse or '', ?7 article or ''.
std::string ArrayLines(const char* table, bool byEntryDate) {
    // By entry date the times apply only on the first and last day; the days between count whole.
    // From 08:00 on one day to 17:00 two days later, a line entered at 07:59 on the first day is
    // out, one at 23:00 on the middle day is in, and one at exactly 17:00 on the last day is in.
    // By posting date both end days count whole.
    const std::string period = byEntryDate
                                   ? "(L.DataW > ?2 OR (L.DataW = ?2 AND L.TimeW >= ?4)) "
                                     "AND (L.DataW < ?3 OR (L.DataW = ?3 AND L.TimeW <= ?5))"
                                   : "L.DataSch BETWEEN ?2 AND ?3";
    // The table name is joined into the text, as a name cannot be bound, so it must be one of the
    // fixed names MovementSql passes. An empty ?6 or ?7 makes its condition true for every line,
    // which is how a report over all warehouses or articles is asked for.
    return std::string("SELECT L.NDoc, L.DataSch, L.NED, L.An1, L.An2, L.SAR1, L.SARN, L.KolDt, "
                       "L.SumDt, L.KolKt, L.SumKt FROM ") +
           table +
           " L WHERE L.Smetka IN (SELECT trim(G.Smetka) FROM DBKont.ForGroup30 G WHERE "
           "trim(G.Kind) = ?1) AND " +
           period + " AND (?6 = '' OR L.An1 = ?6) AND (?7 = '' OR L.An2 = ?7)";
}

std::string MovementSql(bool byEntryDate) {
    // The column order is a contract with BuildMovementRows, which reads columns 0 to 13 by
    // number. UNION ALL keeps equal lines, which UNION would merge and so lose from the card. The
    // left joins keep a line whose article, measure or warehouse has no card, with the name null.
    return "SELECT R.NDoc, R.DataSch, R.NED, R.An1, Skl.Text_Text, R.An2, R.SAR1, R.SARN, "
           "Mt.Text_Text, Mr.TextS_Text, R.KolDt, R.SumDt, R.KolKt, R.SumKt FROM (" +
           ArrayLines("DbSysD.S_MST_D", byEntryDate) + " UNION ALL " +
           ArrayLines("DbSysA.S_MST_A", byEntryDate) +
           ") R LEFT JOIN DBKart.Mat Mt ON Mt.Id = R.An2 LEFT JOIN DBKart.Mrka Mr ON Mr.Id = "
           "Mt.FirstMr LEFT JOIN DBKart.Skld Skl ON Skl.Id = R.An1 ORDER BY R.An1, R.DataSch, "
           "R.An2, R.NDoc";
}

std::unique_ptr<data::MemTable> MovementTable() {
    // The first fourteen fields follow the columns of MovementSql one for one, because records are
    // appended by position.
    auto t = std::make_unique<data::MemTable>();
    using data::FieldType;
    t->AddFieldDef("NDoc", FieldType::String, 20);
    t->AddFieldDef("DataSch", FieldType::Date);
    t->AddFieldDef("Ned", FieldType::Integer);
    t->AddFieldDef("An1", FieldType::String, 30);
    t->AddFieldDef("SklName", FieldType::String, 120);
    t->AddFieldDef("An2", FieldType::String, 30);
    t->AddFieldDef("Sar1", FieldType::Integer);
    t->AddFieldDef("SarN", FieldType::Integer);
    t->AddFieldDef("MatName", FieldType::String, 120);
    t->AddFieldDef("MrName", FieldType::String, 20);
    t->AddFieldDef("KolDt", FieldType::Float);
    t->AddFieldDef("SumDt", FieldType::Float);
    t->AddFieldDef("KolKt", FieldType::Float);
    t->AddFieldDef("SumKt", FieldType::Float);
    // PLST and Prc are not in the statement; BuildMovementRows appends them as null.
    t->AddFieldDef("PLST", FieldType::Float);
    t->AddFieldDef("Prc", FieldType::Float);
    t->CreateDataSet();
    return t;
}

std::string TimeText(core::DateTime t) {
    // Two digits for each part, so comparing such texts gives the order of the times.
    return core::FormatDateTime("hh:nn:ss", t);
}

// A stored ISO date as a date; null when it is none.
data::Value StoredDate(const std::string& iso) {
    const auto d = core::FromIso(iso);
    return d ? data::Value(core::DateOf(*d)) : data::Value();
}

std::string Bounded(const std::string& text, std::size_t limit) {
    // An overlong code is refused and not cut, since a cut one could match another article or
    // warehouse. Blanks alone are trimmed to an empty text, which the statement takes as no
    // filter.
    std::string t = core::Trim(text);
    if (t.size() > limit)
        throw core::Error("Твърде дълъг код в параметрите на справката!");
    return t;
}

bool HasKindAccounts(data::Session& db, const std::string& kind) {
    // Asked first because preparing a statement over a table that does not exist would fail with a
    // database error instead of a plain false.
    if (!db.TableExists("DBKont", "ForGroup30"))
        return false;
    // One row with a non-blank account is enough; a null account counts as blank through COALESCE.
    auto q = db.Db().Prepare("SELECT 1 FROM DBKont.ForGroup30 WHERE trim(Kind) = ?1 AND "
                             "trim(COALESCE(Smetka, '')) <> '' LIMIT 1");
    q.Bind({data::Value(kind)});
    return q.Step();
}

} // namespace

std::string MovementKindCode(int kind) {
    // These codes are compared with ForGroup30.Kind. Any other number gives an empty text, which
    // BuildMovementRows refuses before it runs a query.
    switch (kind) {
    case 1:
        return "M";
    case 2:
        return "S";
    case 3:
        return "GP";
    default:
        return {};
    }
}

MovementStatement MovementRowsStatement(const MovementRequest& r) {
    // The values stand in the order of ?1 to ?7. All seven are given in both forms, although the
    // text by posting date has no ?4 and ?5; the numbered marks keep ?6 and ?7 in their places.
    return {MovementSql(r.ByEntryDate),
            {data::Value(MovementKindCode(r.Kind)), data::Value(core::ToIsoDate(r.From)),
             data::Value(core::ToIsoDate(r.To)), data::Value(TimeText(r.From)),
             data::Value(TimeText(r.To)), data::Value(Bounded(r.Warehouse, kMaxCode)),
             data::Value(Bounded(r.Article, kMaxCode))}};
}

std::unique_ptr<data::MemTable> BuildMovementRows(data::Session& db, const MovementRequest& r) {
    const std::string kind = MovementKindCode(r.Kind);
    // Refused with an error because a kind without accounts would otherwise give an empty card,
    // which looks the same as a period without movements.
    if (kind.empty() || !HasKindAccounts(db, kind))
        throw core::Error("Няма сметки за вида в ForGroup30");
    auto out = MovementTable();
    const MovementStatement s = MovementRowsStatement(r);
    auto q = db.Db().Prepare(s.Sql);
    q.Bind(s.Values);
    int rows = 0;
    while (q.Step()) {
        if (++rows > kMaxMovementRows)
            throw core::Error("Справката има повече от " + std::to_string(kMaxMovementRows) +
                              " реда! Стеснете периода или изберете склад.");
        // Null texts, such as the name of a missing card, become empty, and null amounts become 0.
        // Document type and the two numbers SAR1 and SARN stay null, so a missing one is not
        // mistaken for 0.
        const auto text = [&q](int i) {
            return q.ColumnIsNull(i) ? std::string() : core::Trim(q.ColumnText(i));
        };
        const auto number = [&q](int i) { return q.ColumnIsNull(i) ? 0.0 : q.ColumnDouble(i); };
        const auto whole = [&q](int i) {
            return q.ColumnIsNull(i) ? data::Value() : data::Value(q.ColumnInt(i));
        };
        // Sixteen values by position for the sixteen fields of MovementTable; a change to one side
        // has to be made to the other.
        out->AppendRecord({text(0), StoredDate(text(1)), whole(2), text(3), text(4), text(5),
                           whole(6), whole(7), text(8), text(9), number(10), number(11), number(12),
                           number(13), data::Value(), data::Value()});
    }
    out->First();
    return out;
}

bool PutCustomerWarehouse(data::Session& db, const std::string& Num, const std::string& Name,
                          const std::string& Mol, bool Overwrite) {
    // False means that nothing was written: the number is blank or longer than 30 bytes, or the
    // warehouse exists and Overwrite is off.
    const std::string id = core::Trim(Num);
    if (id.empty() || id.size() > kMaxCode)
        return false;
    const std::string name = core::Trim(Name).substr(0, kMaxName),
                      mol = core::Trim(Mol).substr(0, kMaxCode);
    auto found = db.Db().Prepare("SELECT 1 FROM DBKart.Skld WHERE Id = ?1");
    found.Bind({data::Value(id)});
    // The lookup decides between update and insert, so both have to run in the caller's
    // transaction, as CreateWarehouseForCustomer does.
    if (found.Step()) {
        if (!Overwrite)
            return false;
        // Name and MOL are both replaced, also by empty texts, so a caller that overwrites has to
        // pass the values it wants to keep.
        db.Db().Execute("UPDATE DBKart.Skld SET Text_Text = ?2, MOL = ?3 WHERE Id = ?1",
                        {data::Value(id), data::Value(name), data::Value(mol)});
        return true;
    }
    db.Db().Execute("INSERT INTO DBKart.Skld (Id, Text_Text, MOL) VALUES (?1, ?2, ?3)",
                    {data::Value(id), data::Value(name), data::Value(mol)});
    return true;
}

namespace {

bool MaterialMovementByGroup(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                             const bool& ByEntryDate, const core::DateTime& From,
                             const core::DateTime& To, const std::int32_t& Kind,
                             const std::string& Warehouse, const std::string& Article,
                             data::Bytes& RSStream, std::int64_t& RsSize, std::int64_t& RsIdx) {
    // The outputs get their "no result" values first, so a return on a bad period leaves no stream
    // behind; only a card with rows sets RsIdx to 0 and RsSize to the stream's length.
    RSStream.clear();
    RsSize = -4;
    RsIdx = -1;
    // The finite tests are needed because a comparison with NaN is false, and such a period would
    // pass the order test. Equal ends are allowed.
    if (!std::isfinite(From.value) || !std::isfinite(To.value) || To.value < From.value)
        return false;
    MovementRequest r;
    r.ByEntryDate = ByEntryDate;
    // By posting date the times are dropped, as only whole days are compared. By entry date they
    // are kept, because they become ?4 and ?5.
    r.From = ByEntryDate ? From : core::DateOf(From);
    r.To = ByEntryDate ? To : core::DateOf(To);
    r.Kind = Kind;
    r.Warehouse = Warehouse;
    r.Article = Article;
    // No lines: false and no stream.
    const auto rows = BuildMovementRows(firm.Data(), r);
    if (rows && !rows->IsEmpty()) {
        RSStream = data::SaveDataSetToBytes(*rows);
        RsIdx = 0;
        RsSize = static_cast<std::int64_t>(RSStream.size());
    }
    return RsIdx == 0;
}

bool CreateWarehouseForCustomer(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                                const std::string& Num, const std::string& Name,
                                const std::string& Mol, const bool& Overwrite) {
    // The warehouse card file's right: 4/702/756.
    if (!firm.IsAdmin() && !firm.HasRight(4, 702, 756)) {
        // The refusal is logged before the throw, and both come before the transaction opens, so a
        // user without the right never takes the writer.
        firm.LogEvent("CustomerWarehouseRefused", "без права за картотека складове");
        throw core::Error("Нямате право на \"756. Картотека - Складове\": складът на клиента не "
                          "е създаден!");
    }
    server::WriterTransaction tx(firm);
    const bool written = PutCustomerWarehouse(tx.Data(), Num, Name, Mol, Overwrite);
    // Also reached when PutCustomerWarehouse returned false; it has changed nothing then, and the
    // commit is empty. The caller learns from the result whether the card was written.
    tx.Commit();
    return written;
}

} // namespace

void RegisterExchangeOperations(server::TServerMethods1Registry& registry,
                                server::TableWriteRights& writes) {
    namespace op = server::TServerMethods1Ops;
    // The report's right is attached to the registration, while CreateWarehouseForCustomer below
    // is registered without one and tests its right in its own body.
    registry.Register<op::MaterialMovementByGroup>(
        &MaterialMovementByGroup, server::RightsOfFeatures({"RunWarehouseMovementReport"}));
    registry.Register<op::CreateWarehouseForCustomer>(&CreateWarehouseForCustomer);
    RegisterSalePriceImport(registry);
    RegisterPurchaseLedgerImport(registry);
    // Unlike its neighbours, this adds a document type to the ledger and no operation to the
    // server's registry.
    ledger::RegisterDocumentType(ImportedEntryType());
    RegisterXmlCardRows(registry);
    RegisterDoubleDocuments(registry);
    RegisterEInvoiceExport(registry);
    // The export registered just before needs this entry in the table write rights as well; its
    // three numbers have the same form as the rights tested elsewhere, such as 4, 702, 756.
    writes.Allow({{"DBSys", "Num_EFaktura", 5, 50, 567}}); // the e-invoice export's counter
    RegisterEInvoiceReport(registry);
    RegisterExportCatalogueList(registry);
    RegisterDeviceStock(registry);
    RegisterMonthRowsImport(registry);
    RegisterCostNormsImport(registry);
    RegisterEnteredJournal(registry);
    RegisterJournalExport(registry);
}

} // namespace exchange
