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
#include "sales/TFAFakt.h"

namespace sales::second_invoice_lines {

namespace {

documents::ServiceLineRequest ServiceRequest(TFAFakt& f, bool append) {
    documents::ServiceLineRequest r;
    r.Currency = common::TrimmedText(f.edValuta);
    r.Vat = f.Fl_DDS;
    r.Sign = 23;
    r.Date = AccountingDate(f);
    r.Lines = f.TempCDS.get();
    r.Append = append;
    r.Owner = &f;
    return r;
}

} // namespace

core::DateTime AccountingDate(const TFAFakt& f) {
    const std::string t = common::TrimmedText(f.SchDate);
    if (!t.empty())
        if (const auto d = core::TryStrToDate(t))
            return *d;
    return core::Date();
}

documents::GoodsLineRequest GoodsRequest(TFAFakt& f, int kind, int docType, int sign,
                                         bool priceFlag, bool append) {
    documents::GoodsLineRequest r;
    r.PriceList = common::TrimmedText(f.edprice);
    r.Currency = common::TrimmedText(f.edValuta);
    r.Vat = f.Fl_DDS;
    r.HideAveragePrice = f.HideSrednaCenaZaStoki;
    r.Kind = kind;
    r.Customer = common::TrimmedText(f.edID);
    r.DocType = docType;
    r.Lines = f.TempCDS.get();
    r.Sign = sign;
    r.PriceFlag = priceFlag;
    r.Date = AccountingDate(f);
    r.Append = append;
    r.Owner = &f;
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
    documents::FixedAssetLineRequest r;
    r.Currency = common::TrimmedText(f.edValuta);
    r.Vat = f.Fl_DDS;
    r.Sign = 27;
    r.Kind = 215;
    r.DocType = TFAFakt::kDocType;
    r.Lines = f.TempCDS.get();
    r.Date = AccountingDate(f);
    r.Append = append;
    return documents::EditFixedAssetLine(r);
}

bool FreeTextLine(TFAFakt& f, bool append) {
    return documents::EditFreeTextLine(24, *f.TempCDS, append, AccountingDate(f), &f);
}

} // namespace sales::second_invoice_lines
