// What the shop reports share: the holder (a shop or a MOL) asked by its catalogue code, the
// period they start on, and the read of their rows from the server.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace data {
class MemTable;
class Stream;
} // namespace data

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

// The rows an operation of the shop sends, at the first, read under a progress window; null
// after a refusal or a failure, whose message is shown.
using ShopRowsCall =
    std::function<bool(std::unique_ptr<data::Stream>&, std::int64_t&, std::string& msg)>;
std::unique_ptr<data::MemTable> FetchShopRows(const std::string& progress, int steps,
                                              const ShopRowsCall& call);

} // namespace shop
