// The tolerant reading of typed amounts, quantities and prices, and the number display masks
// built from the firm's decimal-place settings.
#pragma once
#include <string>
#include <string_view>

namespace core {

// What ParseAmount gives for a text that holds number characters but no number.
constexpr double kNotANumber = 999999999;

// Reads "1.5", "1,5", "1 234,56", "12 лв"...; "" and texts without sign, digit or separator
// give 0; a lone "-" or ".", or two decimal separators, give kNotANumber. Never throws.
double ParseAmount(std::string_view text);
// The same with `def` in place of kNotANumber.
double ParseAmountDef(std::string_view text, double def);

// "#,##0" for 0 decimals, otherwise "#,##0." and that many zeros (none when negative).
std::string BuildNumberMask(int decimals);

// True when the text converts to a 32-bit integer (StrToInt).
bool IsValidInteger(std::string_view text);

// The rate a new document shows before a currency is chosen.
double DefaultExchangeRate();

// The five display masks of numbers.
struct DisplayMasks {
    std::string AmountMask;
    std::string QuantityMask;
    std::string PriceMask;
    std::string RateMask;
    std::string CurrencyAmountMask;
};

// From the decimal places of amounts, quantities, unit prices, exchange rates and currency amounts.
DisplayMasks BuildDisplayMasks(int amountDecimals, int quantityDecimals, int priceDecimals,
                               int rateDecimals, int currencyAmountDecimals);

} // namespace core
