/*
 * Tells how many values each row kind holds and makes empty rows of that size; kinds 22, 25 and 27
 * share the goods layout of 27 values, and an unlisted kind gets 0.
 */
#include "sales/posting/DirectionInvoiceRows.h"

namespace sales::direction_invoice_rows {

std::size_t LayoutSize(int tipRec) {
    switch (tipRec) {
    case kHeader:
        return Header::Size;
    case kGoods:
    case kGoodsFromProtocol:
    case kFixedAsset:
        return Goods::Size;
    case kService:
        return Service::Size;
    case kText:
        return Text::Size;
    case kVatLedger:
        return VatLedger::Size;
    case kCash:
        return Cash::Size;
    default:
        return 0;
    }
}

invoice_rows::InvoiceRow MakeRow(int tipRec) {
    return invoice_rows::InvoiceRow(tipRec, LayoutSize(tipRec));
}

} // namespace sales::direction_invoice_rows
