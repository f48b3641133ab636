// The revaluation records of a shop from its stock rebuilt on the server: the old unit price is
// the balance's, never the caller's.
#include "shop/posting/ShopRevaluation.h"

#include <cmath>
#include <map>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "shop/posting/ShopStock.h"

namespace shop {

namespace {

// x rounded towards plus infinity to the decimals; float noise far below the last decimal is
// no fraction to round up.
double DifferenceRoundedUp(double x, int decimals) {
    // With 2 decimals, 1.234 becomes 1.24 and -1.234 becomes -1.23, as up means towards plus
    // infinity for both signs.
    const double scale = std::pow(10.0, decimals), scaled = x * scale;
    const double nearest = std::nearbyint(scaled);
    // Without this test, 0.1 + 0.2 scaled to 30.000000000000004 would go up to 0.31; it is taken
    // as 30 and gives 0.30.
    if (std::fabs(scaled - nearest) <= 1e-6)
        return nearest / scale;
    return std::ceil(scaled) / scale;
}

double RevaluedCents(double x) {
    return std::round(x * 100.0) / 100.0;
}

// Fills one record whose debit and credit share the same levels and the same sum, so each record
// balances by itself. A negative sum, from a lower price, keeps the accounts on their sides.
ledger::MonthPostingRecord RevaluationEntry(const char* group, int n, const char* textGroup,
                                            const char* stopOp, const std::string& debit,
                                            const std::string& credit, const ShopLevels& levels,
                                            double sum) {
    ledger::MonthPostingRecord r;
    r.GroupInf = group;
    r.NStat = n;
    r.TextInf = "Преоценка на стоки";
    r.TextGroup = textGroup;
    r.StopOp = stopOp;
    r.SmDt = debit;
    r.SmKt = credit;
    for (std::size_t i = 0; i < 5; ++i)
        r.DtAn[i] = r.KtAn[i] = levels[i];
    r.SumDt = r.SumKt = sum;
    return r;
}

} // namespace

// Compares each new price with the unit price of the rebuilt stock and writes one or two records
// per changed material. For 10 pieces worth 50.00, a new price of 6.20 is a difference of 1.20 and
// 12.00 in all; at 20% VAT this splits into 10.00 for the markup and 2.00 for the VAT.
std::vector<ledger::MonthPostingRecord> ShopRevaluationRecords(data::Session& db,
                                                               const ShopAccounts& accounts,
                                                               const ShopRevaluationRequest& r) {
    const int kind = accounts.MagSmetkaVID;
    if (kind == 4)
        throw core::Error(kShopStockByMolRefused);
    const std::string shop = core::Trim(r.Shop), mol = core::Trim(r.Mol);
    // Layout 1 needs the shop, layout 2 the MOL and layout 3 both, matching the levels
    // ResolveShopAnalytics fills.
    if ((kind != 2 && shop.empty()) || (kind != 1 && mol.empty()))
        throw core::Error("Не е зададен магазин или МОЛ за преоценката!");
    std::map<std::string, double> prices;
    for (const auto& p : r.Prices) {
        // The finite test comes first because a NaN is not less than 0 and would pass the second
        // one.
        if (!std::isfinite(p.Nova) || p.Nova < 0)
            throw core::Error(std::string(kNegativeShopPrice) + " (№ " + p.NoMat + ")");
        // Keyed by the trimmed material number, so when a material is sent twice the later price
        // replaces the earlier one.
        prices[core::Trim(p.NoMat)] = p.Nova;
    }
    // Anything outside 0 to 4 falls back to 4 decimals.
    const int decimals = r.PriceDecimals >= 0 && r.PriceDecimals <= 4 ? r.PriceDecimals : 4;
    const auto stock =
        BuildShopStock(db, accounts, HolderStockRequest(kind, r.Year, r.Month, shop, mol, 1));
    std::vector<ledger::MonthPostingRecord> out;
    int n = 1;
    for (const auto& row : stock) {
        const auto it = prices.find(row.NoMat);
        // Materials with no price sent, or with a price of 0, are left as they are; 0 doesn't
        // revalue the goods to nothing.
        if (it == prices.end() || it->second == 0)
            continue;
        // The test avoids a division by zero for a material that has a value but no quantity.
        const double price = row.Amount != 0 ? row.Value / row.Amount : 0;
        const double d = DifferenceRoundedUp(it->second - price, decimals);
        // Tested after rounding, so a small fall is dropped too: -0.004 at 2 decimals rounds up to
        // 0 and gives no record.
        if (d == 0)
            continue;
        const ShopLevels levels = ResolveShopAnalytics(kind, shop, mol, row.NoMat);
        const double t = RevaluedCents(row.Amount * d);
        const double rate = row.VatPercent;
        // The new price includes VAT, so the tax is taken out of the total: 12.00 * 20 / 120 =
        // 2.00. It stays 0 when the request is without VAT or the material has no rate.
        const double v = r.Vat && rate > 0 ? RevaluedCents(t * rate / (100.0 + rate)) : 0;
        // The first record takes t - v and not a share rounded separately, so the two records
        // together always give t.
        out.push_back(RevaluationEntry("1", n, "Първа статия", "Преоценка", accounts.MagSmetka,
                                       accounts.NadcSmetka, levels, RevaluedCents(t - v)));
        if (v != 0) {
            out.push_back(RevaluationEntry("2", n + 1, "Втора статия", "ДДС", accounts.MagSmetka,
                                           accounts.DDSSmetka, levels, v));
            // The number moves on by as many records as were written: a material with VAT takes 1
            // and 2, the next starts at 3.
            n += 2;
        } else {
            n += 1;
        }
    }
    return out;
}

// Reads a setting kept as text: "1" and "TRUE" mean registered. A missing row, a null and any text
// that matches neither count as not registered.
bool ShopFirmVatRegistered(data::Session& db) {
    auto st = db.Db().Prepare("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 "
                              "AND Nomer = 700 AND VidNastr = 3");
    if (!st.Step() || st.ColumnIsNull(0))
        return false;
    const std::string text = core::Trim(st.ColumnText(0));
    return text == "1" || core::SameText(text, "TRUE");
}

} // namespace shop
