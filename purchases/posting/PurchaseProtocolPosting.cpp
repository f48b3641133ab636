// The posting builder of the purchase protocols and the registers their store and reversal
// keep.
#include "purchases/posting/PurchaseProtocolPosting.h"

#include <string>

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "purchases/posting/PurchaseInvoicePosting.h"
#include "purchases/posting/PurchaseProtocolRowViews.h"
#include "purchases/posting/SupplierOrderQuantities.h"
#include "warehouse/posting/WarehouseBuilderRules.h"

namespace purchases {

namespace {

namespace pr = protocol_rows;
using ledger::AccountPath;
using ledger::DocumentError;
using ledger::DocumentRow;

// The account of a parameter row; the save is refused when the firm has none.
std::string ParamAccount(data::Session& db, int no) {
    // A null Sm and a blank one end up as the same empty text, so both refuse the save and callers
    // get a trimmed, non-empty account.
    const auto v = db.Db().QueryValue("SELECT Sm FROM DBSys.ParamAcc WHERE No = ?", {no});
    const std::string sm = v.IsNull() ? std::string() : core::Trim(v.AsString());
    if (sm.empty())
        throw DocumentError("Липсва сметка в параметър " + std::to_string(no) + " на сметкоплана");
    return sm;
}

// Levels are trimmed here but sm is not, so a caller passing an account from a row trims it first.
// Levels past the end of An are dropped without an error, and those not given keep their default.
AccountPath Path(const std::string& sm, std::initializer_list<std::string> levels) {
    AccountPath p;
    p.Sm = sm;
    std::size_t i = 0;
    for (const auto& l : levels)
        if (i < p.An.size())
            p.An[i++] = core::Trim(l);
    return p;
}

const DocumentRow& ProtocolHeaderOf(const std::vector<DocumentRow>& rows) {
    return warehouse::WarehouseHeaderRow(rows, pr::kHeader);
}

// A deal text that is no number counts as 0, for which ProtocolNumberScope gives nullopt.
int DealOf(const pr::HeaderRow& h) {
    return core::TryStrToInt(core::Trim(h.Sdel())).value_or(0);
}

// An unreadable date is stored as an empty Value and does not stop the save; a readable one goes
// in as ISO text.
data::Value DateValue(const std::string& text) {
    const auto d = core::TryStrToDate(core::Trim(text));
    return d ? data::Value(core::ToIsoDate(*d)) : data::Value();
}

// Runs as the after-store step, so the number and rate come from the head the builder made and
// agree with the postings. A refusal here is an exception thrown after the document was written.
void StoreProtocol(data::Session& db, const std::vector<DocumentRow>& rows,
                   const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const pr::HeaderRow h(ProtocolHeaderOf(rows));
    auto& d = db.Db();
    const std::string supplier = core::Trim(h.NDost());
    const std::string& number = built.Head.NDoc;
    // Must come before the INSERT, which would otherwise make the query find this protocol's own
    // row. The test is by supplier and number, whatever the deal.
    if (!d.QueryValue("SELECT 1 FROM DBSys.PrtDost WHERE NDost = ? AND NDoc = ?",
                      {supplier, number})
             .IsNull())
        throw DocumentError("Съществуващ номер протокол за избрания доставчик!");
    // Deal 11, whose scope is "", and a deal without a scope both store an empty Sm.
    const std::string scope = ProtocolNumberScope(DealOf(h), supplier).value_or("");
    // Godina, Mesec, Sar1 and Sar2 are the key by which ReverseProtocol finds this row again, so
    // both statements have to use the same four columns.
    d.Execute("INSERT INTO DBSys.PrtDost (NDost, NDoc, Vop, VidVal, ValKurs, VidDoc, DataDoc, "
              "FKInfo, Godina, Mesec, Sar1, Sar2, Sm) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
              "?)",
              {supplier, number, core::SameText(core::Trim(h.VOPFL()), "True") ? "True" : "False",
               core::Trim(h.Valuta()), built.Head.VKurs, core::Trim(h.Sdel()),
               DateValue(h.DocDate()), core::Trim(h.VopNFakt()), stored.Godina, stored.Mesec,
               stored.Arh.Sar1, stored.Arh.Sar2, scope});
    if (stored.Ned == kReceivedProtocolNed)
        ApplyProtocolDeliveries(db, rows, 1);
}

// Undoes StoreProtocol. The row goes by the original's archive key, not by supplier and number,
// and that frees the number for a new protocol.
void ReverseProtocol(data::Session& db, const ledger::StoredDocument& original,
                     const ledger::StoredDocument&) {
    db.Db().Execute(
        "DELETE FROM DBSys.PrtDost WHERE Godina = ? AND Mesec = ? AND Sar1 = ? AND Sar2 = ?",
        {original.Godina, original.Mesec, original.Arh.Sar1, original.Arh.Sar2});
    // This step is handed no rows, so the received goods are read back from the stored original
    // and applied with sign -1.
    if (original.Ned == kReceivedProtocolNed)
        ApplyProtocolDeliveries(db, StoredRowsOf(db, original, {pr::kReceived}), -1);
}

} // namespace

// An empty string is a scope, while nullopt means there is none, so callers must tell them apart.
// Deal 13 gives the trimmed supplier, 24 gives "@VOP", and 16 falls through to nullopt.
std::optional<std::string> ProtocolNumberScope(int deal, const std::string& supplier) {
    if (deal == 11 || deal == 19)
        return std::string();
    if (deal >= 12 && deal <= 14)
        return core::Trim(supplier);
    if (deal == 15 || (deal >= 23 && deal <= 26))
        return std::string("@VOP");
    if (deal == 21 || deal == 22)
        return std::string("CHL163A");
    return std::nullopt;
}

// The header is read and checked first, since each row's posting depends on its number, rate,
// supplier or currency. The rows are then posted in one pass in their given order.
ledger::BuiltDocument BuildPurchaseProtocol(data::Session& db,
                                            const std::vector<DocumentRow>& rows) {
    const DocumentRow& headerRow = ProtocolHeaderOf(rows);
    const pr::HeaderRow h(headerRow);
    ledger::BuiltDocument doc;
    doc.Head = warehouse::WarehouseHead(h.SchDate(), h.ENDoc(), h.DocDate());
    if (!doc.Head.DataSch)
        throw DocumentError("Невалидна счетоводна дата \"" + h.SchDate() + "\"");
    if (doc.Head.NDoc.empty())
        throw DocumentError("Липсва номер на документа на ред " + std::to_string(headerRow.No));
    doc.Head.KWidDoc = DealOf(h);
    doc.Head.KVidVal = core::TryStrToInt(core::Trim(h.Valuta())).value_or(0);
    // An unset rate of 0 would turn the converted amounts into zero, so it counts as 1. A negative
    // one would flip their sign and is refused.
    double rate = h.Rate();
    if (rate == 0)
        rate = 1;
    if (rate < 0)
        throw DocumentError("Невалидно число \"" + h.RateText() + "\" на ред " +
                            std::to_string(headerRow.No));
    doc.Head.VKurs = rate;
    const int decimals = ledger::ReadDecimals(db).Amount;
    // Each row is rounded by itself. At rate 1.95583 and 2 decimals, 0.10 becomes 0.20, so three
    // such rows post 0.60, while 0.30 converted at once would give 0.59.
    const auto inLeva = [&](double amount) {
        return core::Currency::FromDouble(amount * rate).Round(decimals).ToDouble();
    };
    const std::string supplier = core::Trim(h.NDost());
    const std::string number = doc.Head.NDoc;
    const std::string currency = core::Trim(h.Valuta());
    ledger::PostingCollector postings(db);
    bool vatRow = false;
    for (const auto& row : rows) {
        switch (row.TipRec) {
        case pr::kReceived: {
            const pr::GoodsRow g(row);
            const std::string material = core::Trim(g.Mat_Usl());
            // The currency goes in as the header's text, not as the parsed KVidVal. The unit price
            // is a level too, so one material received at two prices lies on two paths; changing
            // the order or format of the levels would part new receipts from those already posted.
            const AccountPath protocol =
                Path(ParamAccount(db, 20),
                     {supplier, material, number, currency, core::DotFloatToStr(g.EdCena())});
            postings.Post(row.No, ledger::TrimmedPath(g.SmetkaPath()), protocol, inLeva(g.Suma()),
                          g.Kol1());
            break;
        }
        case pr::kReturned: {
            const pr::GoodsRow g(row);
            // CenaSch is rounded but not multiplied by the rate, unlike the other amounts. The
            // debit is the path carried by the row, not one rebuilt from this header, because the
            // goods belong to an earlier protocol.
            const AccountPath stock =
                Path(core::Trim(g.Smetka_Pr()), {g.BSkl(), g.Mat_Usl(), g.An3_Pr()});
            postings.Post(row.No, ledger::TrimmedPath(g.SmetkaPath()), stock,
                          core::Currency::FromDouble(g.CenaSch()).Round(decimals).ToDouble(),
                          g.Kol1());
            break;
        }
        // Parameter 3000 is looked up inside the case, so a firm without it is refused only when a
        // service or asset row is present. The quantity is 0 because these rows post value alone.
        case pr::kService:
        case pr::kAsset: {
            const pr::ServiceRow s(row);
            postings.Post(row.No, ledger::TrimmedPath(s.SmetkaPath()),
                          Path(ParamAccount(db, 3000), {supplier, number}), inLeva(s.SumaKt()), 0);
            break;
        }
        // The break under the if leaves the switch, not the loop, so rows after a second VAT
        // ledger row are still posted. Both accounts are texts such as "4531/1/2", hence
        // AccountPathOfText instead of Path.
        case pr::kVatLedger: {
            if (vatRow)
                break; // the self-assessment row is the VAT ledger's only
            vatRow = true;
            const pr::VatLedgerRow v(row);
            postings.Post(row.No, AccountPathOfText(ParamAccount(db, 3)),
                          AccountPathOfText(v.Account17()), inLeva(v.VAT()), 0);
            break;
        }
        case pr::kCoop: {
            // A memo of the cooperative's book value: read, never posted.
            const pr::CoopRow c(row);
            (void)c.Kol();
            (void)c.Stoinost();
            break;
        }
        case pr::kHeader:
        case pr::kText:
            break;
        // A row kind without a case above is refused, so a new kind needs its own case even if it
        // posts nothing.
        default:
            ledger::RefuseRowKind(row);
        }
    }
    doc.Postings = postings.Take();
    return doc;
}

// Both protocols share these steps; StoreProtocol and ReverseProtocol tell them apart by the
// stored Ned. The number also serves as the third level of the right.
ledger::DocumentType PurchaseProtocolType(int ned) {
    ledger::DocumentType type;
    type.Ned = ned;
    type.RightL1 = 1;
    type.RightL2 = 973;
    type.RightL3 = ned;
    type.CheckValues = &pr::CheckRowValues;
    type.Build = &BuildPurchaseProtocol;
    type.AfterStore = &StoreProtocol;
    type.AfterReverse = &ReverseProtocol;
    type.VatRowKind = pr::kVatLedger;
    return type;
}

// The last call extends the supplier order type, which has to be registered by then; if it is not,
// the order quantities are silently left out.
void RegisterPurchaseProtocolTypes() {
    ledger::RegisterDocumentType(PurchaseProtocolType(kReceivedProtocolNed));
    ledger::RegisterDocumentType(PurchaseProtocolType(kReturnedProtocolNed));
    RegisterSupplierOrderQuantities();
}

} // namespace purchases
