// The full inventory's stock: summing an article's rows and walking what is left.
#include "warehouse/inventory/InventoryImport.h"

namespace warehouse {

// Sums the stock rows of one article and marks them in taken_, which both methods share, so no row
// is counted twice.
bool InventoryStock::Take(const std::string& warehouse, const std::string& code, double& qty,
                          double& value) {
    qty = value = 0;
    bool any = false;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (taken_[i] || rows_[i].Warehouse != warehouse || rows_[i].Code != code)
            continue;
        qty += rows_[i].Qty;
        value += rows_[i].Value;
        taken_[i] = true;
        any = true;
    }
    return any;
}

bool InventoryStock::NextLeft(std::string& warehouse, std::string& code) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (taken_[i])
            continue;
        if (rows_[i].Qty == 0) {
            taken_[i] = true;
            continue;
        }
        // The row is not marked here: the caller has to Take this warehouse and code, or the next
        // call returns the same row again.
        warehouse = rows_[i].Warehouse;
        code = rows_[i].Code;
        return true;
    }
    return false;
}

} // namespace warehouse
