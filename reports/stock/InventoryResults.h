// The inventory results (3/312/730) and the protocols of the shortages (731) and surpluses (732)
// found: the balances of the inventory account at a month end per warehouse and article, printed
// on TfmRezInvent or TfmLipsi_Izlis.
#pragma once
#include <memory>
#include <string>

namespace data {
class MemTable;
}

namespace stock {

// 1 the result (shortages and surpluses), 2 the shortages, 3 the surpluses.
struct InventoryParams {
    int Year = 0, Month = 0;
    std::string Warehouse; // empty: every warehouse (type 1 only)
    int Type = 1;
};

// The rows (Sklad, Mat, Lipsa, Izlisak, Stoinost, MatName, MiarkaName, SkladName) ordered by
// warehouse and article: the quantity balance B of both arrays up to the month, a positive B
// the shortage, a negative one the surplus as a positive figure, the value balance's size the
// value; types 2 and 3 only the rows with a shortage or a surplus. Null with the message shown
// when no inventory account is set or the balances could not be read.
std::unique_ptr<data::MemTable> BuildInventoryResults(const InventoryParams& p);

// Built and previewed under the title, or the no-data message.
void PrintInventoryResults(const std::string& title, const InventoryParams& p);

void ReportInventoryResults(const std::string& Title);
void ReportInventoryDifferences(const std::string& Title, bool Shortages);

} // namespace stock
