// The goods of the shops at the end of a month: the balances of the shop account and of its
// markup and VAT accounts, one row per holder (shop or MOL) and material.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "shop/posting/ShopAnalytics.h"

namespace data {
class MemTable;
class Session;
} // namespace data

namespace shop {

// What the stock is built for: the year and month, the five levels that filter the balances
// (an empty level matches any code), the level of the material (2 or 3) and how many levels
// above it the holder is.
struct ShopStockRequest {
    int Year = 0, Month = 0;
    ShopLevels Filter{"", "", "", "", ""};
    int Level = 2, Offset = 1;
};

// The request of a layout's holder: layouts 1 and 2 filter level 1 by the shop or the MOL with
// the material at level 2; layout 3 the shop at level 1 and the MOL at level 2 with the material
// at level 3, the holder `offset` levels above it (2: the shop, 1: the MOL). An empty code
// filters nothing.
ShopStockRequest HolderStockRequest(int kind, int year, int month, const std::string& shop,
                                    const std::string& mol, int offset);

// One holder's material: the shop account's value (with VAT) and quantity, the VAT and markup
// accounts' value balances (credit balances, so normally negative); values in stotinki.
struct ShopStockRow {
    std::string Magazin, MagName, NoMat, MatName, Measure, Grupa, GrName;
    double Value = 0, Amount = 0, DDS = 0, Nadc = 0;
    double VatPercent = 20; // the material's own; 20 when its card gives none
};

// The rows ordered by holder, group and material. A path whose balance is 0 adds nothing; a
// VAT or markup balance of a material the shop account has no balance of is left out. Grupa is
// "0" for a material without a group. Throws core::Error for a level outside 1-5.
std::vector<ShopStockRow> BuildShopStock(data::Session& db, const ShopAccounts& accounts,
                                         const ShopStockRequest& request);

// The rows as the temporary table Mag_Nal.
std::unique_ptr<data::MemTable> ShopStockTable(const std::vector<ShopStockRow>& rows);

// The message of the stock reports and the revaluation for the layout kept by MOL alone.
inline constexpr const char* kShopStockByMolRefused =
    "Справката не работи когато сметката е настроена по \"МОЛ\"";

} // namespace shop
