// The lines of the sales invoice windows: dialog requests, the goods loop, the line-kind menu
// and the correction of the current line.
#include "sales/InvoiceLineEntry.h"

#include <cmath>

#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/LineKindMenu.h"
#include "common/Settings.h"
#include "documents/TAFOtsStoki.h"
#include "documents/TFOtsStokiProto.h"
#include "documents/TFmCust_M.h"
#include "documents/TFmStoki_DA.h"
#include "documents/TFmUslug.h"
#include "documents/TFmtext.h"
#include "platform/core/Amount.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "sales/InvoiceDirection.h"
#include "sales/InvoiceHeaderChecks.h"

namespace sales {

// The customer number is trimmed before the analytic is derived from it, and ConsigneeLine puts
// the result in the request's warehouse field.
std::string ConsigneeAnalytic(const documents::TFmCust_M& f) {
    return ConsigneeAnalyticOf(common::TrimmedText(f.edID));
}

namespace {

// What every line dialog takes from the window's header: currency, VAT, accounting date, lines.
template <class Request> Request FromHeader(documents::TFmCust_M& f) {
    Request r;
    r.Currency = common::TrimmedText(f.edValuta);
    r.Vat = f.Fl_DDS;
    r.Date = DateOrToday(f.SchDate);
    // Lines is a borrowed raw pointer to the window's dataset, so a request must not be used after
    // TempCDS is destroyed or replaced.
    r.Lines = f.TempCDS.get();
    return r;
}

} // namespace

// Base request for adding and correcting goods. Rate, Warehouse, Contract, EntryMode and Append
// are left as the request type sets them, and callers change them afterwards.
documents::GoodsLineRequest SalesGoodsLine(documents::TFmCust_M& f, int kind, int docType,
                                           int sign) {
    auto r = FromHeader<documents::GoodsLineRequest>(f);
    r.Mode = documents::GoodsLineMode::Sales;
    r.PriceList = common::TrimmedText(f.edprice);
    r.HideAveragePrice = f.HideSrednaCenaZaStoki;
    r.VuskelFL = f.VuskelFL;
    r.Kind = kind;
    r.Customer = common::TrimmedText(f.edID);
    r.DocType = docType;
    r.Sign = sign;
    r.Owner = &f;
    return r;
}

documents::GoodsLineRequest ContractGoodsLine(documents::TFmCust_M& f, int kind, int docType,
                                              bool intrastat) {
    documents::GoodsLineRequest r = SalesGoodsLine(f, kind, docType, 22);
    r.Contract = f.ContractNom;
    // Intrastat takes precedence: with intrastat and UseCustPart both set the mode is -2, not -1.
    r.EntryMode = intrastat ? -2 : (f.UseCustPart ? -1 : 1);
    return r;
}

double TypedRate(const documents::TFmCust_M& f) {
    const double r = core::ParseAmount(common::TrimmedText(f.LVal));
    // Text that is no number, an infinite value, zero and negatives all become 1, so callers get a
    // finite rate above 0: "0" and "-2" both give 1, while "2" stays 2.
    return r == core::kNotANumber || !std::isfinite(r) || r <= 0 ? 1 : r;
}

documents::ServiceLineRequest ServiceLine(documents::TFmCust_M& f, int sign) {
    auto r = FromHeader<documents::ServiceLineRequest>(f);
    r.Sign = sign;
    r.Owner = &f;
    return r;
}

documents::ServiceLineRequest ContractServiceLine(documents::TFmCust_M& f, int sign) {
    documents::ServiceLineRequest r = ServiceLine(f, sign);
    r.PriceList = common::TrimmedText(f.edprice);
    r.Customer = common::TrimmedText(f.edID);
    r.Contract = f.ContractNom;
    return r;
}

documents::FixedAssetLineRequest FixedAssetLine(documents::TFmCust_M& f, int docType) {
    auto r = FromHeader<documents::FixedAssetLineRequest>(f);
    r.Sign = 27;
    // 215 is also the Wath value by which CorrectCurrentLine picks this request again.
    r.Kind = 215;
    r.DocType = docType;
    return r;
}

documents::ConsignmentLineRequest ConsignmentLine(documents::TFmCust_M& f, int docType, int kind,
                                                  int sign) {
    auto r = FromHeader<documents::ConsignmentLineRequest>(f);
    r.PriceList = common::TrimmedText(f.edprice);
    r.Customer = common::TrimmedText(f.edID);
    r.DocType = docType;
    r.Kind = kind;
    r.Sign = sign;
    return r;
}

documents::ConsignmentLineRequest ConsigneeLine(documents::TFmCust_M& f, int docType) {
    documents::ConsignmentLineRequest r = ConsignmentLine(f, docType, 900, 22);
    // The warehouse here follows from the customer in the header, whereas AddGoodsByProtocol takes
    // it from its caller.
    r.Warehouse = ConsigneeAnalytic(f);
    return r;
}

namespace {

// Raises the consignment-entry flag for its lifetime.
class ConsignmentEntryScope {
public:
    // The earlier value is remembered rather than assumed false, so a scope opened while the flag
    // is already raised leaves it raised at the end.
    ConsignmentEntryScope() : old_(common::CurrentSession().ConsiEntryFL) {
        common::CurrentSession().ConsiEntryFL = true;
    }
    // Runs on an exception from the dialog too, so the session-wide flag cannot stay raised by
    // accident.
    ~ConsignmentEntryScope() { common::CurrentSession().ConsiEntryFL = old_; }
    // A copy would write the old value back a second time, possibly while another scope still
    // needs the flag.
    ConsignmentEntryScope(const ConsignmentEntryScope&) = delete;
    ConsignmentEntryScope& operator=(const ConsignmentEntryScope&) = delete;

private:
    bool old_;
};

} // namespace

bool EditConsignedGoodsLine(const documents::ConsignmentLineRequest& r) {
    // The scope needs a name: an unnamed temporary would end with its own statement and lower the
    // flag before the dialog opens.
    const ConsignmentEntryScope raised;
    return documents::EditConsignmentProtocolLine(r);
}

void AddGoodsByProtocol(documents::TFmCust_M& f, int docType, const std::string& consignee) {
    // The comparison is exact after trimming: "True" selects the sales goods dialog, while "true",
    // "1" or an empty setting selects the consignment dialog.
    if (core::Trim(common::GetNastr(1, 971, 9711, 10)) == "True") {
        documents::GoodsLineRequest r = SalesGoodsLine(f, 900, docType, 22);
        r.HideAveragePrice = false; // the window's flag is not passed for goods by protocol
        r.Rate = TypedRate(f);
        r.Warehouse = consignee;
        // The dialog call in the condition does all the work, and its first false ends the loop.
        // The request is built once, so each pass starts from the rate and warehouse read before
        // the loop.
        while (documents::CallEditSalesGoodsLine(r)) {
        }
        return;
    }
    documents::ConsignmentLineRequest r = ConsignmentLine(f, docType, 900, 22);
    r.Warehouse = consignee;
    while (documents::EditConsignmentProtocolLine(r)) {
    }
}

void AddConsignedGoodsLines(documents::TFmCust_M& f, int docType) {
    const documents::ConsignmentLineRequest r = ConsignmentLine(f, docType, 9751, 55);
    // Going through EditConsignedGoodsLine raises the entry flag separately for each dialog and
    // restores it between two lines.
    while (EditConsignedGoodsLine(r)) {
    }
}

namespace {

// Adding and correcting both choose their dialog here, so a window has to pass the same
// invoiceDialog to both for a line to return to the dialog that entered it.
bool EditGoods(const documents::GoodsLineRequest& r, bool invoiceDialog) {
    return invoiceDialog ? documents::CallEditInvoiceGoodsLine(r)
                         : documents::CallEditSalesGoodsLine(r);
}

} // namespace

// The warehouse is read and written: the caller's string keeps the last one taken over, even after
// the dialog is cancelled, and can serve as the default the next time. With OfCurrentLine, a
// current line whose Skld is "5" makes the next dialog start with "5".
void AddSalesGoodsLines(documents::TFmCust_M& f, const GoodsLoop& loop, std::string& warehouse) {
    for (;;) {
        // Built anew each time: the dialog may have changed the window's discount.
        documents::GoodsLineRequest r = SalesGoodsLine(f, loop.Kind, loop.DocType, loop.Sign);
        r.Warehouse = warehouse;
        if (!EditGoods(r, loop.InvoiceDialog))
            return;
        switch (loop.Next) {
        case NextWarehouse::Same:
            break;
        case NextWarehouse::OfCurrentLine:
            // With no lines there is no row to read, so the previous default stays.
            if (f.LineCount() > 0)
                warehouse = f.TempCDS->FieldByName("Skld").AsString();
            break;
        case NextWarehouse::OfLastLine:
            // This moves the dataset's cursor, so the last line is also the current one
            // afterwards.
            f.TempCDS->Last();
            warehouse = f.TempCDS->FieldByName("Skld").AsString();
            break;
        }
    }
}

bool CorrectSalesGoodsLine(documents::TFmCust_M& f, int kind, int docType, int sign,
                           bool invoiceDialog) {
    documents::GoodsLineRequest r = SalesGoodsLine(f, kind, docType, sign);
    // Append set to false tells the dialog to work on the current line instead of adding one; the
    // other dialogs' corrections below do the same.
    r.Append = false;
    return EditGoods(r, invoiceDialog);
}

void AddServiceLines(documents::TFmCust_M& f, int sign, bool forCustomer) {
    for (;;) {
        // Rebuilt on each pass, so a header field changed meanwhile reaches the next line.
        documents::ServiceLineRequest r = ServiceLine(f, sign);
        // Only the customer and price list are added here. The contract, which ContractServiceLine
        // also fills, is not set.
        if (forCustomer) {
            r.Customer = common::TrimmedText(f.edID);
            r.PriceList = common::TrimmedText(f.edprice);
        }
        if (!documents::EditServiceLine(r))
            return;
    }
}

void RunLineMenu(documents::TFmCust_M& f, const InvoiceLineKinds& k) {
    for (;;) {
        const int kind =
            common::ChooseLineKind(k.Goods, k.Goods, k.Goods, k.Goods, k.ByProtocol, true, true,
                                   "Продажба...", false, k.ProtocolCaption, &f);
        // Stays true for a choice this window handles, even if its dialog is then cancelled. Only
        // an unhandled choice is left to OtherKindCloses at the bottom of the loop.
        bool answered = true;
        switch (kind) {
        case common::lkMaterials:
        case common::lkGoods:
        case common::lkProducts:
            // The handler is tested along with the flag because calling an empty std::function
            // throws.
            answered = k.Goods && k.AddGoods;
            if (answered)
                k.AddGoods(kind);
            break;
        case common::lkFixedAssets:
            answered = k.Goods;
            // The message counts as an answer, so the menu opens again even when OtherKindCloses
            // is set.
            if (answered && k.FixedAssetDocType == 0)
                ui::ShowPlainMessage("Разработва се!");
            else if (answered)
                documents::EditFixedAssetLine(FixedAssetLine(f, k.FixedAssetDocType));
            break;
        case common::lkByProtocol:
            // Both the flag and the handler are needed; with either absent the choice is treated
            // as an other kind.
            if (k.ByProtocol && k.AddByProtocol) {
                k.AddByProtocol();
                return;
            }
            answered = false;
            break;
        case common::lkServices:
            AddServiceLines(f, k.ServiceSign, k.ServicesForCustomer);
            break;
        case common::lkFreeText:
            documents::EditFreeTextLine(k.TextSign, *f.TempCDS, true, DateOrToday(f.SchDate), &f);
            break;
        case common::lkExit:
            return;
        default:
            answered = false;
            break;
        }
        // For example, with Goods false a choice of lkGoods closes the menu if OtherKindCloses is
        // true and shows it again if it is false.
        if (!answered && k.OtherKindCloses)
            return;
    }
}

void CorrectCurrentLine(documents::TFmCust_M& f, const InvoiceLineKinds& k) {
    // Wath is read from the current row, so an empty dataset has to be turned away first.
    if (f.LineCount() == 0)
        return;
    const int wath = f.TempCDS->FieldByName("Wath").AsInteger();
    bool changed = false;
    switch (wath) {
    case 200:
    case 205:
    case 210:
        // The three goods kinds share one handler, which receives the code to tell them apart.
        changed = k.CorrectGoods(wath);
        break;
    case 215: {
        if (k.FixedAssetDocType == 0) {
            ui::ShowPlainMessage("Разработва се!");
            return;
        }
        documents::FixedAssetLineRequest r = FixedAssetLine(f, k.FixedAssetDocType);
        r.Append = false;
        changed = documents::EditFixedAssetLine(r);
        break;
    }
    case 300: {
        documents::ServiceLineRequest r = ServiceLine(f, k.ServiceSign);
        r.Append = false;
        changed = documents::EditServiceLine(r);
        break;
    }
    case 400:
        // The false argument stands where the menu passes true for a new line. Returning here
        // skips the recount of the totals.
        documents::EditFreeTextLine(k.TextSign, *f.TempCDS, false, DateOrToday(f.SchDate), &f);
        return;
    case 900: {
        if (k.ConsignmentDocType == 0)
            return;
        documents::ConsignmentLineRequest r = ConsigneeLine(f, k.ConsignmentDocType);
        r.Append = false;
        // Called directly, without the scope of EditConsignedGoodsLine, so ConsiEntryFL keeps its
        // present value.
        changed = documents::EditConsignmentProtocolLine(r);
        break;
    }
    default:
        // Any other Wath, 9751 included, leaves the line and the totals untouched.
        return;
    }
    // A cancelled dialog leaves the sums as they are.
    if (changed)
        f.CalcSum(false);
}

} // namespace sales
