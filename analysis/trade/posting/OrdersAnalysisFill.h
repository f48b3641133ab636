// The orders analysis on the server: the table of the order lines of a period (customer orders
// or supplier orders), the stock of the ordered articles at a date, and the closing of open
// order lines by hand.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"

namespace data {
class Session;
}

namespace analysis {

// The name the window's local SQL gives the table of order lines, and the stock table.
inline constexpr const char* kOrdersAnalysisSource = "Zaiavka";
inline constexpr const char* kOrdersStockSource = "NalMat";

// The mark that closing by hand appends to the lines and to the order's header.
inline constexpr const char* kManualClosingMark = ",ръчно приключване";

inline constexpr std::size_t kMaxOrderWarehouses = 50;
inline constexpr std::size_t kMaxOrderLines = 500000;

struct OrdersFillRequest {
    core::DateTime From, To;
    int Vid = 1;                         // 1 customer orders, 2 supplier orders
    std::vector<std::string> Warehouses; // empty: every one
    bool Colours = false;
};

struct OrdersFill {
    std::unique_ptr<data::MemTable> Table;
    // What the build could not use (a warehouse of the filter that is no warehouse).
    std::vector<std::string> Messages;
};

// The warehouse list of the user's filter ("'1','5'" or "1,5") as codes; throws core::Error when
// it holds more than kMaxOrderWarehouses codes or a code longer than 20 characters.
std::vector<std::string> ParseWarehouseList(const std::string& text);

// One row per order line of the period (the order's date between From and To), with the names
// of the codes. Codes of the warehouse filter that name no warehouse are left out of the filter
// and named in Messages. Throws core::Error beyond kMaxOrderLines lines.
OrdersFill FillOrdersAnalysisTable(data::Session& db, const OrdersFillRequest& r);

// The stock at the end of `date` of the warehouses (empty: every one) on the stock accounts the
// order lines name, one row per article (An2) with its quantity (NalKol); batches are summed
// into their article when `sumBatches`.
std::unique_ptr<data::MemTable> OrdersStockTable(data::Session& db,
                                                 const std::vector<std::string>& warehouses,
                                                 core::DateTime date, bool sumBatches);

// What a closing by hand covers: Scope 0 the open lines of the order and its header, 3 the open
// lines of one article within the order, 17 one article of one order.
struct ManualClosing {
    int Vid = 1;
    int Scope = 0;
    std::string OrderNo, ArticleId;
};

// Closes the open lines (delivered not equal to ordered) in one transaction: the delivered
// quantity and value become the ordered ones and the mark is appended to PoFakt; at scope 0
// the header's UsedInFakt gets the mark unless it already ends with it. The number of lines
// closed. Throws core::Error for a scope or kind out of range or a missing order or article.
int CloseOrderLines(data::Session& db, const ManualClosing& c);

} // namespace analysis
