// The posting builder of the delivery into a shop and its register of numbers.
#include "shop/posting/ShopDeliveryPosting.h"

#include <cmath>

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "shop/posting/ShopAnalytics.h"
#include "shop/posting/ShopDeliveryRowViews.h"
#include "shop/posting/ShopDocumentHead.h"
#include "shop/posting/ShopNumbers.h"

namespace shop {

namespace {

namespace dr = delivery_rows;

// The row kind the source code takes: 3062 from a warehouse, 3063 from a shop.
std::int64_t RowKindOfSource(const std::string& source) {
    // The code is compared exactly, so BuildDelivery trims it first. The kind returned here is the
    // one PostShopLines then demands of every line, so one delivery can't mix warehouse rows with
    // shop rows.
    if (source == "1")
        return dr::kFromWarehouse;
    if (source == "2")
        return dr::kFromShop;
    throw ledger::DocumentError("Непознат код на приход в магазина!");
}

// Checks one row and turns it into three postings, all with the shop path on the debit side. A
// sale value of 12.00 made of stock 8.00, markup 2.00 and VAT 2.00 debits the shop with 8, 2 and
// 2, which adds up to 12.
void PostLine(ledger::PostingCollector& postings, const dr::LineRow& line) {
    const double sale = line.SaleValue(), stock = line.Sklad_st(), markup = line.Nadcenka(),
                 vat = line.DDS();
    // Compared in whole stotinki, since sums of doubles such as 0.1 + 0.2 don't equal 0.3 exactly.
    // Each amount is rounded on its own before the addition, so parts with fractions of a stotinka
    // can add up to a different total.
    if (Stotinki(sale) != Stotinki(stock) + Stotinki(markup) + Stotinki(vat))
        throw ledger::DocumentError("Редът на материал " + core::Trim(line.MatNo()) +
                                    " не е балансиран!");
    const ledger::AccountPath shopPath = ledger::TrimmedPath(line.MagSmetkaPath());
    const std::int64_t no = line.RowNo();
    const double quantity = line.Amount();
    // The arguments after the paths are the sum, the debit quantity and the credit quantity. Only
    // this posting gives the shop its quantity; the two below pass 0 on the debit side, or the
    // goods would be counted three times.
    postings.PostMove(no, shopPath, ledger::TrimmedPath(line.SmetkaPath()), stock, quantity,
                      quantity);
    // The markup and VAT accounts carry the quantity too, so that the shop's later documents
    // take a unit markup and a unit VAT from their balances.
    postings.PostMove(no, shopPath, ledger::TrimmedPath(line.NadcSmetkaPath()), markup, 0,
                      quantity);
    postings.PostMove(no, shopPath, ledger::TrimmedPath(line.DDSSmetkaPath()), vat, 0, quantity);
}

} // namespace

// Builds the whole document in memory: the accounts check, the head, the lines, then the number if
// none was sent. The register is not written here but in StoreDelivery, which needs the archive
// key of the stored document.
ledger::BuiltDocument BuildDelivery(data::Session& db,
                                    const std::vector<ledger::DocumentRow>& rows) {
    // Only the presence of the row is tested. The accounts posted to come from the paths each line
    // carries.
    if (!ReadShopAccounts(db))
        throw ledger::DocumentError(kShopAccountsMissing);
    const dr::HeadRow head(ledger::HeaderRow(rows, dr::kHead));
    const std::int64_t lineKind = RowKindOfSource(core::Trim(head.KodMag()));
    ledger::BuiltDocument doc = ShopDocumentWithHead(head.NDoc(), head.SchDate(), head.DocDate());
    ledger::PostingCollector postings(db);
    // The collector is captured by reference, which holds because PostShopLines calls the function
    // before it returns and doesn't keep it.
    PostShopLines(rows, dr::kHead, lineKind, [&postings](const ledger::DocumentRow& row) {
        PostLine(postings, dr::LineRow(row));
    });
    // Drawn after the lines have passed, so a document refused for one of its rows takes no number
    // from the counter.
    if (doc.Head.NDoc.empty())
        doc.Head.NDoc = DrawShopNumber(db, kDeliveryCounter, kDeliveryRegister,
                                       "Не може да бъде получен номер на документа за доставка");
    doc.Postings = postings.Take();
    return doc;
}

// Writes the document's number with its year, month and archive key. The key is what
// ReverseDelivery later finds the row by.
void StoreDelivery(data::Session& db, const std::vector<ledger::DocumentRow>&,
                   const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const std::string& number = built.Head.NDoc;
    // A drawn number was already checked against the register in DrawShopNumber, but a number that
    // was sent meets its first check here. The exception refuses the save.
    if (RegisterHolds(db, kDeliveryRegister, number))
        throw ledger::DocumentError(kNumberTaken);
    db.Db().Execute("INSERT INTO DBSys.MMagazin (NoIsk, Year, Month, ArhNo1, ArhNo2) VALUES (?, "
                    "?, ?, ?, ?)",
                    {number, stored.Godina, stored.Mesec, stored.Arh.Sar1, stored.Arh.Sar2});
}

// Deletes by the archive key of the original, not by number, so the row removed is the one that
// document wrote. Its number can then be used again.
void ReverseDelivery(data::Session& db, const ledger::StoredDocument& original,
                     const ledger::StoredDocument&) {
    db.Db().Execute("DELETE FROM DBSys.MMagazin WHERE ArhNo1 = ? AND ArhNo2 = ?",
                    {original.Arh.Sar1, original.Arh.Sar2});
}

// Ties the steps to the document number: the values check, the build, the register row after
// storing and its removal after a reversal. The three right levels form the feature a user needs
// for posting.
ledger::DocumentType DeliveryType() {
    ledger::DocumentType type;
    type.Ned = kDeliveryNed;
    type.RightL1 = 1;
    type.RightL2 = 706;
    type.RightL3 = 306;
    type.CheckValues = [](std::int64_t tipRec, std::int64_t rowNo,
                          const std::vector<std::string>& values) {
        // Rows of other kinds, the head among them, pass without this check.
        if (dr::LineRow::IsKind(tipRec))
            dr::LineRow(tipRec, rowNo, values).CheckNumbers();
    };
    type.Build = &BuildDelivery;
    type.AfterStore = &StoreDelivery;
    type.AfterReverse = &ReverseDelivery;
    return type;
}

} // namespace shop
