// What the conversion window's stock panel computes: a device file's lines as stock rows, the
// comparison of the device's stock with the system's, the price fields of a price list on the
// system's stock, and a grid's cells written as a ";"-separated file.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "exchange/posting/DeviceStock.h"
#include "platform/data/DataForward.h"

namespace exchange {

// The rows of a device file from row firstRow: column 0 the article, column 1 the quantity;
// blank lines are left out. Throws core::Error naming the line (1-based in the file) of an
// unreadable quantity or over kMaxDeviceStockRows lines.
std::vector<DeviceStockRow> DeviceFileRows(const std::vector<std::vector<std::string>>& rows,
                                           int firstRow);

struct StockComparisonRow {
    std::string Id, Name;
    std::string Device, System, Difference; // as the grid shows them
    bool Differs = false;
};

// One row per article the device or the system (An1 = warehouse in the stock rows An1, An2,
// NalKol) holds, by code; the difference device - system formatted with quantityMask.
std::vector<StockComparisonRow>
CompareDeviceStock(const std::vector<DeviceStockRow>& device, data::DataSet& system,
                   const std::string& warehouse, const std::string& quantityMask,
                   const std::function<std::string(const std::string& id)>& nameOf);

// The stock rows' fields and the five price fields after them (PrcLst, Price, PromoFl,
// PromoPrice, PromoPeriod), every row copied.
std::unique_ptr<data::MemTable> StockWithPriceFields(data::DataSet& stock);

struct ListPrice {
    double Price = 0, PromoPrice = 0;
    bool Promo = false;
    std::string FromDate, ToDate; // "dd.MM.yyyy" or empty
};
// Every row's price fields from the list: a row whose An2 the prices hold takes its price,
// the others price 0.
void ApplyListPrices(data::DataSet& rows, const std::string& list,
                     const std::function<const ListPrice*(const std::string& id)>& priceOf);

// The cells, one line a row, ";" between fields (a field holding ";", a quote or a line break
// quoted). Throws core::Error when the file cannot be written.
void WriteSemicolonFile(const std::string& path, const std::vector<std::vector<std::string>>& rows);

} // namespace exchange
