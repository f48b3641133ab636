// The row kinds of the purchase invoice read through the generated views of its row schema.
#include "purchases/posting/PurchaseInvoiceLayouts.h"

#include "platform/core/Amount.h"
#include "platform/core/Text.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"

namespace purchases {

namespace ir = invoice_rows;

namespace {

// The tolerant reading of an item; a text that holds no number counts as 0.
double Item(const data::RowView& row, data::RowField field) {
    // ParseAmount reports unreadable text with a marker value. It must be turned into 0 here, or
    // the marker itself would be added to the invoice's running totals.
    const double v = core::ParseAmount(row.ValueText(field));
    return v == core::kNotANumber ? 0 : v;
}

template <class View>
RowContribution Read(InvoiceRowKind kind, const std::vector<std::string>& items,
                     const data::RowField* kol, data::RowField sum, data::RowField dds) {
    // The view needs a row kind and a row number; the window's items have no number yet, so 0 is
    // passed.
    const View row(static_cast<std::int64_t>(kind), 0, items);
    RowContribution c;
    // A null kol means the kind adds no quantity, and Kol stays 0.
    if (kol)
        c.Kol = Item(row, *kol);
    c.Sum = Item(row, sum);
    c.DDS = Item(row, dds);
    return c;
}

} // namespace

// Compares as text after trimming, so " 11 " is Goods but "011" is not. kind is written only on a
// match; on false the caller's variable keeps its old value.
bool InvoiceRowKindOf(const std::string& tipRec, InvoiceRowKind& kind) {
    const auto n = core::Trim(tipRec);
    // A kind added to the enum must be added to this list as well, or its rows will not be
    // recognised.
    for (InvoiceRowKind k :
         {InvoiceRowKind::Goods, InvoiceRowKind::Service, InvoiceRowKind::FreeText,
          InvoiceRowKind::Asset, InvoiceRowKind::Consignment, InvoiceRowKind::FromProtocol})
        if (n == std::to_string(static_cast<std::int64_t>(k))) {
            kind = k;
            return true;
        }
    return false;
}

std::size_t InvoiceRowItems(InvoiceRowKind kind) {
    switch (kind) {
    case InvoiceRowKind::Goods:
        return ir::GoodsRow::kSize;
    case InvoiceRowKind::Service:
        return ir::ServiceRow::kSize;
    case InvoiceRowKind::FreeText:
        return ir::FreeTextRow::kSize;
    case InvoiceRowKind::Asset:
        return ir::AssetRow::kSize;
    case InvoiceRowKind::Consignment:
        return ir::ConsignmentRow::kSize;
    case InvoiceRowKind::FromProtocol:
        return ir::FromProtocolRow::kSize;
    }
    // Reached only with a value outside the enum, for instance from a cast.
    return 0;
}

// Each case hands Read the view and the fields of its own kind, since the same item sits in a
// different schema per kind. Goods with quantity "2", value "10" and VAT "2" give Kol 2, Sum 10,
// DDS 2 and a Total of 12.
RowContribution ContributionOf(InvoiceRowKind kind, const std::vector<std::string>& items) {
    switch (kind) {
    case InvoiceRowKind::Goods: {
        using F = ir::GoodsRow::Field;
        return Read<ir::GoodsRow>(kind, items, &F::Kol1, F::Suma, F::DDS);
    }
    case InvoiceRowKind::Service: {
        using F = ir::ServiceRow::Field;
        return Read<ir::ServiceRow>(kind, items, nullptr, F::Suma, F::DDS);
    }
    case InvoiceRowKind::Asset: {
        using F = ir::AssetRow::Field;
        return Read<ir::AssetRow>(kind, items, nullptr, F::Suma, F::DDS);
    }
    // The row does have a quantity, which the posting builder uses, but it is kept out of the
    // running totals.
    case InvoiceRowKind::Consignment: {
        using F = ir::ConsignmentRow::Field;
        return Read<ir::ConsignmentRow>(kind, items, nullptr, F::Suma, F::DDS);
    }
    case InvoiceRowKind::FromProtocol: {
        using F = ir::FromProtocolRow::Field;
        return Read<ir::FromProtocolRow>(kind, items, &F::Kol1, F::Suma, F::DDS);
    }
    case InvoiceRowKind::FreeText:
        break;
    }
    return {};
}

} // namespace purchases
