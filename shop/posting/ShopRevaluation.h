// The revaluation of the goods in a shop: the new unit prices against the shop's stock at the
// month's end give the monthly posting records of kind 1070, the difference on the markup
// account and its VAT part on the VAT account.
#pragma once
#include <string>
#include <vector>

#include "ledger/posting/MonthPostingRecords.h"
#include "shop/posting/ShopAnalytics.h"

namespace data {
class Session;
}

namespace shop {

inline constexpr const char* kShopRevaluationKind = "1070";
inline constexpr const char* kNegativeShopPrice = "Цената не може да е отрицателна!";

struct ShopRevaluationPrice {
    std::string NoMat;
    double Nova = 0; // 0: not revalued
};

// The revaluation of the holder's goods (the shop, the MOL or both, as the shop account's layout
// keeps them) in the month of year; the difference of each unit price rounded up to
// priceDecimals. With vat the VAT part is t x r / (100 + r), r the material's own VAT percent
// (20 when its card gives none); without it every difference goes to the markup account.
struct ShopRevaluationRequest {
    int Year = 0, Month = 0;
    std::string Shop, Mol;
    std::vector<ShopRevaluationPrice> Prices;
    int PriceDecimals = 4;
    bool Vat = true;
};

// The records, numbered from 1: per revalued material the net on the markup account and, when
// not 0, the VAT on the VAT account, both debiting the shop account; a decrease gives negative
// sums. Throws core::Error for a negative price, layout 4 or a holder not given.
std::vector<ledger::MonthPostingRecord> ShopRevaluationRecords(data::Session& db,
                                                               const ShopAccounts& accounts,
                                                               const ShopRevaluationRequest& r);

// Setting 4/802/700/3: the firm is registered for VAT.
bool ShopFirmVatRegistered(data::Session& db);

} // namespace shop
