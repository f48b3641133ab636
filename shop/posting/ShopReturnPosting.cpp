// The posting builder of the return from a shop and its register of numbers.
#include "shop/posting/ShopReturnPosting.h"

#include <cmath>
#include <string>

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "shop/posting/ShopAnalytics.h"
#include "shop/posting/ShopDocumentHead.h"
#include "shop/posting/ShopNumbers.h"
#include "shop/posting/ShopReturnRowViews.h"

namespace shop {

namespace {

namespace rr = return_rows;

// Posts one returned row as the mirror of a delivery: the shop path moves to the credit side. A
// row sent as sale -12, stock -8, markup -2, VAT -2 and amount -3 debits the warehouse with 8, the
// markup with 2 and the VAT with 2, and credits the shop with 12 in all.
void PostLine(ledger::PostingCollector& postings, const rr::LineRow& line) {
    // The row carries its amounts negated; the postings take them back to positive.
    const double sale = -line.SaleValue(), stock = -line.Sklad_st(), markup = -line.Nadcenka(),
                 vat = -line.DDS(), quantity = -line.Amount();
    const std::string material = core::Trim(line.MatNo());
    // The same rule as for a delivery, in whole stotinki: with the row above, 1200 = 800 + 200 +
    // 200.
    if (Stotinki(sale) != Stotinki(stock) + Stotinki(markup) + Stotinki(vat))
        throw ledger::DocumentError("Редът на материал " + material + " не е балансиран!");
    // The amount is already turned positive here, so this refuses both a row with 0 and one sent
    // with a positive amount, which would post as a delivery.
    if (quantity <= 0)
        throw ledger::DocumentError("Редът на материал " + material +
                                    " няма количество за връщане!");
    const ledger::AccountPath shopPath = ledger::TrimmedPath(line.MagSmetkaPath());
    const std::int64_t no = line.RowNo();
    // The warehouse gains the quantity and the shop loses it. This is the only one of the three
    // postings that changes the shop's quantity.
    postings.PostMove(no, ledger::TrimmedPath(line.SmetkaPath()), shopPath, stock, quantity,
                      quantity);
    // The quantity stands on the debit side and the shop's side gets 0. It takes back what the
    // delivery credited to the markup account, so that the account's value and quantity fall
    // together and its unit markup stays usable.
    postings.PostMove(no, ledger::TrimmedPath(line.NadcSmetkaPath()), shopPath, markup, quantity,
                      0);
    postings.PostMove(no, ledger::TrimmedPath(line.DDSSmetkaPath()), shopPath, vat, quantity, 0);
}

} // namespace

// Runs the steps of a delivery with one line kind, so no source code is read from the head. The
// result is held in memory; StoreReturn writes the register once the document has its archive key.
ledger::BuiltDocument BuildReturn(data::Session& db, const std::vector<ledger::DocumentRow>& rows) {
    // The row of accounts must exist, though the paths posted to are those of the lines.
    if (!ReadShopAccounts(db))
        throw ledger::DocumentError(kShopAccountsMissing);
    const rr::HeadRow head(ledger::HeaderRow(rows, rr::kHead));
    ledger::BuiltDocument doc = ShopDocumentWithHead(head.NDoc(), head.SchDate(), head.DocDate());
    ledger::PostingCollector postings(db);
    PostShopLines(rows, rr::kHead, rr::kLine, [&postings](const ledger::DocumentRow& row) {
        PostLine(postings, rr::LineRow(row));
    });
    // Waits until every line has been posted, so a refused row uses up no number. A number that
    // was sent is kept as it is and meets the register in StoreReturn.
    if (doc.Head.NDoc.empty())
        doc.Head.NDoc = DrawShopNumber(db, kReturnCounter, kReturnRegister,
                                       "Не може да бъде получен номер на документа за връщане");
    doc.Postings = postings.Take();
    return doc;
}

// Records the return's number under its archive key.
void StoreReturn(data::Session& db, const std::vector<ledger::DocumentRow>&,
                 const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const std::string& number = built.Head.NDoc;
    // The number is appended to the text here, because RegisterShopNumber throws the message
    // exactly as given.
    RegisterShopNumber(db, kReturnRegister, number, kReturnNumberTaken + number, stored);
}

// Uses the original document's key, not the reversal's, since the register row was written under
// the original. The number is free again afterwards.
void ReverseReturn(data::Session& db, const ledger::StoredDocument& original,
                   const ledger::StoredDocument&) {
    FreeShopNumber(db, kReturnRegister, original);
}

// Describes the return to the ledger. The order of the steps is build, store, then the register,
// because the register row needs the stored document's year, month and archive key.
ledger::DocumentType ReturnType() {
    ledger::DocumentType type;
    type.Ned = kReturnNed;
    type.RightL1 = 1;
    type.RightL2 = 706;
    type.RightL3 = 311;
    type.CheckValues = [](std::int64_t tipRec, std::int64_t rowNo,
                          const std::vector<std::string>& values) {
        // Limits the number check to line rows, since the head has no amounts to be read by
        // LineRow.
        if (rr::LineRow::IsKind(tipRec))
            rr::LineRow(tipRec, rowNo, values).CheckNumbers();
    };
    type.Build = &BuildReturn;
    type.AfterStore = &StoreReturn;
    type.AfterReverse = &ReverseReturn;
    return type;
}

} // namespace shop
