// The stock reservation's checks, its register rows and their removal on reversal.
#include "contracts/posting/StockReservations.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "contracts/posting/StockReservationRowViews.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingCollector.h"
#include "ledger/posting/StockCheck.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/Value.h"
#include "warehouse/posting/WarehouseBuilderRules.h"

namespace contracts {

namespace rr = reserve_rows;

namespace {

constexpr double kReserveTolerance = 1e-9;

// The build and store steps both take the date from here, so the stock is measured on the day
// written in the document's head.
core::DateTime ReservationDate(const std::vector<ledger::DocumentRow>& rows) {
    const rr::HeaderRow head(ledger::HeaderRow(rows, rr::kHeader));
    const auto date = ledger::ParseDocumentDate(core::Trim(head.Data()));
    if (!date)
        throw ledger::DocumentError(kReservationNoDate);
    return core::DateOf(*date);
}

ledger::BuiltDocument BuildStockReservation(data::Session&,
                                            const std::vector<ledger::DocumentRow>& rows) {
    const core::DateTime date = ReservationDate(rows);
    bool any = false;
    for (const auto& r : rows) {
        if (r.TipRec == rr::kHeader)
            continue;
        if (r.TipRec != rr::kReservation)
            ledger::RefuseRowKind(r);
        const rr::ReservationRow row(r);
        // The mark is checked here because the store step turns it into a reference without a null
        // test.
        if (ReservationKindOf(core::Trim(row.Vid())) == nullptr)
            throw ledger::DocumentError("Невалиден вид на резервацията: " + row.Vid());
        if (!ledger::ParseDocumentDate(core::Trim(row.Srok())))
            throw ledger::DocumentError(kReservationNoTerm);
        any = true;
    }
    // A document of a header alone ends here, since the loop skips the header without setting the
    // flag.
    if (!any)
        throw ledger::DocumentError(kReservationNothingNew);
    const rr::HeaderRow head(ledger::HeaderRow(rows, rr::kHeader));
    ledger::BuiltDocument doc;
    doc.Head.NDoc = core::Trim(head.OrderNo());
    doc.Head.DataSch = date;
    doc.Head.DataDoc = date;
    return doc;
}

// A missing or NULL setting means no, and so does any text other than exactly "True", such as
// "true" or "1".
bool ReserveBeyondStockAllowed(data::Database& d, int key) {
    const data::Value v = d.QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = "
                                       "703 AND Nomer = 788 AND VidNastr = ?",
                                       {key});
    return !v.IsNull() && v.AsString() == "True";
}

// The quantity of the item in the warehouse on its card's account of the kind at the date; 0
// when the card names no account.
double ReserveStockOfKind(data::Session& db, const ReservationKind& kind,
                          const std::string& warehouse, const std::string& item,
                          core::DateTime date) {
    // A column name can't be a bound parameter, so it is joined into the text; it comes from the
    // constant kReservationKinds and not from the row.
    const data::Value acc = db.Db().QueryValue(
        std::string("SELECT ") + kind.AccountField + " FROM DBKart.Mat WHERE Id = ?", {item});
    const std::string account = acc.IsNull() ? std::string() : core::Trim(acc.AsString());
    if (account.empty())
        return 0;
    const warehouse::MaterialLevels levels = warehouse::MaterialAccountLevels(db, account);
    // The places of warehouse and item depend on the account's own levels, and the other places
    // stay empty. With Warehouse 1 and Material 2 the path is account, warehouse, item and three
    // empty strings; a level must lie within 0 to 5.
    std::vector<std::string> path(6);
    path[0] = account;
    path[static_cast<std::size_t>(levels.Warehouse)] = warehouse;
    path[static_cast<std::size_t>(levels.Material)] = item;
    return ledger::AvailableQuantity(db, path, date);
}

// Sums without regard to Srok, so a reservation counts for as long as its row stays in the table.
// COALESCE turns the NULL sum of no rows into 0.
double ReserveTakenBefore(data::Database& d, const std::string& warehouse, const std::string& vid,
                          const std::string& item) {
    return d
        .QueryValue("SELECT COALESCE(SUM(Kol), 0) FROM DBSys.Reserve WHERE Sklad = ? AND Vid = ? "
                    "AND Stoka = ?",
                    {warehouse, vid, item})
        .AsFloat();
}

// Every reservation checked against the stock its kind has still free (the stock less what is
// reserved already, this document's earlier rows included), then written.
void StoreStockReservations(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                            const ledger::StoredDocument& stored) {
    data::Database& d = db.Db();
    const core::DateTime date = ReservationDate(rows);
    const rr::HeaderRow head(ledger::HeaderRow(rows, rr::kHeader));
    const std::string orderNo = core::Trim(head.OrderNo());
    using Key = std::tuple<std::string, std::string, std::string>;
    // Running total per warehouse, mark and item: what was reserved before plus this document's
    // rows so far.
    std::map<Key, double> taken;
    for (const auto& r : rows) {
        if (r.TipRec != rr::kReservation)
            continue;
        const rr::ReservationRow row(r);
        const std::string warehouse = core::Trim(row.Sklad()), vid = core::Trim(row.Vid()),
                          item = core::Trim(row.Stoka());
        const ReservationKind& kind = *ReservationKindOf(vid);
        const double qty = row.Kol();
        const Key key{warehouse, vid, item};
        const auto [at, added] = taken.emplace(key, 0.0);
        // The table is read once per key, on its first row. Later rows add to the total in memory,
        // which already holds the rows inserted meanwhile.
        if (added)
            at->second = ReserveTakenBefore(d, warehouse, vid, item);
        at->second += qty;
        // With 10 in stock and 4 reserved before, a row of 3 makes 7 and passes; a second row of 4
        // makes 11 and is refused. Where the setting allows more, the stock isn't worked out at
        // all.
        if (!ReserveBeyondStockAllowed(d, kind.NegativeStockKey) &&
            at->second > ReserveStockOfKind(db, kind, warehouse, item, date) + kReserveTolerance)
            throw ledger::StepRefused(kReservationShort);
        const auto term = ledger::ParseDocumentDate(core::Trim(row.Srok()));
        d.Execute("INSERT INTO DBSys.Reserve (Sar1, Sar2, RowNo, Sklad, Vid, Stoka, Klient, Kol, "
                  "Srok, NDoc) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {stored.Arh.Sar1, stored.Arh.Sar2, r.No, warehouse, vid, item,
                   core::Trim(row.Klient()), qty, core::ToIsoDate(core::DateOf(*term)), orderNo});
    }
}

} // namespace

// Compares exactly, so callers trim the mark first; "ГП" is found, its LookupCode "GP" is not. The
// pointer leads into a constant array and stays valid.
const ReservationKind* ReservationKindOf(const std::string& vid) {
    for (const auto& k : kReservationKinds)
        if (vid == k.Vid)
            return &k;
    return nullptr;
}

ledger::DocumentType StockReservationType() {
    ledger::DocumentType type;
    type.Ned = kReservationNed;
    type.RightL1 = kReservationMenu1;
    type.RightL2 = kReservationMenu2;
    type.RightL3 = kReservationNed;
    type.CheckValues = &rr::CheckRowValues;
    type.Build = &BuildStockReservation;
    type.AfterStore = [](data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                         const ledger::BuiltDocument&, const ledger::StoredDocument& stored) {
        StoreStockReservations(db, rows, stored);
    };
    // Deletes by the original's Sar1 and Sar2, under which the rows were inserted; the second
    // stored document is left unused.
    type.AfterReverse = [](data::Session& db, const ledger::StoredDocument& original,
                           const ledger::StoredDocument&) {
        db.Db().Execute("DELETE FROM DBSys.Reserve WHERE Sar1 = ? AND Sar2 = ?",
                        {original.Arh.Sar1, original.Arh.Sar2});
    };
    return type;
}

} // namespace contracts
