/*
 * Sizes the protocols' rows by document type and row kind: LayoutSize picks the length and MakeRow
 * builds an invoice row of it, with zero values where the type lacks the kind.
 */
#include "sales/posting/ProtocolRows.h"

namespace sales::protocol_rows {

std::size_t LayoutSize(int ned, int tipRec) {
    const bool plain = ned == kPlainProtocolNed;
    if (!plain && ned != kProtocolNed)
        return 0;
    switch (tipRec) {
    case kHeader:
        return plain ? Header::PlainSize : Header::Size;
    case kGoods:
        return plain ? Goods::PlainSize : Goods::Size;
    case kText:
        return Text::Size;
    case kFromProtocol:
        return plain ? 0 : FromProtocol::Size;
    default:
        return 0;
    }
}

invoice_rows::InvoiceRow MakeRow(int ned, int tipRec) {
    return invoice_rows::InvoiceRow(tipRec, LayoutSize(ned, tipRec));
}

} // namespace sales::protocol_rows
