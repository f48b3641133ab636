/*
 * Sizes the 729 rows by kind, MakeRow taking its count from LayoutSize.
 */
#include "sales/posting/TypedTotalsRows.h"

namespace sales::typed_totals_rows {

std::size_t LayoutSize(int tipRec) {
    switch (tipRec) {
    case kHeader:
        return Header::Size;
    // Both goods kinds, 22 and 25, share one layout of 25 values, ending at CenaSch.
    case kGoods:
    case kGoodsFromProtocol:
        return Goods::Size;
    case kService:
        return Service::Size;
    case kText:
        return Text::Size;
    case kVatLedger:
        return VatLedger::Size;
    default:
        return 0;
    }
}

invoice_rows::InvoiceRow MakeRow(int tipRec) {
    return invoice_rows::InvoiceRow(tipRec, LayoutSize(tipRec));
}

} // namespace sales::typed_totals_rows
