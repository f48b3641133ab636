// The six linked amounts of a shop delivery row (warehouse value, markup percent and amount, tax
// base, VAT, sale value) with the sale unit price, the markup proposed from the markup tables and
// the firm's VAT window. Each amount is rounded once, half away from zero, to its decimals.
#pragma once
#include <optional>
#include <string>

#include "platform/core/DateTime.h"

namespace shop {

// The decimals of a display mask: the characters after its last "."; 0 without one.
int MaskDecimals(const std::string& mask);
// x rounded half away from zero to `decimals` places.
double RoundTo(double x, int decimals);
// The plain text of x with `decimals` places ("156.00").
std::string PlainNumber(double x, int decimals);

// markup = warehouse value × percent / 100.
double MarkupOfPercent(double stock, double percent, int amountDecimals);

// From the markup: base = warehouse value + markup, VAT = base × rate / 100, sale = base + VAT,
// the unit price = sale / quantity when the quantity is not 0.
struct SaleAmounts {
    double Base = 0, Vat = 0, Sale = 0;
    std::optional<double> UnitPrice;
};
SaleAmounts SaleFromMarkup(double stock, double markup, double rate, double quantity,
                           int amountDecimals, int priceDecimals);

// The sale value split back: VAT = sale × rate / (rate + 100), base = sale − VAT, markup = base −
// warehouse value, percent = markup / warehouse value × 100 (none at a warehouse value of 0).
struct SplitAmounts {
    double Vat = 0, Base = 0, Markup = 0;
    std::optional<double> Percent;
};
SplitAmounts SplitSale(double sale, double rate, double stock, int amountDecimals);

// A markup table's row: its percent and fixed sale unit price.
struct MarkupRow {
    double Procent = 0, Suma = 0;
};
// What a material's markup proposes: its own row wins whole over its group's; a percent that is
// not 0 wins over the fixed unit price; neither proposes nothing.
struct MarkupProposal {
    std::optional<double> Percent;
    std::optional<double> UnitPrice;
};
MarkupProposal ProposeMarkup(const std::optional<MarkupRow>& material,
                             const std::optional<MarkupRow>& group);

// A row carries VAT when the firm is registered and the accounting date lies strictly after the
// registration date and strictly before the deregistration date (none: 01.01.2100).
bool VatApplies(bool registered, core::DateTime accounting,
                std::optional<core::DateTime> registeredOn,
                std::optional<core::DateTime> deregisteredOn);

} // namespace shop
