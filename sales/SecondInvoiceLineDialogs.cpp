// The line dialogs of the windows built on the second sales invoice.
#include "sales/SecondInvoiceLineDialogs.h"

#include <string>

#include "common/EditHelpers.h"
#include "common/LineKindMenu.h"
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

// Appending and correcting share this request and differ only in the Append flag, so both dialogs
// get the same values from the window.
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
    // SalesGoodsLine fills the request from the window; the price flag and the append mode are set
    // afterwards, so the caller's values are the ones that hold.
    documents::GoodsLineRequest r = SalesGoodsLine(f, kind, docType, sign);
    r.PriceFlag = priceFlag;
    r.Append = append;
    return r;
}

void AddGoodsLines(TFAFakt& f, documents::GoodsLineRequest request,
                   const std::function<bool(documents::GoodsLineRequest)>& dialog) {
    // The request is taken by value, so clearing the warehouse and forcing append mode do not
    // touch the caller's copy.
    request.Warehouse.clear();
    request.Append = true;
    while (dialog(request)) {
        // The warehouse is read from the table's current row, so several articles from one
        // warehouse can be entered without choosing it again. The count guards against reading a
        // row of an empty table.
        if (f.LineCount() > 0)
            request.Warehouse = f.TempCDS->FieldByName("Skld").AsString();
    }
}

void AddServiceLines(TFAFakt& f) {
    // The body is empty on purpose: the dialog does the work in the condition, and the first one
    // that writes no line ends the loop.
    while (documents::EditServiceLine(ServiceRequest(f, true))) {
    }
}

bool EditServiceLine(TFAFakt& f) {
    return documents::EditServiceLine(ServiceRequest(f, false));
}

bool FixedAssetLine(TFAFakt& f, bool append) {
    // The qualifier selects the request builder in namespace sales, not this function of the same
    // name.
    documents::FixedAssetLineRequest r = sales::FixedAssetLine(f, TFAFakt::kDocType);
    r.Append = append;
    return documents::EditFixedAssetLine(r);
}

bool FreeTextLine(TFAFakt& f, bool append) {
    return documents::EditFreeTextLine(24, *f.TempCDS, append, AccountingDate(f), &f);
}

void ChooseAndEnterLines(TFAFakt& f, const char* caption, bool fixedAssets,
                         const std::function<void(int kind)>& addGoods) {
    if (!f.TempCDS)
        return;
    // A break below leaves only the switch, so the menu opens again after each kind; the loop ends
    // only through a return.
    for (;;) {
        const int kind = common::ChooseLineKind(true, true, true, fixedAssets, false, true, true,
                                                caption, false, "", &f);
        switch (kind) {
        case common::lkMaterials:
        case common::lkGoods:
        case common::lkProducts:
            addGoods(kind);
            break;
        case common::lkFixedAssets:
            // A fixed asset chosen where the window does not offer it closes the menu, just as an
            // unknown kind does.
            if (!fixedAssets)
                return;
            FixedAssetLine(f, true);
            break;
        case common::lkServices:
            AddServiceLines(f);
            break;
        case common::lkFreeText:
            FreeTextLine(f, true);
            break;
        default:
            // "Изход", or a kind this menu does not offer.
            return;
        }
    }
}

bool CorrectLine(TFAFakt& f, bool fixedAssets, const std::function<bool(int kind)>& correctGoods) {
    if (f.LineCount() == 0)
        return false;
    // Wath of the current row decides the dialog: 200, 205 and 210 are goods, 215 a fixed asset,
    // 300 a service and 400 free text. Any other value opens nothing and reports no change.
    switch (const int wath = f.TempCDS->FieldByName("Wath").AsInteger()) {
    case 200:
    case 205:
    case 210:
        return correctGoods(wath);
    case 215:
        // Without fixedAssets the test stops before the call, so no dialog opens and the line
        // stays as it is.
        return fixedAssets && FixedAssetLine(f, false);
    case 300:
        return EditServiceLine(f);
    case 400:
        return FreeTextLine(f, false);
    default:
        return false;
    }
}

} // namespace sales::second_invoice_lines
