// The grid lines of the purchase invoice's rows.
#include "purchases/PurchaseGridLines.h"

#include "platform/core/Amount.h"
#include "platform/core/Format.h"

namespace purchases {

namespace {

// Turns one stored invoice row into nine column texts, choosing item positions by the row's kind
// because each kind lays out its items differently. Item reads a position and gives a blank for
// one the row lacks, so short rows need no checks; Masked formats numbers, and the context's
// callbacks supply names and units. The row itself is not changed.
const std::string& Item(const InvoiceRow& row, std::size_t i) {
    static const std::string empty;
    return i < row.Items.size() ? row.Items[i] : empty;
}

// Text that does not parse as a number is passed through unchanged instead of becoming zero. With
// an empty mask, 12.5 is shown with two decimals.
std::string Masked(const std::string& mask, const std::string& text) {
    const double v = core::ParseAmount(text);
    if (v == core::kNotANumber)
        return text;
    return core::FormatFloat(mask.empty() ? "0.00" : mask, v);
}

// Empty, or beginning with "+": nothing to show.
std::string Shown(const std::string& text) {
    return text.empty() || text[0] == '+' ? std::string() : text;
}

} // namespace

GridLine InvoiceGridLine(const InvoiceRow& row, int position, const GridLineContext& c,
                         const std::string& nprot, bool corrected) {
    GridLine g;
    auto name = [&](NamedCard card, const std::string& key) {
        return c.Name && !key.empty() ? c.Name(card, key) : std::string();
    };
    // Works in two steps: the card gives a unit code, then the code is looked up as a Unit card. A
    // blank code ends as a blank in name.
    auto unit = [&](NamedCard card, const std::string& key) {
        if (!c.UnitCode || key.empty())
            return std::string();
        return name(NamedCard::Unit, c.UnitCode(card, key));
    };
    // Takes quantity, price, value in column order, although the rows store value before price:
    // for goods the price is item 9 and the value item 8.
    auto amounts = [&](std::size_t kol, std::size_t price, std::size_t value) {
        g[5] = Masked(c.QuantityMask, Item(row, kol));
        g[6] = Masked(c.PriceMask, Item(row, price));
        g[7] = Masked(c.AmountMask, Item(row, value));
    };
    switch (row.Kind) {
    case InvoiceRowKind::Goods: {
        g[0] = Item(row, 0);
        g[1] = Item(row, 1);
        g[2] = Item(row, 2);
        // More than 24 items are required so that item 24 exists. Name and unit then come from
        // item 24, while column 2 keeps the row's own item 2.
        const bool model = row.Items.size() > 24 && Item(row, 23) == "NEW" && c.ModelCardName;
        const std::string& card = model ? Item(row, 24) : Item(row, 2);
        g[3] = name(NamedCard::Material, card);
        g[4] = unit(NamedCard::Material, card);
        amounts(6, 9, 8);
        // The protocol column: the row's protocol, never its contract data.
        g[8] = nprot;
        break;
    }
    case InvoiceRowKind::Service:
        g[0] = Item(row, 0);
        g[2] = Item(row, 1);
        g[3] = name(NamedCard::Service, Item(row, 1));
        g[4] = unit(NamedCard::Service, Item(row, 1));
        amounts(4, 7, 6);
        break;
    case InvoiceRowKind::FreeText:
        g[0] = Item(row, 0);
        g[3] = Item(row, 1);
        break;
    case InvoiceRowKind::Asset:
        g[0] = Item(row, 0);
        g[2] = Item(row, 2);
        g[3] = name(NamedCard::Asset, Item(row, 2));
        g[4] = unit(NamedCard::Asset, Item(row, 2));
        amounts(6, 9, 8);
        break;
    case InvoiceRowKind::Consignment:
        g[0] = std::to_string(position + 1);
        g[1] = Item(row, 1);
        g[2] = Item(row, 2);
        g[3] = name(NamedCard::Material, Item(row, 2));
        g[4] = unit(NamedCard::Material, Item(row, 2));
        g[5] = Item(row, 6);
        g[6] = Item(row, 8);
        g[7] = Item(row, 10);
        g[8] = nprot;
        break;
    case InvoiceRowKind::FromProtocol:
        g[0] = Item(row, 18);
        g[1] = Item(row, 0);
        g[2] = Item(row, 1);
        g[3] = name(NamedCard::Material, Item(row, 1));
        // Item 3 is already a unit code here, so the step through the material card is skipped.
        g[4] = name(NamedCard::Unit, Item(row, 3));
        amounts(5, 7, 8);
        if (corrected)
            g[8] = Shown(Item(row, 19));
        break;
    }
    return g;
}

} // namespace purchases
