// The stock of a warehouse at the day as the inventory's full import takes it: the rows of one
// article summed and taken once, and the articles left over for the second pass.
#pragma once
#include <string>
#include <vector>

namespace warehouse {

struct InventoryStockRow {
    std::string Warehouse, Code;
    double Qty = 0, Value = 0;
};

class InventoryStock {
public:
    explicit InventoryStock(std::vector<InventoryStockRow> rows) : rows_(std::move(rows)) {}

    // The sums of the article's rows in the warehouse not taken yet, which are taken now; false
    // when there are none.
    bool Take(const std::string& warehouse, const std::string& code, double& qty, double& value);
    // The first row left with a quantity: its warehouse and code; rows left without a quantity
    // before it are dropped. False when nothing is left.
    bool NextLeft(std::string& warehouse, std::string& code);

private:
    std::vector<InventoryStockRow> rows_;
    std::vector<bool> taken_ = std::vector<bool>(rows_.size(), false);
};

} // namespace warehouse
