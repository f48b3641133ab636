// The head every shop document posts under.
#include "shop/posting/ShopDocumentHead.h"

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/Text.h"

namespace shop {

// Fills the number and the dates and leaves the postings to the caller. An empty number is
// accepted here, because the builders draw one for it later.
ledger::BuiltDocument ShopDocumentWithHead(const std::string& number, const std::string& schDate,
                                           const std::string& docDate) {
    ledger::BuiltDocument doc;
    doc.Head.NDoc = core::Trim(number);
    // Measured on the trimmed number, so spaces around it don't use up the 20 characters.
    if (core::Length(doc.Head.NDoc) > 20)
        throw ledger::DocumentError("Номерът на документа е по-дълъг от 20 знака!");
    doc.Head.DataSch = ledger::ParseDocumentDate(core::Trim(schDate));
    doc.Head.DataDoc = ledger::ParseDocumentDate(core::Trim(docDate));
    // Only the accounting date is required; a missing document date doesn't refuse the document
    // here.
    if (!doc.Head.DataSch)
        throw ledger::DocumentError("Липсва счетоводна дата!");
    return doc;
}

// Walks the rows in their order and hands each line to `post`, so lines are posted in the order
// they were sent. An exception from `post` ends the walk and reaches the caller.
void PostShopLines(const std::vector<ledger::DocumentRow>& rows, std::int64_t headKind,
                   std::int64_t lineKind,
                   const std::function<void(const ledger::DocumentRow&)>& post) {
    bool anyLine = false;
    for (const auto& row : rows) {
        // The head is skipped wherever it stands among the rows, and it doesn't count as a line: a
        // document with a head alone is refused below.
        if (row.TipRec == headKind)
            continue;
        // Checked before `post`, which would otherwise read the values of a row laid out for
        // another kind.
        if (row.TipRec != lineKind)
            ledger::RefuseRowKind(row);
        post(row);
        anyLine = true;
    }
    if (!anyLine)
        throw ledger::DocumentError("Няма въведени редове!");
}

// Joins an account and its levels into the path form the postings use. The levels keep their
// order, so level 0 becomes the first analytic.
ledger::AccountPath ShopLevelPath(const std::string& account, const ShopLevels& levels) {
    ledger::AccountPath p;
    p.Sm = core::Trim(account);
    for (std::size_t i = 0; i < 5; ++i)
        p.An[i] = core::Trim(levels[i]);
    return p;
}

} // namespace shop
