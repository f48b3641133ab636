// The amounts of a return row taken from the shop's balances, and the total-only layout's split
// of a typed sale price. Money is kept in whole 1/10000 units: every product and quotient is
// rounded to one.
#pragma once
#include <optional>

#include "shop/posting/ShopBalances.h"

namespace shop {

// Value over quantity, 0 at a quantity of 0.
double UnitOf(double value, double quantity);

// For the quantity: sale m = P × q, VAT r = D × q, markup u = N × q, base b = m − r, warehouse
// w = b − u, the markup percent u / w × 100 (none at w = 0), with P, N, D the unit sale price,
// markup and VAT of the balances.
struct ReturnAmounts {
    double Sale = 0, Vat = 0, Markup = 0, Base = 0, Stock = 0;
    std::optional<double> Percent;
};
ReturnAmounts ReturnFromBalances(const ShopBalanceFigures& b, double quantity);

// The sale value h = price × q split at the rate: base = h / (1 + rate / 100), VAT = h − base.
struct PriceSplit {
    double Sale = 0, Base = 0, Vat = 0;
};
PriceSplit SplitSalePrice(double unitPrice, double quantity, double rate);

// The markup within the base at the percent: base − base / (1 + percent / 100).
double MarkupWithin(double base, double percent);

// The shop's average markup percent: |markup| / (shop value − |markup| − |VAT|) × 100, 0 when
// the divisor is 0.
double AverageMarkupPercent(const ShopBalanceFigures& b);

// The total-only panel of the transfer and the sales report: the MOL's shop, markup and VAT
// totals, the average markup and VAT percents (total × 100 / shop total; 0 when that total or
// the shop total is 0) and their sums in the typed total.
struct TotalOnlyPanel {
    double ShopTotal = 0, MarkupTotal = 0, VatTotal = 0;
    double MarkupPercent = 0, VatPercent = 0, MarkupSum = 0, VatSum = 0;
};
TotalOnlyPanel ComputeTotalOnlyPanel(double shopTotal, double markupTotal, double vatTotal,
                                     double total, int amountDecimals);

} // namespace shop
