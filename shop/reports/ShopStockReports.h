// The shop stock reports of menu 3/314: the stock (315), the inventory list (316) and the detailed
// stock with markup, VAT and delivery value (317), each from its steps to the preview.
#pragma once
#include <memory>
#include <string>

#include "shop/posting/ShopStock.h"

namespace data {
class MemTable;
}

namespace shop {

void ShowShopStockReport();
void ShowShopInventoryList();
void ShowShopStockDetailReport();

// The stock the server builds for the request, at its first row; null after a refusal, whose
// message is shown. The progress window names what is made.
std::unique_ptr<data::MemTable> FetchShopStock(const std::string& progress,
                                               const ShopStockRequest& request);

} // namespace shop
