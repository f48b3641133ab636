// The stock a hand-held device counted in a warehouse at a date (table PPCNAL) on the server: the
// rows stored from a device file in one transaction, read back for the comparison with the
// system's stock, counted and deleted by warehouse and date; and the prices of a price list the
// stock panel sets on the system's stock.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace server {
class TServerMethods1Registry;
}

namespace exchange {

// The largest number of rows one device file stores.
inline constexpr int kMaxDeviceStockRows = 200000;

// One article of a device file.
struct DeviceStockRow {
    int Line = 0; // the file's line, for messages
    std::string Id;
    double NalKol = 0;
};

// The rows' data set (Line, Id, NalKol) and back; the reading is bounded by
// kMaxDeviceStockRows and refuses an empty or too long code naming its line.
std::unique_ptr<data::MemTable> DeviceStockTable(const std::vector<DeviceStockRow>& rows);
std::vector<DeviceStockRow> DeviceStockRows(data::DataSet& table);

// Writes the rows of the warehouse at the date in the caller's transaction; a code given twice
// refuses the file naming both lines. The number of rows written.
std::int64_t WriteDeviceStock(data::Session& db, const std::string& Sklad, core::DateTime Data,
                              const std::vector<DeviceStockRow>& rows);
// The warehouse's rows at the date, by code.
std::vector<DeviceStockRow> ReadDeviceStock(data::Session& db, const std::string& Sklad,
                                            core::DateTime Data);

void RegisterDeviceStock(server::TServerMethods1Registry& registry);

} // namespace exchange
