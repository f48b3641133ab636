/*
 * Lookup tables that lead from a menu code of the 9721 window to a row ready to fill.
 * SignOfGoodsKind turns the menu code into a line kind, which gives the row kind and the parameter
 * account, and the row kind gives the number of values MakeRow allots: 205 gives 97215, then row
 * kind 22 with account 33 and 27 values. An unknown code gives 0 instead of an error.
 */
#include "sales/posting/Invoice9721Rows.h"

namespace sales::invoice_9721_rows {

std::size_t LayoutSize(int tipRec) {
    switch (tipRec) {
    case kHeader:
        return Header::Size;
    case kGoods:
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

// An unknown kind is not refused here: the row is made with size 0.
invoice_rows::InvoiceRow MakeRow(int tipRec) {
    return invoice_rows::InvoiceRow(tipRec, LayoutSize(tipRec));
}

int RowKindOfSign(int sign) {
    switch (sign) {
    case kSignMaterials:
    case kSignGoods:
    case kSignProducts:
        return kGoods;
    case kSignService:
        return kService;
    case kSignText:
        return kText;
    default:
        return 0;
    }
}

int ParamAccountOfSign(int sign) {
    switch (sign) {
    case kSignMaterials:
        return 30;
    case kSignGoods:
        return 33;
    case kSignProducts:
        return 35;
    default:
        return 0;
    }
}

int SignOfGoodsKind(int kind) {
    switch (kind) {
    case 200:
        return kSignMaterials;
    case 205:
        return kSignGoods;
    case 210:
        return kSignProducts;
    default:
        return 0;
    }
}

} // namespace sales::invoice_9721_rows
