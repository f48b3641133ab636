// The arithmetic of a shop delivery row.
#include "shop/DeliveryRowAmounts.h"

#include <cmath>

#include "platform/core/Format.h"

namespace shop {

// Rounds and derives the amounts of a delivery row, with RoundTo under every amount.
// SaleFromMarkup works forward from the markup and SplitSale back from the sale value; both feed
// each rounded amount into the next step, so the shown figures add up.
int MaskDecimals(const std::string& mask) {
    const auto dot = mask.rfind('.');
    return dot == std::string::npos ? 0 : static_cast<int>(mask.size() - dot - 1);
}

double RoundTo(double x, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // The decimal value the binary one stands for: 2.675 is rounded as 2.675, not 2.67499...
    const double scaled = std::stod(core::FormatFloat("0.000000", x * scale));
    // For 1.005 at 2 decimals the product is 100.49999999999999, its text 100.500000, and the
    // result 1.01 instead of 1.00.
    return std::round(scaled) / scale;
}

std::string PlainNumber(double x, int decimals) {
    std::string mask = "0";
    if (decimals > 0)
        mask += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return core::FormatFloat(mask, RoundTo(x, decimals));
}

double MarkupOfPercent(double stock, double percent, int amountDecimals) {
    return RoundTo(RoundTo(stock, 4) * RoundTo(percent, 4) / 100.0, amountDecimals);
}

SaleAmounts SaleFromMarkup(double stock, double markup, double rate, double quantity,
                           int amountDecimals, int priceDecimals) {
    SaleAmounts a;
    a.Base = RoundTo(stock + markup, amountDecimals);
    // With stock 100, markup 20, rate 20 and quantity 3: base 120, VAT 24, sale 144, unit price
    // 48.
    a.Vat = RoundTo(a.Base * rate / 100.0, amountDecimals);
    a.Sale = RoundTo(a.Base + a.Vat, amountDecimals);
    if (quantity != 0)
        a.UnitPrice = RoundTo(a.Sale / quantity, priceDecimals);
    return a;
}

SplitAmounts SplitSale(double sale, double rate, double stock, int amountDecimals) {
    SplitAmounts a;
    a.Vat = RoundTo(sale * rate / (rate + 100.0), amountDecimals);
    // Taken by subtraction, so base and VAT add up to the sale: 120 at rate 20 gives 20 and 100.
    a.Base = RoundTo(sale - a.Vat, amountDecimals);
    a.Markup = RoundTo(a.Base - stock, amountDecimals);
    if (stock != 0)
        a.Percent = a.Markup / stock * 100.0;
    return a;
}

MarkupProposal ProposeMarkup(const std::optional<MarkupRow>& material,
                             const std::optional<MarkupRow>& group) {
    MarkupProposal p;
    const std::optional<MarkupRow>& row = material ? material : group;
    if (!row)
        return p;
    // Rounding comes before the zero test, so 0.00004 counts as no percent.
    const double percent = RoundTo(row->Procent, 4), price = RoundTo(row->Suma, 4);
    if (percent != 0)
        p.Percent = percent;
    else if (price != 0)
        p.UnitPrice = price;
    return p;
}

bool VatApplies(bool registered, core::DateTime accounting,
                std::optional<core::DateTime> registeredOn,
                std::optional<core::DateTime> deregisteredOn) {
    if (!registered)
        return false;
    // Times of day are cut off, so a late hour on the registration day still falls outside the
    // window.
    const core::DateTime day = core::DateOf(accounting);
    const core::DateTime end =
        deregisteredOn ? core::DateOf(*deregisteredOn) : core::EncodeDate(2100, 1, 1);
    const bool afterStart = !registeredOn || day > core::DateOf(*registeredOn);
    return afterStart && day < end;
}

} // namespace shop
