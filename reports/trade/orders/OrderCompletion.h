// Order and proforma lines fitted in a sales document: the quantity still to deliver, the stock
// at the date (or its lots), the line's discount, amounts and book value; and the invoice's
// shortage walk over the lines taken from an order.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class DataSet;
}

namespace documents {
class GoodsLineHost;
}

namespace trade {

inline constexpr int kFromOrder = 444;
inline constexpr int kFromProforma = 555;

struct OrderLinesRequest {
    int OrderYear = 0, OrderMonth = 0; // the order's God and Mes
    std::string NDoc;                  // the order or proforma number
    std::string Cust;
    core::DateTime Date; // the accounting date of the document
    bool WithVat = false;
    int Kind = kFromOrder;
    documents::GoodsLineHost* Owner = nullptr; // the window of the lines; may be null
    int LinesBefore = 0;                       // lines the document had before the pull
};

// Fits the goods lines the pull added (after LinesBefore; for an order only those of NDoc or
// without an order number). A failed read of the order's remaining quantities changes nothing.
void LoadOrderLinesIntoDocument(data::DataSet& Lines, const OrderLinesRequest& r);

// For an order (kind 444) sets every goods line of an order to the quantity still to deliver;
// then, for every kind, walks each goods line once through the window's line correction and
// offers to cover a shortage with a further line.
void CheckOrderShortage(data::DataSet& Lines, const std::string& Cust, int Kind,
                        documents::GoodsLineHost& Host);

} // namespace trade
