// The grid line of a purchase invoice row by its kind: number, warehouse, material or service,
// name, unit, quantity, unit price, value and protocol, in the document's masks, with names and
// units from the catalogues.
#pragma once
#include <array>
#include <functional>
#include <string>

#include "purchases/PurchaseRowStore.h"

namespace purchases {

inline constexpr int kGridColumns = 9;
using GridLine = std::array<std::string, kGridColumns>;

// The catalogue whose name or unit a column shows.
enum class NamedCard { Material, Service, Asset, Unit };

struct GridLineContext {
    std::string QuantityMask, PriceMask, AmountMask; // AmountMask: the document currency's
    // Kind 11: the name of the card a new batch is modelled on (batch tracking or 4/802/880/769).
    bool ModelCardName = false;
    // The name of a card and the unit code of a material, service or asset ("" when none).
    std::function<std::string(NamedCard card, const std::string& key)> Name;
    std::function<std::string(NamedCard card, const std::string& key)> UnitCode;
};

// The line of row at grid position `position` (0-based). A consignment row shows its record's
// raw texts; it and a goods row show their protocol `nprot` (blank when none) in the protocol
// column; a row under a protocol shows its item 19 there only after a correction (`corrected`).
GridLine InvoiceGridLine(const InvoiceRow& row, int position, const GridLineContext& c,
                         const std::string& nprot = {}, bool corrected = false);

} // namespace purchases
