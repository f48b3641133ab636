/*
 * Sizes the rows of the 788 family: MakeRow asks LayoutSize for the kind's value count and creates
 * the row with it.
 */
#include "sales/posting/SecondInvoiceRows.h"

namespace sales::second_invoice_rows {

std::size_t LayoutSize(int tipRec) {
    switch (tipRec) {
    case kHeader:
        return Header::Size;
    case kReceiptHeader:
        return Header::ReceiptSize;
    case kGoods:
    case kGoodsFromProtocol:
    case kGoodsOther:
    case kGoodsMarked:
        return Goods::Size;
    // Two values more than the other goods kinds: positions 32 and 33, PE_DE and DE.
    case kGoodsBilla:
    case kReceiptGoods:
        return Goods::BillaSize;
    case kService:
        return Service::Size;
    case kText:
        return Text::Size;
    case kReceiptText:
        return Text::ReceiptSize;
    case kExcise:
        return Excise::Size;
    case kVatLedger:
        return VatLedger::Size;
    case kCash:
        return Cash::Size;
    // MakeRow(26) therefore gives a row without values.
    default:
        return 0;
    }
}

invoice_rows::InvoiceRow MakeRow(int tipRec) {
    return invoice_rows::InvoiceRow(tipRec, LayoutSize(tipRec));
}

} // namespace sales::second_invoice_rows
