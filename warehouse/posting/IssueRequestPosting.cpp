// The posting builders and the register row of the issue requests (302, 3021, 3025).
#include "warehouse/posting/IssueRequestPosting.h"

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "ledger/posting/Turnovers.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "warehouse/posting/IssueRequestRowViews.h"
#include "warehouse/posting/IssueRequestTwoMeasuresRowViews.h"
#include "warehouse/posting/WarehouseBuilderRules.h"

namespace warehouse {

namespace {

namespace ir = issue_rows;
namespace i2 = issue2m_rows;

// The second unit of a quantity.
constexpr int kSecondUnit = 2;

// The path of a "/"-separated text, each part trimmed.
ledger::AccountPath PathOfText(const std::string& text) {
    const ledger::AccountParts parts = ledger::SplitAccountPath(core::Trim(text));
    ledger::AccountPath p;
    p.Sm = core::Trim(parts[0]);
    for (std::size_t i = 0; i < p.An.size(); ++i)
        p.An[i] = core::Trim(parts[i + 1]);
    return p;
}

// A material line: Dt the expense path, Kt the stock path with the quantity on the stock side;
// the expense carried on to Mej_smetka60 when the line names it.
template <class Line> void PostLine(ledger::PostingCollector& postings, const Line& line) {
    const std::int64_t no = line.RowNo();
    const ledger::AccountPath expense = ledger::TrimmedPath(line.Smetka60Path());
    const double value = line.Stoinost();
    ledger::PostingLine p;
    p.Dt = expense;
    p.Kt = ledger::TrimmedPath(line.SmetkaPath());
    p.SumDt = p.SumKt = value;
    p.KolKt = line.Amount();
    postings.AddMoving(no, p);
    const std::string carried = core::Trim(line.Mej_smetka60());
    if (carried.empty())
        return;
    ledger::PostingLine c;
    c.Dt = PathOfText(carried);
    c.Kt = expense;
    c.SumDt = c.SumKt = value;
    postings.AddMoving(no, c);
}

// A low-value row: Dt the low-value path, Kt the corresponding account, the quantity on the debit.
template <class LowValue>
void PostLowValue(ledger::PostingCollector& postings, const LowValue& row) {
    ledger::PostingLine p;
    p.Dt = ledger::TrimmedPath(row.MMPSmetkaPath());
    p.Kt.Sm = core::Trim(row.KorSmetka());
    p.SumDt = p.SumKt = row.Stoinost();
    p.KolDt = row.Amount();
    postings.AddMoving(row.RowNo(), p);
}

[[noreturn]] void RefuseKind(const ledger::DocumentRow& row) {
    ledger::RefuseRowKind(row);
}

template <class Header>
void WriteRegister(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                   const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const Header header(WarehouseHeaderRow(rows, Header::kKinds[0]));
    const std::string warehouse = core::Trim(header.Skl());
    RequireWarehouse(db, stored.User, warehouse);
    const std::string number = StoredDocumentNumber(built.Head.NDoc);
    if (number.empty())
        throw ledger::DocumentError("Липсва номер на документа");
    if (IssueRequestNumberUsed(db, number))
        throw ledger::DocumentError("Съществува документ с номер " + number);
    db.Db().Execute(
        "INSERT INTO DBSys.MIsk (NoIsk, Year, Month, ArhNo1, ArhNo2, Skl) VALUES (?, "
        "?, ?, ?, ?, ?)",
        {number, stored.Godina, stored.Mesec, stored.Arh.Sar1, stored.Arh.Sar2, warehouse});
}

ledger::DocumentType IssueType(int ned, ledger::RowValuesCheck check, ledger::PostingBuilder build,
                               ledger::AfterStoreStep store) {
    ledger::DocumentType type;
    type.Ned = ned;
    type.RightL1 = 1;
    type.RightL2 = 705;
    type.RightL3 = ned;
    type.CheckValues = check;
    type.Build = std::move(build);
    type.AfterStore = std::move(store);
    return type;
}

} // namespace

ledger::BuiltDocument BuildIssueRequest(data::Session& db,
                                        const std::vector<ledger::DocumentRow>& rows) {
    const ir::HeaderRow header(WarehouseHeaderRow(rows, ir::kHeader));
    ledger::BuiltDocument doc;
    doc.Head = WarehouseHead(header.DataSch(), header.NomDoc(), header.DataDoc());
    ledger::PostingCollector postings(db);
    for (const auto& row : rows) {
        if (ir::LineRow::IsKind(row.TipRec))
            PostLine(postings, ir::LineRow(row));
        else if (ir::LowValueRow::IsKind(row.TipRec))
            PostLowValue(postings, ir::LowValueRow(row));
        else if (row.TipRec != ir::kHeader && row.TipRec != ir::kText)
            RefuseKind(row);
    }
    doc.Postings = postings.Take();
    return doc;
}

ledger::BuiltDocument BuildTwoMeasureIssueRequest(data::Session& db,
                                                  const std::vector<ledger::DocumentRow>& rows) {
    const i2::HeaderRow header(WarehouseHeaderRow(rows, i2::kHeader));
    ledger::BuiltDocument doc;
    doc.Head = WarehouseHead(header.DataSch(), header.NomDoc(), header.DataDoc());
    ledger::PostingCollector postings(db);
    for (const auto& row : rows) {
        if (row.TipRec == i2::kLine) {
            PostLine(postings, i2::LineRow(row));
        } else if (row.TipRec == i2::kSecondMeasureLine) {
            const i2::LineRow line(row);
            ledger::PostingLine p;
            p.Dt = ledger::TrimmedPath(line.Smetka60Path());
            p.Kt = ledger::TrimmedPath(line.SmetkaPath());
            p.KolKt = line.Kol2();
            p.BelK = kSecondUnit;
            postings.AddMoving(row.No, p);
        } else if (i2::LowValueRow::IsKind(row.TipRec)) {
            PostLowValue(postings, i2::LowValueRow(row));
        } else if (row.TipRec != i2::kHeader && row.TipRec != i2::kText) {
            RefuseKind(row);
        }
    }
    doc.Postings = postings.Take();
    return doc;
}

void StoreIssueRequest(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                       const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    if (stored.Ned == kTwoMeasureIssueNed)
        WriteRegister<i2::HeaderRow>(db, rows, built, stored);
    else
        WriteRegister<ir::HeaderRow>(db, rows, built, stored);
}

bool IssueRequestNumberUsed(data::Session& db, const std::string& number) {
    return !db.Db()
                .QueryValue("SELECT 1 FROM DBSys.MIsk WHERE NoIsk = ?",
                            {StoredDocumentNumber(number)})
                .IsNull();
}

void RegisterIssueRequestTypes() {
    for (int ned : {kIssueRequestNed, kSamplesIssueNed})
        ledger::RegisterDocumentType(
            IssueType(ned, &ir::CheckRowValues, &BuildIssueRequest, &StoreIssueRequest));
    ledger::RegisterDocumentType(IssueType(kTwoMeasureIssueNed, &i2::CheckRowValues,
                                           &BuildTwoMeasureIssueRequest, &StoreIssueRequest));
}

} // namespace warehouse
