// The posting builders of the warehouse receipt and the receipt in two measures, and their
// register of numbers.
#include "warehouse/posting/WarehouseReceiptPosting.h"

#include <optional>
#include <string>

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "warehouse/posting/WarehouseBuilderRules.h"
#include "warehouse/posting/WarehouseReceiptRowViews.h"

namespace warehouse {

namespace {

namespace rr = receipt_rows;

// The corresponding account of the low-value items (setting 4/704/705/2).
std::string LowValueCounterAccount(data::Session& db) {
    const auto v = db.Db().QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = "
                                      "704 AND Nomer = 705 AND VidNastr = 2");
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

ledger::AccountPath PlainAccount(const std::string& account) {
    ledger::AccountPath p;
    p.Sm = core::Trim(account);
    return p;
}

// Dt the stock path, Kt the credit path; the quantity on the debit side.
template <class Row> void PostMaterialLine(ledger::PostingCollector& postings, const Row& line) {
    ledger::PostingLine p;
    p.SarN = line.RowNo();
    p.Dt = ledger::TrimmedPath(line.SmetkaPath());
    p.Kt = ledger::TrimmedPath(line.Smetka60Path());
    p.SumDt = p.SumKt = line.Stoinost();
    p.KolDt = line.Amount();
    postings.AddMoving(p.SarN, std::move(p));
}

// The low-value items taken back: Dt the corresponding account, Kt the low-value path with the
// quantity.
void PostLowValue(ledger::PostingCollector& postings, std::int64_t rowNo, ledger::AccountPath dt,
                  ledger::AccountPath kt, double amount, double quantity) {
    ledger::PostingLine p;
    p.SarN = rowNo;
    p.Dt = std::move(dt);
    p.Kt = std::move(kt);
    p.SumDt = p.SumKt = amount;
    p.KolKt = quantity;
    postings.AddMoving(p.SarN, std::move(p));
}

[[noreturn]] void Unexpected(const ledger::DocumentRow& row) {
    ledger::RefuseRowKind(row);
}

ledger::DocumentHead ReceiptHead(const std::vector<ledger::DocumentRow>& rows) {
    const rr::HeaderRow header(WarehouseHeaderRow(rows, rr::kHeader));
    return WarehouseHead(header.DataSch(), header.NumDoc(), header.DataDoc());
}

} // namespace

ledger::BuiltDocument BuildReceipt(data::Session& db,
                                   const std::vector<ledger::DocumentRow>& rows) {
    ledger::BuiltDocument doc;
    doc.Head = ReceiptHead(rows);
    ledger::PostingCollector postings(db);
    std::optional<std::string> counterAccount;
    for (const auto& row : rows) {
        if (row.TipRec == rr::kLine) {
            PostMaterialLine(postings, rr::LineRow(row));
        } else if (row.TipRec == rr::kLowValue) {
            const rr::LowValueRow lv(row);
            if (!counterAccount)
                counterAccount = LowValueCounterAccount(db);
            PostLowValue(postings, row.No, PlainAccount(*counterAccount),
                         ledger::TrimmedPath(lv.MMPSmetkaPath()), lv.Stoinost(), lv.Amount());
        } else if (row.TipRec == rr::kLowValueOffBalance) {
            const rr::LowValueOffBalanceRow lv(row);
            ledger::AccountPath dt = PlainAccount(lv.KorSmetka());
            const std::string levels[] = {lv.KodPriAn1(), lv.KodPriAn2(), lv.KodPriAn3(),
                                          lv.KodPriAn4(), lv.KodPriAn5()};
            for (int i = 0; i < 5; ++i)
                SetLevel(dt, i + 1, levels[i]);
            PostLowValue(postings, row.No, std::move(dt), ledger::TrimmedPath(lv.MMPSmetkaPath()),
                         lv.Stoinost(), lv.Amount());
        } else if (row.TipRec != rr::kHeader && row.TipRec != rr::kText) {
            Unexpected(row);
        }
    }
    doc.Postings = postings.Take();
    return doc;
}

ledger::BuiltDocument BuildTwoMeasureReceipt(data::Session& db,
                                             const std::vector<ledger::DocumentRow>& rows) {
    ledger::BuiltDocument doc;
    doc.Head = ReceiptHead(rows);
    ledger::PostingCollector postings(db);
    for (const auto& row : rows) {
        if (row.TipRec == rr::kLine) {
            PostMaterialLine(postings, rr::SecondMeasureLineRow(row));
        } else if (row.TipRec == rr::kSecondMeasureLine) {
            const rr::SecondMeasureLineRow line(row);
            ledger::PostingLine p;
            p.SarN = row.No;
            p.Dt = ledger::TrimmedPath(line.SmetkaPath());
            p.Kt = ledger::TrimmedPath(line.Smetka60Path());
            p.KolDt = line.Kol2();
            p.BelK = 2;
            postings.AddMoving(p.SarN, std::move(p));
        } else if (row.TipRec == rr::kLowValue) {
            const rr::LowValueTwoMeasuresRow lv(row);
            PostLowValue(postings, row.No, PlainAccount(lv.KorSmetka()),
                         ledger::TrimmedPath(lv.MMPSmetkaPath()), lv.Stoinost(), lv.Amount());
        } else if (row.TipRec != rr::kHeader && row.TipRec != rr::kText) {
            Unexpected(row);
        }
    }
    doc.Postings = postings.Take();
    return doc;
}

void CheckReceiptRowValues(std::int64_t tipRec, std::int64_t rowNo,
                           const std::vector<std::string>& values) {
    if (tipRec == rr::kLine)
        rr::LineRow(tipRec, rowNo, values).CheckNumbers();
    else if (tipRec == rr::kLowValue)
        rr::LowValueRow(tipRec, rowNo, values).CheckNumbers();
    else if (tipRec == rr::kLowValueOffBalance)
        rr::LowValueOffBalanceRow(tipRec, rowNo, values).CheckNumbers();
}

void CheckTwoMeasureRowValues(std::int64_t tipRec, std::int64_t rowNo,
                              const std::vector<std::string>& values) {
    if (tipRec == rr::kLine || tipRec == rr::kSecondMeasureLine)
        rr::SecondMeasureLineRow(tipRec, rowNo, values).CheckNumbers();
    else if (tipRec == rr::kLowValue)
        rr::LowValueTwoMeasuresRow(tipRec, rowNo, values).CheckNumbers();
}

void StoreReceipt(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                  const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const rr::HeaderRow header(WarehouseHeaderRow(rows, rr::kHeader));
    RequireWarehouse(db, stored.User, header.Skl());
    const std::string number = StoredDocumentNumber(built.Head.NDoc);
    if (number.empty())
        throw ledger::DocumentError("Липсва номер на документа");
    if (RegisterHoldsNumber(db, "MSkr", number))
        throw ledger::DocumentError("Съществува документ с номер " + number);
    db.Db().Execute("INSERT INTO DBSys.MSkr (NoIsk, Year, Month, ArhNo1, ArhNo2, Skl) VALUES (?, "
                    "?, ?, ?, ?, ?)",
                    {number, stored.Godina, stored.Mesec, stored.Arh.Sar1, stored.Arh.Sar2,
                     core::Trim(header.Skl())});
}

ledger::DocumentType ReceiptType() {
    ledger::DocumentType type;
    type.Ned = kReceiptNed;
    type.RightL1 = 1;
    type.RightL2 = 705;
    type.RightL3 = 303;
    type.CheckValues = &CheckReceiptRowValues;
    type.Build = &BuildReceipt;
    type.AfterStore = &StoreReceipt;
    return type;
}

ledger::DocumentType TwoMeasureReceiptType() {
    ledger::DocumentType type;
    type.Ned = kTwoMeasureReceiptNed;
    type.RightL1 = 1;
    type.RightL2 = 705;
    type.RightL3 = 3035;
    type.CheckValues = &CheckTwoMeasureRowValues;
    type.Build = &BuildTwoMeasureReceipt;
    type.AfterStore = &StoreReceipt;
    return type;
}

void RegisterReceiptTypes() {
    ledger::RegisterDocumentType(ReceiptType());
    ledger::RegisterDocumentType(TwoMeasureReceiptType());
}

} // namespace warehouse
