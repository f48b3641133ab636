// The lines of an offer, order or proforma appended to the line table of the window that pulls
// them: the proforma window, the sales invoice and the consignment protocol share this one fill
// and differ only in its options.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace data {
class DataSet;
}

namespace sales {

// The order a pulled goods line is delivered against.
struct PulledOrder {
    std::string Number;
    int Year = 0, Month = 0;
};

// What a pull writes besides the values every pull writes.
struct PulledLineOptions {
    // Every value of the line; false keeps to the stock account path, the coefficient, the
    // discounts and the line kind (205 when the row has none).
    bool Full = true;
    // Service lines get line kind 300.
    bool ServiceKind = false;
    // A service line's text is its name in Usl; otherwise its code.
    bool ServiceName = false;
    // Goods lines are marked as delivered against this order.
    std::optional<PulledOrder> Order;
};

// One stored text, service or goods row (any goods kind of the proforma family) appended to the
// lines; true when it carries a discount: its discount value or percent, with Full also its
// discount group.
bool AppendPulledLine(data::DataSet& lines, int tipRec, const std::vector<std::string>& values,
                      const PulledLineOptions& options);

} // namespace sales
