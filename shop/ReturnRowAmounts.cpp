// The return row's amounts.
#include "shop/ReturnRowAmounts.h"

#include <cmath>

#include "shop/DeliveryRowAmounts.h"

namespace shop {

namespace {

// Derives return and panel amounts from shop balances, passing nearly every step through U so that
// later steps start from rounded figures. Only the panel's two sums use the caller's decimals
// instead.
constexpr int kUnits = 4; // 1/10000

double U(double x) {
    return RoundTo(x, kUnits);
}

} // namespace

double UnitOf(double value, double quantity) {
    return quantity == 0 ? 0 : U(value / quantity);
}

ReturnAmounts ReturnFromBalances(const ShopBalanceFigures& b, double quantity) {
    ReturnAmounts a;
    // The unit price is rounded before it is multiplied: a value of 100 over quantity 3 gives
    // 33.3333, and returning all 3 gives 99.9999.
    a.Sale = U(UnitOf(b.ShopValue, b.ShopQty) * quantity);
    a.Vat = U(UnitOf(b.VatValue, b.VatQty) * quantity);
    a.Markup = U(UnitOf(b.MarkupValue, b.MarkupQty) * quantity);
    a.Base = U(a.Sale - a.Vat);
    a.Stock = U(a.Base - a.Markup);
    if (a.Stock != 0)
        a.Percent = U(a.Markup / a.Stock * 100);
    return a;
}

PriceSplit SplitSalePrice(double unitPrice, double quantity, double rate) {
    PriceSplit s;
    s.Sale = U(unitPrice * quantity);
    // A sale of 120 at rate 20 gives 1200000 / 12000 = 100, leaving 20 as VAT.
    s.Base = U(s.Sale * 10000 / (10000 + rate * 100));
    s.Vat = U(s.Sale - s.Base);
    return s;
}

double MarkupWithin(double base, double percent) {
    // At -100 the divisor below would be 0, and under it negative.
    if (percent <= -100)
        return 0;
    return U(base - U(base / (1 + percent / 100)));
}

double AverageMarkupPercent(const ShopBalanceFigures& b) {
    // Magnitudes are used, so the sign under which a balance is held does not matter.
    const double markup = std::fabs(b.MarkupValue), vat = std::fabs(b.VatValue);
    const double divisor = b.ShopValue - markup - vat;
    return divisor == 0 ? 0 : U(markup / divisor * 100);
}

TotalOnlyPanel ComputeTotalOnlyPanel(double shopTotal, double markupTotal, double vatTotal,
                                     double total, int amountDecimals) {
    TotalOnlyPanel p{shopTotal, std::fabs(markupTotal), std::fabs(vatTotal)};
    // A shop total of 0 has no averages, whatever its markup and VAT hold.
    if (shopTotal != 0) {
        // A shop total of 200 with markup -50 gives 25 percent; a typed total of 80 then holds 20.
        p.MarkupPercent = U(p.MarkupTotal * 100 / shopTotal);
        p.VatPercent = U(p.VatTotal * 100 / shopTotal);
    }
    p.MarkupSum = RoundTo(total * p.MarkupPercent / 100, amountDecimals);
    p.VatSum = RoundTo(total * p.VatPercent / 100, amountDecimals);
    return p;
}

} // namespace shop
