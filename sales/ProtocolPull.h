// Filling the consignment protocol (9716) from customer orders ("По заявка"): the order named in
// the number prompt, its delivery state, its header and lines read back from the stored order,
// the old-currency conversion, the completion of the lines from stock, and the text line that
// names the order.
#pragma once
#include <optional>
#include <string>

#include "platform/data/DataForward.h"

namespace documents {
class TFmCust_M;
}

namespace sales {

// The delivery state of an order from its lines in ZaiaveniKol: both quantities rounded up with
// the quantity mask before they are compared; nothing when the order has no lines or the server
// refused the question. Year and month are those of the order's lines.
struct OrderDelivery {
    bool Fulfilled = false;
    int Year = 0, Month = 0;
};
std::optional<OrderDelivery> ReadOrderDelivery(const std::string& number);

// The text line after an order's lines: prefix (setting 1/703/789/3035; "По Заявка №:" when
// blank), the number, " От " and the order's date.
std::string OrderReferenceText(const std::string& prefix, const std::string& number,
                               const std::string& orderDate);

// The pull routine of the protocol window (source kind 444): finds the order in F_Zaiavki, reads
// its stored rows through extraction, fills the window's header from the order's (the protocol
// number cleared) and appends the order's lines with the sales-invoice kinds. currency receives
// the order's currency. Messages go to the window's SLErr in silent mode.
void PullProtocolSourceLines(documents::TFmCust_M& form, const std::string& number,
                             data::DataSet& lines, const std::string& dateText,
                             std::string& currency, int sourceKind, bool flag);

// Registers the routine above for TOtsProt in the documents' pull registry.
void RegisterProtocolPulls();

} // namespace sales
