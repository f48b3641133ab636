// The posting rules of the second invoice's family and the goods receipt's register row.
#include "sales/posting/SecondInvoicePosting.h"

#include <string>

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "sales/posting/InvoicePosting.h"
#include "sales/posting/InvoiceRowViews.h"
#include "sales/posting/SalesDocumentHead.h"
#include "sales/posting/SecondInvoiceRowViews.h"

namespace sales {

namespace {

namespace sr = second_invoice_rows;
namespace ir = invoice_rows;

// The sales invoice's builder reads this family's rows as its own kinds.
static_assert(sr::kExcise == ir::kFixedScheme && sr::kGoodsBilla == ir::kGoodsExcise);

using ledger::DocumentError;
using ledger::DocumentRow;

// The leading space lets it be appended straight to a message: row 3 gives " на ред 3".
std::string OnRow(const DocumentRow& row) {
    return " на ред " + std::to_string(row.No);
}

// Reads every row even after the header is found, so a second header or a foreign kind is refused
// wherever it stands. The result refers into rows, which must outlive it.
const DocumentRow& ReceiptHeaderOf(const std::vector<DocumentRow>& rows) {
    const DocumentRow* header = nullptr;
    for (const auto& row : rows) {
        switch (row.TipRec) {
        case sr::kReceiptHeader:
            if (header)
                throw DocumentError("Документът има две заглавни части");
            header = &row;
            break;
        case sr::kReceiptGoods:
        case sr::kReceiptText:
            break;
        // The invoices' kinds end here too: a goods row of kind 22 is refused, since the receipt's
        // own is 303949.
        default:
            throw DocumentError("Непознат вид ред " + std::to_string(row.TipRec) + OnRow(row));
        }
    }
    if (!header)
        throw DocumentError("Липсва заглавната част на документа");
    return *header;
}

// Only the excise flag depends on the type: true for 787, false for 788 and 799.
InvoicePostingRules RulesOf(int ned) {
    InvoicePostingRules rules;
    rules.markedGoods = true;
    rules.cashInDocumentCurrency = true;
    rules.exciseInTotal = ned == kExciseInvoiceNed;
    return rules;
}

} // namespace

// The fields common to the family are filled before the switch; for an unknown number the
// half-filled type is dropped and nullopt returned.
std::optional<ledger::DocumentType> SecondInvoiceDocumentType(int ned) {
    ledger::DocumentType type;
    type.Ned = ned;
    type.RightL1 = 1;
    type.RightL3 = ned;
    type.CheckValues = &sr::CheckRowValues;
    switch (ned) {
    case kSecondInvoiceNed:
    case kExciseInvoiceNed:
    case kBillaInvoiceNed:
        type.RightL2 = 703;
        // The number is captured by value because the builder is called after this function has
        // returned.
        type.Build = [ned](data::Session& db, const std::vector<DocumentRow>& rows) {
            return BuildInvoiceWithRules(db, rows, RulesOf(ned));
        };
        // A reversal keeps the register row: the invoice's number stays used.
        type.AfterStore = &StoreSalesInvoice;
        // Set for the invoices only: the receipt has no row of kind 3, and ReceiptHeaderOf would
        // refuse one.
        type.VatRowKind = sr::kVatLedger;
        return type;
    case kBillaReceiptNed:
        type.RightL2 = 705;
        type.Build = &BuildGoodsReceipt;
        type.AfterStore = &StoreGoodsReceipt;
        return type;
    default:
        return std::nullopt;
    }
}

// Only the head is filled, so the document carries no postings; StoreGoodsReceipt later takes the
// number from this head.
ledger::BuiltDocument BuildGoodsReceipt(data::Session&, const std::vector<DocumentRow>& rows) {
    const sr::ReceiptHeaderRow header(ReceiptHeaderOf(rows));
    ledger::BuiltDocument doc;
    auto& head = doc.Head;
    ReadDatesAndNumber(head, header);
    // Kind and currency do not stop the build: " 2 " gives 2, while empty or non-numeric text
    // gives 0.
    head.KWidDoc = core::TryStrToInt(core::Trim(header.WidDoc())).value_or(0);
    head.KVidVal = core::TryStrToInt(core::Trim(header.Valuta())).value_or(0);
    return doc;
}

// Runs after the store because the register row needs the period and the Sar1 and Sar2 given
// there.
void StoreGoodsReceipt(data::Session& db, const std::vector<DocumentRow>& rows,
                       const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const sr::ReceiptHeaderRow header(ReceiptHeaderOf(rows));
    auto& d = db.Db();
    // The number alone is compared, so one used in an earlier year or for another customer is
    // refused as well.
    if (!d.QueryValue("SELECT 1 FROM DBSys.F_stokBilla WHERE NDoc = ?", {built.Head.NDoc}).IsNull())
        throw DocumentError("Съществува документ с номер " + built.Head.NDoc);
    d.Execute("INSERT INTO DBSys.F_stokBilla (NDoc, Godina, Mesec, Sar1, Sar2, NCust) VALUES (?, "
              "?, ?, ?, ?, ?)",
              {built.Head.NDoc, stored.Godina, stored.Mesec, stored.Arh.Sar1, stored.Arh.Sar2,
               core::Trim(header.CustId())});
}

// Each number listed needs its case in SecondInvoiceDocumentType, as the optional is dereferenced
// without a test.
void RegisterSecondInvoiceDocumentTypes() {
    for (const int ned : {kSecondInvoiceNed, kExciseInvoiceNed, kBillaInvoiceNed, kBillaReceiptNed})
        ledger::RegisterDocumentType(*SecondInvoiceDocumentType(ned));
}

} // namespace sales
