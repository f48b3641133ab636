// The rows of an open purchase invoice: each row's kind, its items and what it added into the
// running totals, so that deleting or correcting it takes off exactly that; the consignment
// record a takeover row was built from is kept by its identity.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/RowView.h"
#include "purchases/posting/PurchaseInvoiceLayouts.h"

namespace purchases {

struct InvoiceRow {
    InvoiceRowKind Kind = InvoiceRowKind::FreeText;
    std::vector<std::string> Items;
    RowContribution Added; // what the row put into the totals
    bool Counted = true;   // false: the row adds nothing (goods taken without the totals)
    bool CountsKol = true; // false: the row adds no quantity (a delivered-goods row)
    // Kind 25: the TempCDS record the row was built from and its protocol.
    std::optional<std::int64_t> WorkRecord;
    std::string Protocol;
    bool Corrected = false; // kind 97151: corrected through the delivered-goods dialog
};

// A row's item at a value of its kind's schema; "" past the row's last item.
const std::string& RowItem(const InvoiceRow& row, data::RowField field);
// The item as a number; a text that holds none is 0.
double RowAmount(const InvoiceRow& row, data::RowField field);
// Sets the item, lengthening a short row.
void SetRowItem(InvoiceRow& row, data::RowField field, std::string value);

class PurchaseRowStore {
public:
    int Count() const { return static_cast<int>(rows_.size()); }
    bool Empty() const { return rows_.empty(); }
    InvoiceRow& At(int i) { return rows_.at(static_cast<std::size_t>(i)); }
    const InvoiceRow& At(int i) const { return rows_.at(static_cast<std::size_t>(i)); }
    const RowContribution& Totals() const { return totals_; }

    // Appends a row and adds its kind's contribution, remembered with it: nothing unless counted,
    // no quantity unless countKol. Returns its index.
    int NewRed(InvoiceRowKind kind, std::vector<std::string> items, bool counted = true,
               bool countKol = true);
    // Takes row i's contribution off the totals (it adds nothing until AddBack).
    void TakeOff(int i);
    // Takes row i's contribution off and adds it anew from its items, in the way the row was
    // first counted.
    void AddBack(int i);
    // Removes row i with its contribution and numbers the remaining rows 1, 2, 3...
    void Erase(int i);
    void Clear();

private:
    void Renumber();
    std::vector<InvoiceRow> rows_;
    RowContribution totals_;
};

} // namespace purchases
