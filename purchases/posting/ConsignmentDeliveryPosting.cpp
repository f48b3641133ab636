// The posting builder of the consignment delivery protocol (9750) and its register ConsiPrt.
#include "purchases/posting/ConsignmentDeliveryPosting.h"

#include <string>

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "purchases/posting/ConsignmentDeliveryRowViews.h"
#include "warehouse/posting/WarehouseBuilderRules.h"

namespace purchases {

namespace {

namespace cdr = consignment_rows;

// Shared by the build and store steps, so both read the same header row.
const ledger::DocumentRow& ConsignmentHeaderOf(const std::vector<ledger::DocumentRow>& rows) {
    return warehouse::WarehouseHeaderRow(rows, cdr::kHeader);
}

// The document date as typed ("dd.MM.yyyy") in the stored form; null when it does not read.
data::Value ConsignmentDocDate(const std::string& text) {
    const auto d = core::TryStrToDate(core::Trim(text));
    return d ? data::Value(core::ToIsoDate(*d)) : data::Value();
}

// Runs after the document is stored, because the register row needs its year, month and archive
// keys. An empty number is refused, as is one already registered for the supplier.
void StoreConsignmentDelivery(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                              const ledger::BuiltDocument&, const ledger::StoredDocument& stored) {
    const cdr::HeaderRow header(ConsignmentHeaderOf(rows));
    const std::string supplier = core::Trim(header.NDost());
    const std::string number = core::Trim(header.ENDoc());
    if (number.empty())
        throw ledger::DocumentError("Липсва номер на документа");
    // Uniqueness is per supplier: two suppliers may both have a protocol 7, but a second 7 from
    // the same one is refused. Both values are trimmed first, so stray spaces do not make a number
    // look new.
    const auto used = db.Db().QueryValue(
        "SELECT count(*) FROM DBSys.ConsiPrt WHERE NCust = ? AND NProt = ?", {supplier, number});
    if (used.AsLargeInt() > 0)
        throw ledger::DocumentError("Съществуващ номер протокол за избрания доставчик!");
    // The last four columns tie the row to its document, and ReverseConsignmentDelivery finds it
    // by them. A date that does not read is stored as null.
    db.Db().Execute("INSERT INTO DBSys.ConsiPrt (NCust, NProt, DateP, Godina, Mesec, Sar1, Sar2) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?)",
                    {supplier, number, ConsignmentDocDate(header.DocDate()), stored.Godina,
                     stored.Mesec, stored.Arh.Sar1, stored.Arh.Sar2});
}

// Deletes by the original document's keys, not those of the reversing one. With the row gone, the
// supplier's protocol number can be used again.
void ReverseConsignmentDelivery(data::Session& db, const ledger::StoredDocument& original,
                                const ledger::StoredDocument&) {
    db.Db().Execute("DELETE FROM DBSys.ConsiPrt WHERE Godina = ? AND Mesec = ? AND Sar1 = ? AND "
                    "Sar2 = ?",
                    {original.Godina, original.Mesec, original.Arh.Sar1, original.Arh.Sar2});
}

} // namespace

// Builds the head from the header row and one posting per goods row. It writes nothing to the
// register; that is left to StoreConsignmentDelivery.
ledger::BuiltDocument BuildConsignmentDelivery(data::Session& db,
                                               const std::vector<ledger::DocumentRow>& rows) {
    ledger::BuiltDocument doc;
    const cdr::HeaderRow header(ConsignmentHeaderOf(rows));
    doc.Head = warehouse::WarehouseHead(header.SchDate(), header.ENDoc(), header.DocDate());
    double rate = header.Rate();
    // A zero rate means no conversion; left as 0 it would wipe out every amount.
    if (rate == 0)
        rate = 1;
    ledger::PostingCollector postings(db);
    for (const auto& row : rows) {
        // The header was already read above and carries no posting of its own.
        if (row.TipRec == cdr::kHeader)
            continue;
        if (row.TipRec != cdr::kGoods)
            ledger::RefuseRowKind(row);
        const cdr::GoodsRow line(row);
        // Only the amount is converted: 50 at a rate of 2 posts 100, while the quantity goes in
        // unchanged. The row number is passed along with each posting.
        postings.Post(row.No, ledger::TrimmedPath(line.SmetkaPath()),
                      ledger::TrimmedPath(line.Smetka_PrPath()), line.Suma() * rate, line.Kol1());
    }
    doc.Postings = postings.Take();
    return doc;
}

// Ties the protocol's steps together: row checks, building, and the pair of hooks that add and
// remove its register row. The two hooks must be changed together, as one deletes by the keys the
// other writes.
ledger::DocumentType ConsignmentDeliveryType() {
    ledger::DocumentType type;
    type.Ned = kConsignmentDeliveryNed;
    type.RightL1 = 1;
    type.RightL2 = 975;
    type.RightL3 = kConsignmentDeliveryNed;
    type.CheckValues = &cdr::CheckRowValues;
    type.Build = &BuildConsignmentDelivery;
    type.AfterStore = &StoreConsignmentDelivery;
    type.AfterReverse = &ReverseConsignmentDelivery;
    return type;
}

} // namespace purchases
