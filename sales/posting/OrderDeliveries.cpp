// The delivered quantities of the customers' orders, kept with the invoices that deliver them.
#include "sales/posting/OrderDeliveries.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "sales/posting/InvoicePosting.h"
#include "sales/posting/InvoiceRowViews.h"

namespace sales {

namespace {

namespace ir = invoice_rows;

// A value as a number: 0 when empty, nothing when it does not read.
std::optional<double> Number(const std::string& value) {
    const std::string text = core::Trim(value);
    if (text.empty())
        return 0.0;
    const double v = core::ParseAmount(text);
    // ParseAmount reports unreadable text by a sentinel value, which must not pass into the sums
    // as a quantity.
    if (v == core::kNotANumber || !std::isfinite(v))
        return std::nullopt;
    return v;
}

constexpr int kInvoiceListLength = 250;

// A snapshot of one order line, taken before the updates; RowId is what the updates address it by.
struct OrderLine {
    std::int64_t RowId = 0;
    double Ordered = 0, Delivered = 0;
};

// The order's lines of the article, in their order; the year and month, the customer and the
// warehouse narrow them when given.
std::vector<OrderLine> OrderLines(data::Database& d, const OrderLineKey& key, int year, int month) {
    std::string sql = "SELECT rowid, ZKol, DKol FROM DBSys.ZaiaveniKol WHERE NDoc = ? AND St = ?";
    // The parameters bind by position, so each condition added to the SQL below has to add its
    // value in the same step.
    std::vector<data::Value> params = {key.Order, key.Article};
    if (!key.Customer.empty()) {
        sql += " AND Cust = ?";
        params.emplace_back(key.Customer);
    }
    if (!key.Warehouse.empty()) {
        sql += " AND Skl = ?";
        params.emplace_back(key.Warehouse);
    }
    // Year and month narrow only as a pair; with just one of them given, the lines of every period
    // are taken.
    if (year > 0 && month > 0) {
        sql += " AND God = ? AND Mes = ?";
        params.emplace_back(year);
        params.emplace_back(month);
    }
    auto st = d.Prepare(sql + " ORDER BY rowid");
    st.Bind(params);
    std::vector<OrderLine> lines;
    while (st.Step())
        lines.push_back({st.ColumnInt(0), st.ColumnDouble(1), st.ColumnDouble(2)});
    return lines;
}

// The invoice's number added to the numbers of the invoices that delivered the line (PoFakt,
// comma-separated), once; a list that would grow past its column's 250 characters keeps its
// first numbers.
void NameInvoiceOnLine(data::Database& d, std::int64_t rowId, const std::string& invoice) {
    auto st = d.Prepare("SELECT PoFakt FROM DBSys.ZaiaveniKol WHERE rowid = ?");
    st.Bind({rowId});
    if (!st.Step())
        return;
    const std::string list = core::Trim(st.ColumnText(0));
    // Whole entries are compared, so invoice 12 is still added to a list that holds only 123.
    for (const std::string& part : core::Split(list, ','))
        if (core::Trim(part) == invoice)
            return;
    const std::string named = list.empty() ? invoice : list + "," + invoice;
    // A list of 245 characters with a comma and a five-digit number would reach 251, so it stays
    // as it is.
    if (core::Length(named) > kInvoiceListLength)
        return;
    d.Execute("UPDATE DBSys.ZaiaveniKol SET PoFakt = ? WHERE rowid = ?", {named, rowId});
}

} // namespace

// Spreads the quantity over the lines in one pass, giving each line the share of the amount that
// matches its share of the quantity. With lines ordered 10 (4 delivered) and 5 (0 delivered), a
// delivery of 8 for 80 puts 6 and 60 on the first, 2 and 20 on the second. Taking the same 8 off
// starts at the second line with 2 and -20, then takes 6 and -60 from the first.
void DeliverOrderLines(data::Session& db, const OrderLineKey& key, double qty, double amount,
                       const std::string& invoice) {
    if (!db.TableExists("DBSys", "ZaiaveniKol"))
        return;
    auto& d = db.Db();
    std::vector<OrderLine> lines = OrderLines(d, key, key.Year, key.Month);
    // The second search drops the period but keeps the article, customer and warehouse conditions.
    if (lines.empty() && (key.Year > 0 || key.Month > 0))
        lines = OrderLines(d, key, 0, 0);
    if (lines.empty())
        return;
    // A delivery fills the lines from the first; taking off empties them from the last.
    const bool adding = qty >= 0;
    if (!adding)
        std::reverse(lines.begin(), lines.end());
    double rest = std::fabs(qty);
    double restAmount = amount;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const OrderLine& l = lines[i];
        double take = rest;
        // The last line in the walk is not limited by its room, so the whole quantity always finds
        // a place: a delivery may go above the ordered quantity there.
        if (i + 1 < lines.size()) {
            const double room = adding ? l.Ordered - l.Delivered : l.Delivered;
            // A line delivered beyond its order has negative room; the clamp turns that into 0
            // rather than moving quantity back out of it.
            take = std::clamp(room, 0.0, rest);
        }
        // With a zero quantity there is no ratio to share by, so the whole amount goes to the
        // first line and the loop ends there.
        const double part = std::fabs(qty) > 0 ? amount * take / std::fabs(qty) : restAmount;
        // A full line is passed over before the update, so the invoice is not named on a line it
        // delivered nothing to.
        if (take == 0 && part == 0)
            continue;
        // The quantity taken is unsigned and gets its sign here, while the amount's share already
        // carries the sign of the amount.
        d.Execute("UPDATE DBSys.ZaiaveniKol SET DKol = DKol + ?, DSt = DSt + ? WHERE rowid = ?",
                  {adding ? take : -take, part, l.RowId});
        if (adding && !invoice.empty())
            NameInvoiceOnLine(d, l.RowId, invoice);
        rest -= take;
        restAmount -= part;
        // Subtracting fractions can leave a tiny remainder; the tolerance keeps it from being
        // booked on a further line.
        if (rest <= 1e-12)
            break;
    }
}

void ApplyOrderDeliveries(data::Session& db, const std::vector<ledger::DocumentRow>& rows, int sign,
                          const std::string& invoice) {
    if (!db.TableExists("DBSys", "ZaiaveniKol"))
        return;
    for (const auto& row : rows) {
        if (!ir::GoodsRow::IsKind(row.TipRec))
            continue;
        const ir::GoodsRow g(row);
        const std::string order = core::Trim(g.NZ());
        const std::string article = core::Trim(g.Mat_Usl());
        if (order.empty() || article.empty())
            continue;
        const auto qty = Number(g.Kol1Text());
        const auto amount = Number(g.SumaText());
        // An empty quantity or amount counts as 0 and the row goes on; one that does not read
        // skips the row.
        if (!qty || !amount)
            continue;
        // A missing or unreadable year or month becomes 0, which switches the period condition off
        // in OrderLines.
        const int year = core::TryStrToInt(core::Trim(g.ZGod())).value_or(0);
        const int month = core::TryStrToInt(core::Trim(g.ZMes())).value_or(0);
        // The sign turns quantity and amount together, so reversing a row of -3 fills the order by
        // 3. Customer and warehouse stay empty and do not narrow the lines.
        DeliverOrderLines(db, {order, year, month, article, "", ""}, sign * *qty, sign * *amount,
                          invoice);
    }
}

// Finds the posted document by its archive key, document type, year and month and reads back its
// four goods kinds. When it is not found the list is empty, and the reversal then changes no order
// line.
std::vector<ledger::DocumentRow> StoredGoodsRows(data::Session& db,
                                                 const ledger::StoredDocument& doc) {
    ledger::DocumentStore store(db);
    const auto posted = store.Find(doc.Arh, doc.Ned, doc.Godina, doc.Mesec);
    if (!posted)
        return {};
    return ledger::ReadRecordSet(
        store.RecordSet(*posted,
                        {ir::kGoods, ir::kGoodsFromProtocol, ir::kGoodsOther, ir::kGoodsExcise},
                        false),
        ledger::SudForm::LinesOrStored);
}

// The register row is found by the posting's key, so it has to be written before this is called.
std::string StoredInvoiceNumber(data::Session& db, const ledger::StoredDocument& doc) {
    if (!db.TableExists("DBSys", "F_PROD"))
        return "";
    auto st = db.Db().Prepare("SELECT NDoc FROM DBSys.F_PROD WHERE Godina = ? AND Mesec = ? AND "
                              "Sar1 = ? AND Sar2 = ? AND Ned = ?");
    st.Bind({doc.Godina, doc.Mesec, doc.Arh.Sar1, doc.Arh.Sar2, doc.Ned});
    return st.Step() ? core::Trim(st.ColumnText(0)) : std::string();
}

void RegisterOrderDeliveries() {
    auto type = ledger::FindDocumentType(kSalesInvoiceNed);
    if (!type)
        return;
    // The type's own steps are copied out before the members are replaced, and the new steps hold
    // these copies and run them first. Either may be empty, hence the checks before the calls.
    const ledger::AfterStoreStep store = type->AfterStore;
    const ledger::AfterReverseStep reverse = type->AfterReverse;
    type->AfterStore = [store](data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                               const ledger::BuiltDocument& built,
                               const ledger::StoredDocument& stored) {
        if (store)
            store(db, rows, built, stored);
        // Must follow the invoice's own step: that step writes the F_PROD row from which the
        // invoice number is read here.
        ApplyOrderDeliveries(db, rows, 1, StoredInvoiceNumber(db, stored));
    };
    type->AfterReverse = [reverse](data::Session& db, const ledger::StoredDocument& original,
                                   const ledger::StoredDocument& reversal) {
        if (reverse)
            reverse(db, original, reversal);
        // No invoice number is passed, so PoFakt stays untouched even where a negative row makes
        // the reversal a filling one.
        ApplyOrderDeliveries(db, StoredGoodsRows(db, original), -1);
    };
    ledger::RegisterDocumentType(std::move(*type));
}

} // namespace sales
