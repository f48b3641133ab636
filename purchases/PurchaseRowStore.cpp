// The purchase invoice's rows and their running totals.
#include "purchases/PurchaseRowStore.h"

#include "platform/core/Amount.h"
#include "platform/core/Text.h"

namespace purchases {

namespace {

void Add(RowContribution& t, const RowContribution& c, double sign) {
    t.Kol += sign * c.Kol;
    t.Sum += sign * c.Sum;
    t.DDS += sign * c.DDS;
}

// The item that numbers a row: item 18 under a protocol, item 0 otherwise.
std::size_t NumberItem(InvoiceRowKind kind) {
    return kind == InvoiceRowKind::FromProtocol ? 18 : 0;
}

} // namespace

int PurchaseRowStore::NewRed(InvoiceRowKind kind, std::vector<std::string> items, bool counted,
                             bool countKol) {
    InvoiceRow row;
    row.Kind = kind;
    row.Items = std::move(items);
    row.Counted = counted;
    row.CountsKol = countKol;
    rows_.push_back(std::move(row));
    AddBack(Count() - 1);
    return Count() - 1;
}

void PurchaseRowStore::TakeOff(int i) {
    InvoiceRow& row = At(i);
    Add(totals_, row.Added, -1);
    row.Added = {};
}

void PurchaseRowStore::AddBack(int i) {
    InvoiceRow& row = At(i);
    Add(totals_, row.Added, -1);
    row.Added = row.Counted ? ContributionOf(row.Kind, row.Items) : RowContribution{};
    if (!row.CountsKol)
        row.Added.Kol = 0;
    Add(totals_, row.Added, 1);
}

void PurchaseRowStore::Erase(int i) {
    TakeOff(i);
    rows_.erase(rows_.begin() + i);
    Renumber();
}

void PurchaseRowStore::Clear() {
    rows_.clear();
    totals_ = {};
}

void PurchaseRowStore::Renumber() {
    // Only the item that numbers the row: a consignment row has none (its item 0 is the
    // protocol account) and a row under a protocol keeps its supplier in item 0.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        auto& items = rows_[i].Items;
        if (rows_[i].Kind == InvoiceRowKind::Consignment)
            continue;
        const std::size_t at = NumberItem(rows_[i].Kind);
        if (items.size() > at)
            items[at] = std::to_string(i + 1);
    }
}

const std::string& RowItem(const InvoiceRow& row, data::RowField field) {
    static const std::string empty;
    return field.Pos >= 1 && field.Pos <= row.Items.size() ? row.Items[field.Pos - 1] : empty;
}

double RowAmount(const InvoiceRow& row, data::RowField field) {
    const double v = core::ParseAmount(core::Trim(RowItem(row, field)));
    return v == core::kNotANumber ? 0 : v;
}

void SetRowItem(InvoiceRow& row, data::RowField field, std::string value) {
    if (row.Items.size() < field.Pos)
        row.Items.resize(field.Pos);
    row.Items[field.Pos - 1] = std::move(value);
}

} // namespace purchases
