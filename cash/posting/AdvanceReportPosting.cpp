// The posting builders of the advance reports in leva and in currency and their registers.
#include "cash/posting/AdvanceReportPosting.h"

#include "cash/posting/AdvanceReportRowViews.h"
#include "cash/posting/CashOrderPosting.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace cash {

namespace {

namespace ar = advance_report_rows;
using ledger::DocumentError;

struct AdvanceHead {
    std::string Number, Mol;
    core::DateTime DataSch{}, DataDoc{};
    double Ostat = 0;
};

template <class Head> AdvanceHead ReadHead(const Head& r) {
    AdvanceHead h;
    h.Number = core::Trim(r.NumDoc());
    if (h.Number.empty())
        throw DocumentError("Липсва номер на отчета");
    if (core::Length(h.Number) > kOrderNumberMax)
        throw DocumentError("Номерът на отчета е по-дълъг от " + std::to_string(kOrderNumberMax) +
                            " знака");
    h.DataSch = ReadOrderDate(r.SchData(), "Счетоводната дата");
    h.DataDoc = core::Trim(r.DateDoc()).empty() ? h.DataSch
                                                : ReadOrderDate(r.DateDoc(), "Датата на документа");
    h.Mol = core::Trim(r.NIzp());
    h.Ostat = r.Ostat();
    return h;
}

ledger::BuiltDocument Started(const AdvanceHead& head) {
    ledger::BuiltDocument doc;
    doc.Head.NDoc = head.Number;
    doc.Head.DataSch = head.DataSch;
    doc.Head.DataDoc = head.DataDoc;
    return doc;
}

bool ReadsTrue(const std::string& text) {
    const std::string t = core::Trim(text);
    return t == "1" || core::SameText(t, "true") || core::SameText(t, "T");
}

// Writes the register row; the table comes from the program.
void WriteRegister(data::Session& db, const char* table, const AdvanceHead& head,
                   const ledger::StoredDocument& stored, const std::string* valuta) {
    auto& d = db.Db();
    const std::string qualified = std::string("DBSys.") + table;
    if (!d.QueryValue("SELECT 1 FROM " + qualified + " WHERE NoIsk = ?", {head.Number}).IsNull())
        throw DocumentError("Съществува документ с номер " + head.Number);
    if (valuta)
        d.Execute("INSERT INTO " + qualified +
                      " (NoIsk, Godina, Mesec, Sar1, Sar2, Mol, Valuta, Suma) VALUES (?, ?, ?, ?, "
                      "?, ?, ?, ?)",
                  {head.Number, stored.Godina, stored.Mesec, stored.Arh.Sar1, stored.Arh.Sar2,
                   head.Mol, *valuta, head.Ostat});
    else
        d.Execute("INSERT INTO " + qualified +
                      " (NoIsk, Godina, Mesec, Sar1, Sar2, Mol, Suma) VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {head.Number, stored.Godina, stored.Mesec, stored.Arh.Sar1, stored.Arh.Sar2,
                   head.Mol, head.Ostat});
}

} // namespace

ledger::DocumentType AdvanceReportType() {
    ledger::DocumentType type;
    type.Ned = kAdvanceReportNed;
    type.RightL1 = 1;
    type.RightL2 = 707;
    type.RightL3 = kAdvanceReportNed;
    type.CheckValues = &ar::CheckRowValues;
    type.Build = &BuildAdvanceReport;
    type.AfterStore = &StoreAdvanceReport;
    return type;
}

ledger::DocumentType CurrencyAdvanceReportType() {
    ledger::DocumentType type = AdvanceReportType();
    type.Ned = type.RightL3 = kCurrencyAdvanceReportNed;
    type.Build = &BuildCurrencyAdvanceReport;
    type.AfterStore = &StoreCurrencyAdvanceReport;
    return type;
}

ledger::BuiltDocument BuildAdvanceReport(data::Session& db,
                                         const std::vector<ledger::DocumentRow>& rows) {
    ledger::BuiltDocument doc = Started(ReadHead(ar::HeadRow(ledger::HeaderRow(rows, ar::kHead))));
    ledger::PostingCollector postings(db);
    for (const auto& row : rows) {
        if (row.TipRec == ar::kHead)
            continue;
        if (row.TipRec != ar::kLine)
            ledger::RefuseRowKind(row);
        const ar::LineRow r(row);
        PostThrough(postings, row.No, r.SmetkaPath(), {r.MSmetka()}, r.SmetkaAvansPath(), r.Stoin(),
                    r.Kol(), 0, core::Trim(r.Dop()));
    }
    doc.Postings = postings.Take();
    return doc;
}

ledger::BuiltDocument BuildCurrencyAdvanceReport(data::Session& db,
                                                 const std::vector<ledger::DocumentRow>& rows) {
    ledger::BuiltDocument doc =
        Started(ReadHead(ar::CurrencyHeadRow(ledger::HeaderRow(rows, ar::kCurrencyHead))));
    ledger::PostingCollector postings(db);
    for (const auto& row : rows) {
        if (row.TipRec == ar::kCurrencyHead)
            continue;
        if (row.TipRec != ar::kCurrencyLine)
            ledger::RefuseRowKind(row);
        const ar::CurrencyLineRow r(row);
        PostThrough(postings, row.No, r.SmetkaPath(), {r.MSmetka()}, r.SmetkaAvansPath(), r.Stoin(),
                    ReadsTrue(r.KolYN()) ? r.KolValuta() : 0, r.KolRealValuta(),
                    core::Trim(r.Dop()));
    }
    doc.Postings = postings.Take();
    return doc;
}

void StoreAdvanceReport(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                        const ledger::BuiltDocument&, const ledger::StoredDocument& stored) {
    WriteRegister(db, "MAvOtchet", ReadHead(ar::HeadRow(ledger::HeaderRow(rows, ar::kHead))),
                  stored, nullptr);
}

void StoreCurrencyAdvanceReport(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                                const ledger::BuiltDocument&,
                                const ledger::StoredDocument& stored) {
    const ar::CurrencyHeadRow r(ledger::HeaderRow(rows, ar::kCurrencyHead));
    const std::string valuta = core::Trim(r.VidVal());
    WriteRegister(db, "MValOtchet", ReadHead(r), stored, &valuta);
}

} // namespace cash
