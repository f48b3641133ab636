// The line dialogs of the windows built on the second sales invoice.
#include "sales/SecondInvoiceLineDialogs.h"

#include <string>

#include "common/EditHelpers.h"
#include "documents/TFmStoki_DA.h"
#include "documents/TFmUslug.h"
#include "documents/TFmtext.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "sales/InvoiceHeaderChecks.h"
#include "sales/InvoiceLineEntry.h"
#include "sales/TFAFakt.h"

namespace sales::second_invoice_lines {

namespace {

documents::ServiceLineRequest ServiceRequest(TFAFakt& f, bool append) {
    documents::ServiceLineRequest r = ServiceLine(f, 23);
    r.Append = append;
    return r;
}

} // namespace

core::DateTime AccountingDate(const TFAFakt& f) {
    return DateOrToday(f.SchDate);
}

documents::GoodsLineRequest GoodsRequest(TFAFakt& f, int kind, int docType, int sign,
                                         bool priceFlag, bool append) {
    documents::GoodsLineRequest r = SalesGoodsLine(f, kind, docType, sign);
    r.PriceFlag = priceFlag;
    r.Append = append;
    return r;
}

void AddGoodsLines(TFAFakt& f, documents::GoodsLineRequest request,
                   const std::function<bool(documents::GoodsLineRequest)>& dialog) {
    request.Warehouse.clear();
    request.Append = true;
    while (dialog(request)) {
        if (f.LineCount() > 0)
            request.Warehouse = f.TempCDS->FieldByName("Skld").AsString();
    }
}

void AddServiceLines(TFAFakt& f) {
    while (documents::EditServiceLine(ServiceRequest(f, true))) {
    }
}

bool EditServiceLine(TFAFakt& f) {
    return documents::EditServiceLine(ServiceRequest(f, false));
}

bool FixedAssetLine(TFAFakt& f, bool append) {
    documents::FixedAssetLineRequest r = sales::FixedAssetLine(f, TFAFakt::kDocType);
    r.Append = append;
    return documents::EditFixedAssetLine(r);
}

bool FreeTextLine(TFAFakt& f, bool append) {
    return documents::EditFreeTextLine(24, *f.TempCDS, append, AccountingDate(f), &f);
}

} // namespace sales::second_invoice_lines
