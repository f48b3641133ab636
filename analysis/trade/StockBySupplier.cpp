// The stock by supplier: the purchase invoices up to the month read newest first with their
// head and goods rows through the invoice's row views, matched to the stock's articles, and the
// stock rows summed under the layout.
#include "analysis/trade/StockBySupplier.h"

#include <exception>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "purchases/posting/PurchaseInvoicePosting.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "reports/trade/sales/SalesAnalysisLayouts.h"

namespace analysis {

namespace {

namespace pr = purchases::invoice_rows;

// The head and goods rows of the purchase invoices of both arrays up to the month, the newest
// accounting date first, then the newest archive number, each invoice's rows in order.
std::string InvoiceRowsSql() {
    std::string sql;
    for (const char* a : {"A", "D"}) {
        const std::string alias = std::string("DbSys") + a, x = std::string("_") + a;
        if (!sql.empty())
            sql += " UNION ALL ";
        // D, S1 and S2 are aliased for the ORDER BY, which sorts the united rows and so has to use
        // output names. With y = 2024 and m = 3 the period takes months 1 to 3 of 2024 and all
        // months of the earlier years.
        sql += "SELECT h.DataSch AS D, h.SAR1 AS S1, h.SAR2 AS S2, r.SARN AS SARN, r.BelR AS BelR,"
               " r.SUD AS SUD FROM " +
               alias + ".SYS_VD" + x + " h JOIN " + alias + ".SYS_VR" + x +
               " r ON r.Godina = h.Godina AND r.Mesec = h.Mesec AND r.NED = h.NED AND"
               " r.SAR1 = h.SAR1 AND r.SAR2 = h.SAR2"
               " WHERE h.NED = :ned AND ((h.Godina = :y AND h.Mesec <= :m) OR h.Godina < :y)"
               " AND r.BelR IN (:head, :goods)";
    }
    // MatchArticleSuppliers depends on this order: the first goods row it meets for an article has
    // to be the newest, and SARN has to bring the head row before its goods.
    return sql + " ORDER BY D DESC, S1 DESC, S2 DESC, SARN";
}

// Trimmed, because the text serves as a key: the article names gathered for matching and those
// looked up in the supplier map must be equal character for character.
std::string Text(data::DataSet& d, const char* field) {
    return core::Trim(d.FieldByName(field).AsString());
}

} // namespace

// articles is the function's own copy and holds what is still unmatched; it shrinks with each
// match, and the reading ends when it is empty.
std::map<std::string, std::string> MatchArticleSuppliers(data::DataSet& invoiceRows,
                                                         std::set<std::string> articles) {
    std::map<std::string, std::string> suppliers;
    std::string current;
    for (invoiceRows.First(); !invoiceRows.Eof() && !articles.empty(); invoiceRows.Next()) {
        const std::int64_t kind = invoiceRows.FieldByName("BelR").AsInteger();
        const std::int64_t no = invoiceRows.FieldByName("SARN").AsInteger();
        const std::string sud = invoiceRows.FieldByName("SUD").AsString();
        try {
            if (pr::HeaderRow::IsKind(kind)) {
                current = core::Trim(pr::HeaderRow::FromSud(kind, no, sud).NDost());
            } else if (pr::GoodsRow::IsKind(kind)) {
                const std::string article =
                    core::Trim(pr::GoodsRow::FromSud(kind, no, sud).Mat_Usl());
                // erase returns 1 the first time a wanted article is met and 0 afterwards, also
                // for articles the stock does not hold. Bought from X in March and from Y in
                // January, with March read first, the article stays with X.
                if (articles.erase(article) > 0)
                    suppliers[article] = current;
            }
        } catch (const std::exception&) {
            // a row that does not read names nothing
        }
    }
    return suppliers;
}

std::unique_ptr<data::MemTable>
SumStockBySupplier(data::DataSet& stock, const std::map<std::string, std::string>& suppliers,
                   const std::string& Group, const std::string& Subgroup) {
    struct Summed {
        std::string NameMat, Grupa, Podgr;
        double Amount = 0, Value = 0;
    };
    using Key = std::tuple<std::string, std::string, std::string>; // warehouse, article, supplier
    std::map<Key, Summed> sums;
    // The map sorts by key; this list keeps the order in which the keys first appear in the stock,
    // which is the order of the result.
    std::vector<Key> order;
    for (stock.First(); !stock.Eof(); stock.Next()) {
        const std::string nameMat = Text(stock, "NameMat");
        // The supplier is looked up by the full NameMat while the key takes the shortened one, so
        // two lots of an article merge when their supplier is the same and stay apart when it
        // differs.
        const auto s = suppliers.find(nameMat);
        const Key key{Text(stock, "Sklad"), common::StripAfterLastDot(nameMat),
                      s == suppliers.end() ? std::string() : s->second};
        auto [it, fresh] = sums.try_emplace(key);
        // The descriptive fields come from the first stock row of the key, so the card is read
        // once per sum and not per stock row. Podgr stays empty when the lookup fails.
        if (fresh) {
            order.push_back(key);
            it->second.NameMat = nameMat;
            it->second.Grupa = Text(stock, "Grupa");
            std::string podgr;
            if (common::KartNoToName("FBDATA", "Mat", "GRCh", nameMat, podgr, true))
                it->second.Podgr = core::Trim(podgr);
        }
        it->second.Amount += stock.FieldByName("Amount").AsFloat();
        it->second.Value += stock.FieldByName("Value").AsFloat();
    }
    auto t = std::make_unique<data::MemTable>();
    using FT = data::FieldType;
    // AppendRecord below gives its values by position, so the two orders must change together;
    // Miasto is left empty.
    for (const char* f : {"Sklad", "Grupa", "Podgr", "NoMat", "Miasto", "NameMat", "Cust"})
        t->AddFieldDef(f, FT::String, 40);
    t->AddFieldDef("Amount", FT::Float);
    t->AddFieldDef("Value", FT::Float);
    t->CreateDataSet();
    for (const Key& key : order) {
        const Summed& s = sums.at(key);
        // Tested on the finished sums, because Podgr comes from the card and not from the stock
        // row. The comparison is exact, which is why ReportStockBySupplier trims both filters
        // first.
        if ((!Group.empty() && s.Grupa != Group) || (!Subgroup.empty() && s.Podgr != Subgroup))
            continue;
        t->AppendRecord({std::get<0>(key), s.Grupa, s.Podgr, std::get<1>(key), std::string(),
                         s.NameMat, std::get<2>(key), s.Amount, s.Value});
    }
    t->First();
    return t;
}

void ReportStockBySupplier(int Year, int Month, const std::string& Group,
                           const std::string& Subgroup, data::DataSet& stock) {
    ui::ShowProgress("Сортиране по доставчици....", 7);
    std::set<std::string> articles;
    for (stock.First(); !stock.Eof(); stock.Next())
        articles.insert(Text(stock, "NameMat"));
    ui::StepProgress(7, 1);
    std::unique_ptr<data::MemTable> invoiceRows;
    const common::SqlValues values{{"ned", purchases::kPurchaseInvoiceNed},
                                   {"y", Year},
                                   {"m", Month},
                                   {"head", pr::HeaderRow::kKinds[0]},
                                   {"goods", pr::GoodsRow::kKinds[0]}};
    // The progress window is closed on this path as well, before the message. An invoice table
    // without rows is no failure: the stock is then printed with empty suppliers.
    if (!common::ServerSqlTable(InvoiceRowsSql(), values, 1, invoiceRows) || !invoiceRows) {
        ui::CloseProgress();
        ui::ShowPlainMessage("Грешка при четене на фактурите за покупка!");
        return;
    }
    ui::StepProgress(7, 4);
    const auto suppliers = MatchArticleSuppliers(*invoiceRows, std::move(articles));
    auto rows = SumStockBySupplier(stock, suppliers, core::Trim(Group), core::Trim(Subgroup));
    ui::CloseProgress();
    auto f = ui::MakeForm<trade::TZUQNal>();
    f->period.SetCaption("За " + std::to_string(Year) + " година " + std::to_string(Month) +
                         " месец");
    f->SetRows(*rows);
    f->R833.Preview();
}

} // namespace analysis
