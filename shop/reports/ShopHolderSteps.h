// The questions the shop reports share: the holder (a shop or a MOL) by its catalogue code and
// the period they start on.
#pragma once
#include <string>

namespace shop {

// What a shop report was asked: the year and month, the shop and the MOL (empty: all).
struct ShopStockAsk {
    int Year = 0, Month = 0;
    std::string Shop, Mol;
};

// The session's working year and month.
ShopStockAsk StartingShopAsk();

// The catalogue code dialog of a shop ("Магазин" over Skld) or a MOL ("МОЛ" over Mol), shown
// again while the code is unknown, and with codeRequired while it is empty. The step's result;
// the code trimmed.
int AskShopHolderStep(bool mol, bool codeRequired, std::string& code,
                      const std::string& caption = "");

} // namespace shop
