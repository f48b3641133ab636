// The posting builder of the transfer between shops and its register of numbers.
#include "shop/posting/ShopTransferPosting.h"

#include <string>

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "shop/posting/ShopAnalytics.h"
#include "shop/posting/ShopDocumentHead.h"
#include "shop/posting/ShopNumbers.h"
#include "shop/posting/ShopTransferRowViews.h"

namespace shop {

namespace {

namespace tr = transfer_rows;

// The three moves of a transfer: the shop account to the receiving side, the markup and VAT
// accounts to the giving side.
void PostMoves(ledger::PostingCollector& postings, std::int64_t no, const std::string& shop,
               const std::string& markup, const std::string& vatAccount,
               const ShopLevels& receiving, const ShopLevels& giving, double sale, double markupSum,
               double vat, double quantity) {
    // All three moves carry the row's number, with the debit path first and the credit path
    // second. The shop account takes the whole sale value, so the net value is never posted by
    // itself. With sale 120.00, markup 20.00 and VAT 20.00, the receiving side is left with 120.00
    // - 20.00 - 20.00 = 80.00.
    postings.PostMove(no, ShopLevelPath(shop, receiving), ShopLevelPath(shop, giving), sale,
                      quantity, quantity);
    // The sides are swapped here and for the VAT: the giving levels are debited and the receiving
    // ones credited, so both sums follow the goods. With the order of the shop move they would
    // grow at the giver instead.
    postings.PostMove(no, ShopLevelPath(markup, giving), ShopLevelPath(markup, receiving),
                      markupSum, quantity, quantity);
    postings.PostMove(no, ShopLevelPath(vatAccount, giving), ShopLevelPath(vatAccount, receiving),
                      vat, quantity, quantity);
}

void PostLine(ledger::PostingCollector& postings, const tr::LineRow& l) {
    const std::string material = core::Trim(l.MatNo());
    // Each amount is turned into stotinki before the addition, so fractions of a double cannot
    // fail a balanced row: 120.00 against 80.00 + 20.00 + 20.00 passes as 12000 = 12000, while
    // 120.01 is refused.
    if (Stotinki(l.SaleValue()) !=
        Stotinki(l.Sklad_st()) + Stotinki(l.Nadcenka()) + Stotinki(l.DDS()))
        throw ledger::DocumentError("Редът на материал " + material + " не е балансиран!");
    // Zero is refused along with negative amounts, because this quantity goes into all three
    // moves.
    if (l.Amount() <= 0)
        throw ledger::DocumentError("Редът на материал " + material + " няма количество!");
    // The An levels are the receiving side and the GAn levels the giving side. Exchanging the two
    // lists would turn the transfer round without failing a check.
    PostMoves(postings, l.RowNo(), l.MagSmetka(), l.NadcSmetka(), l.DDSSmetka(),
              {l.An1(), l.An2(), l.An3(), l.An4(), l.An5()},
              {l.GAn1(), l.GAn2(), l.GAn3(), l.GAn4(), l.GAn5()}, l.SaleValue(), l.Nadcenka(),
              l.DDS(), l.Amount());
}

void PostTotal(ledger::PostingCollector& postings, const tr::TotalRow& t) {
    // A total row is checked without a net value, so only a lower bound can be tested. With markup
    // 20.00 and VAT 20.00 a total of 40.00 passes and 39.99 is refused.
    if (Stotinki(t.Total()) <= 0 ||
        Stotinki(t.Total()) < Stotinki(t.MarkupSum()) + Stotinki(t.VatSum()))
        throw ledger::DocumentError("Сумата на преместването е по-малка от надценката и ДДС!");
    // Layout 4 keeps just the MOL in the first level, so the shop and material arguments stay
    // empty. The receiver's MolPol comes before the giver's Mol, and the quantity is 0 because a
    // total counts no pieces.
    PostMoves(postings, t.RowNo(), t.MagSmetka(), t.NadcSmetka(), t.DDSSmetka(),
              ResolveShopAnalytics(4, "", t.MolPol(), ""), ResolveShopAnalytics(4, "", t.Mol(), ""),
              t.Total(), t.MarkupSum(), t.VatSum(), 0);
}

// One registered row is enough for the whole document. IsKind is asked before a view is built over
// the row, so the header is passed over.
bool CarriesVat(const std::vector<ledger::DocumentRow>& rows) {
    for (const auto& row : rows) {
        if (tr::LineRow::IsKind(row.TipRec) &&
            core::Trim(tr::LineRow(row).RegDDS()) == "Регистрирана")
            return true;
        if (tr::TotalRow::IsKind(row.TipRec) &&
            core::Trim(tr::TotalRow(row).RegDDS()) == "Регистрирана")
            return true;
    }
    return false;
}

// Both ends of a period belong to it, which is why the same day is bound twice. No matching period
// reads as null.
bool InVatPeriod(data::Session& db, core::DateTime day) {
    const std::string iso = core::ToIsoDate(day);
    return !db.Db()
                .QueryValue("SELECT 1 FROM DBSys.DDS_Period WHERE PStart <= ? AND PFinish >= ?",
                            {iso, iso})
                .IsNull();
}

} // namespace

ledger::BuiltDocument BuildTransfer(data::Session& db,
                                    const std::vector<ledger::DocumentRow>& rows) {
    // The accounts are only required to exist here; the moves use the accounts written in the
    // rows.
    if (!ReadShopAccounts(db))
        throw ledger::DocumentError(kShopAccountsMissing);
    const tr::HeadRow head(ledger::HeaderRow(rows, tr::kHead));
    ledger::BuiltDocument doc = ShopDocumentWithHead(head.NDoc(), head.SchDate(), head.DocDate());
    if (core::Trim(head.MagPol()).empty() || core::Trim(head.MolPol()).empty())
        throw ledger::DocumentError("Не е попълнен магазинът или МОЛ получател!");
    ledger::PostingCollector postings(db);
    int lines = 0, totals = 0;
    for (const auto& row : rows) {
        if (row.TipRec == tr::kHead)
            continue;
        if (row.TipRec == tr::kLine) {
            PostLine(postings, tr::LineRow(row));
            ++lines;
        } else if (row.TipRec == tr::kTotal) {
            PostTotal(postings, tr::TotalRow(row));
            ++totals;
        } else {
            ledger::RefuseRowKind(row);
        }
    }
    if (lines + totals == 0)
        throw ledger::DocumentError("Няма въведени редове!");
    // A transfer with VAT needs the VAT period of its accounting date.
    if (CarriesVat(rows) && !InVatPeriod(db, *doc.Head.DataSch))
        throw ledger::DocumentError(
            "Въведената счетоводна дата не попада в никой счетоводен период!");
    // One total row is accepted only alone. Two totals, or a total beside lines, could post the
    // same goods twice.
    if (totals > 1 || (totals && lines))
        throw ledger::DocumentError("Преместването е или по редове, или с една обща сума!");
    // The number is drawn after all the checks above, so a refused document does not reach the
    // counter. A typed number is kept as it is.
    if (doc.Head.NDoc.empty())
        doc.Head.NDoc = DrawShopNumber(db, kTransferCounter, kTransferRegister,
                                       "Не може да бъде получен номер на преместването");
    doc.Postings = postings.Take();
    return doc;
}

void StoreTransfer(data::Session& db, const std::vector<ledger::DocumentRow>&,
                   const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    // The number comes from the built head, since a drawn number is not in the rows the
    // workstation sent.
    const std::string& number = built.Head.NDoc;
    RegisterShopNumber(db, kTransferRegister, number, "Съществува такъв номер искане !", stored);
}

void ReverseTransfer(data::Session& db, const ledger::StoredDocument& original,
                     const ledger::StoredDocument&) {
    // The number freed is that of the reversed transfer; the reversal's own record is not needed.
    FreeShopNumber(db, kTransferRegister, original);
}

ledger::DocumentType TransferType() {
    ledger::DocumentType type;
    type.Ned = kTransferNed;
    type.RightL1 = 1;
    type.RightL2 = 706;
    type.RightL3 = 308;
    // Only line and total rows have their numbers checked here; other kinds pass, and
    // BuildTransfer deals with them.
    type.CheckValues = [](std::int64_t tipRec, std::int64_t rowNo,
                          const std::vector<std::string>& values) {
        if (tr::LineRow::IsKind(tipRec))
            tr::LineRow(tipRec, rowNo, values).CheckNumbers();
        else if (tr::TotalRow::IsKind(tipRec))
            tr::TotalRow(tipRec, rowNo, values).CheckNumbers();
    };
    type.Build = &BuildTransfer;
    type.AfterStore = &StoreTransfer;
    type.AfterReverse = &ReverseTransfer;
    return type;
}

} // namespace shop
