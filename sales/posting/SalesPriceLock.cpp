// The lock of the sales prices checked at the save of a sales invoice.
#include "sales/posting/SalesPriceLock.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalogs/posting/CatalogOperations.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "sales/posting/InvoiceRowViews.h"

namespace sales {

namespace {

namespace ir = invoice_rows;

// A missing setting and a blank one both come back as empty text, so callers cannot tell them
// apart.
std::string Setting(data::Session& db, int vidRab, int subRab, int nomer, int vidNastr) {
    const data::Value v = db.Db().QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = ? AND "
                                             "SubRab = ? AND Nomer = ? AND VidNastr = ?",
                                             {vidRab, subRab, nomer, vidNastr});
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

// A switch as the workstation reads it: "True" in any case or a number other than 0.
bool SwitchOn(const std::string& text) {
    if (core::SameText(text, "True"))
        return true;
    const auto n = core::TryStrToInt(text);
    return n && *n != 0;
}

// Items are trimmed before they are read, so "3, 7" lists user 7; an item that is not a number
// matches nobody.
bool Listed(const std::string& list, int user) {
    const std::vector<std::string> items = core::Split(list, ',');
    return std::any_of(items.begin(), items.end(), [user](const std::string& item) {
        return core::TryStrToInt(core::Trim(item)) == user;
    });
}

// The goods lines the line dialog prices from the document's price list.
bool PricedFromList(std::int64_t tipRec) {
    return tipRec == ir::kGoods || tipRec == ir::kGoodsOther || tipRec == ir::kGoodsExcise;
}

} // namespace

// Setting 3001 turns the lock on for everyone and 3002 lists the users exempt from it. The table
// test stands first so that no setting is queried where the table does not exist.
bool SalesPriceLocked(data::Session& db, int user) {
    if (!db.TableExists("DBSys", "ASYS") || !SwitchOn(Setting(db, 1, 703, 789, 3001)))
        return false;
    return !Listed(Setting(db, 1, 703, 789, 3002), user);
}

// Compares each list-priced line with the price list on the accounting date and throws at the
// first one that differs, so later lines go unreported.
void CheckSalesPriceLock(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                         int user) {
    const ledger::DocumentRow* header = nullptr;
    for (const ledger::DocumentRow& row : rows)
        if (row.TipRec == ir::kHeader)
            header = &row;
    if (header == nullptr)
        return;
    const ir::HeaderRow h(*header);
    const std::string list = core::Trim(h.PriceList());
    const auto day = ledger::ParseDocumentDate(h.SchDate());
    // The settings are queried last, only for a document that has a price list and a readable
    // date; otherwise there is no price to compare with and the check passes.
    if (list.empty() || !day || !SalesPriceLocked(db, user))
        return;
    // Prices as the line dialog shows them: rounded to the unit price's decimals.
    const int decimals = ledger::DecimalsSetting(Setting(db, 4, 802, 700, 3), 2);
    // The smallest step of a price: 0.01 for two decimals, 1 for none.
    const double unit = std::pow(10.0, -decimals);
    const std::string currency = core::Trim(h.Valuta());
    int line = 0;
    for (const ledger::DocumentRow& row : rows) {
        if (!ir::GoodsRow::IsKind(row.TipRec))
            continue;
        // Counted before the next filter, so the number in the message runs over all goods lines,
        // including kinds whose price is not checked.
        ++line;
        if (!PricedFromList(row.TipRec))
            continue;
        const ir::GoodsRow g(row);
        const std::string article = core::Trim(g.Mat_Usl());
        bool promo = false;
        double listDiscount = 0;
        const double listed =
            catalogs::ArticleListPrice(db, *day, article, list, currency, promo, listDiscount);
        // A negative result is taken as no list price, and the line is let through; a list price
        // of 0 is still compared.
        if (listed < 0)
            continue;
        const double expected = std::round(listed / unit) * unit;
        // Half a step absorbs floating-point noise. With two decimals a list price of 1.239 gives
        // 1.24: a typed 1.24 passes, and 1.25 is off by 0.01, above the allowed 0.005, and throws.
        if (std::fabs(g.EdCena() - expected) < unit / 2)
            continue;
        // Shows both prices with the decimals they were compared at: "0.00" for two, and "0"
        // without a point for none.
        const std::string mask = decimals > 0 ? "0." + std::string(decimals, '0') : "0";
        throw ledger::DocumentError(
            "Артикул " + article + " на ред " + std::to_string(line) + ": цената " +
            core::FormatFloat(mask, g.EdCena()) + " не е цената по ценова листа " + list + " (" +
            core::FormatFloat(mask, expected) +
            "). Промяната на продажни цени е забранена (настройка 1/703/789/3001).");
    }
}

} // namespace sales
