// What the sales windows reach of the trade services: completing order and proforma lines,
// the order shortage question and the consigned-goods tables. The trade subsystem installs
// them; until then a caller leaves its lines as they are (see each hook).
#pragma once
#include <functional>
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class DataSet;
}

namespace documents {
class GoodsLineHost;
class TFmCust_M;
} // namespace documents

namespace sales {

struct TradeHooks {
    // Completes the lines pulled from an order (kind 444) or proforma (kind 555): material
    // data, price, VAT percent, account path with stock and book value at the date; lowers
    // quantities to the stock and deletes lines without stock. (lines, order year, order
    // month, kind, VAT flag, date, customer, number, the window that owns the lines, the
    // number of lines it had before the pull: only the lines after them are completed.)
    std::function<void(data::DataSet& lines, int zGod, int zMes, int kind, bool flDDS,
                       core::DateTime date, const std::string& customer, const std::string& number,
                       documents::GoodsLineHost* owner, int linesBefore)>
        LoadOrderLinesIntoDocument;
    // For an order (kind 444): asks, per short position, whether to fill it from another
    // batch. (order number, customer, kind, the invoice window.)
    std::function<void(const std::string& number, const std::string& customer, int kind,
                       documents::TFmCust_M& form)>
        CheckOrderShortage;
    // Rebuilds TempProt (alias Temp, structure ForValProt) with the customer's consigned goods
    // balances up to the year and month, optionally filtered on analytic levels 3 and 4.
    std::function<void(int year, int month, const std::string& customer, const std::string& level3,
                       const std::string& level4)>
        FillConsignedGoodsTable;
    // The chooser of consigned goods over the line dataset; true when lines were added.
    // (feature, customer name, lines, resolve accounts, VAT flag, document date.)
    std::function<bool(int feature, const std::string& customerName, data::DataSet& lines,
                       bool resolveAccounts, bool vat, core::DateTime date)>
        ChooseConsignedGoodsForInvoice;
};

void SetTradeHooks(TradeHooks hooks);
const TradeHooks& GetTradeHooks();

} // namespace sales
