// The posting rules and register rows of the direction-based invoices.
#include "sales/posting/DirectionInvoicePosting.h"

#include <cmath>
#include <string>

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/core/Amount.h"
#include "platform/core/Currency.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "sales/posting/DirectionInvoiceRowViews.h"
#include "sales/posting/InvoicePosting.h"
#include "sales/posting/SalesDocumentHead.h"

namespace sales {

namespace {

namespace dr = direction_invoice_rows;

// The sales invoice's builder reads these rows at its own layouts' positions: they must agree.
using ledger::DocumentError;
using ledger::DocumentRow;

// The parameter account of the firm's VAT on sales.
constexpr int kVatParamAccount = 1;
// Used by the INSERT only: the DELETE in RemoveProformaRow and the duplicate check spell the
// table's name out, so a change of name concerns all three.
constexpr const char* kProformaRegister = "F_Proformi";

const DocumentRow& DirectionHeader(const std::vector<DocumentRow>& rows) {
    return ledger::HeaderRow(rows, dr::kHeader);
}

// The account path of a parameter account as "Sm/An1/..." (trailing empty levels left out);
// empty when the firm has none.
std::string ParamAccountPath(data::Session& db, int no) {
    // A database without the table counts as having no account, where the query itself would fail.
    if (!db.TableExists("DBSys", "ParamAcc"))
        return {};
    auto st =
        db.Db().Prepare("SELECT Sm, An1, An2, An3, An4, An5 FROM DBSys.ParamAcc WHERE No = ?");
    st.Bind({no});
    if (!st.Step())
        return {};
    std::string path = core::Trim(st.ColumnText(0));
    if (path.empty())
        return {};
    std::string levels;
    // Empty levels wait in levels until a filled one follows, so gaps inside the path keep their
    // place and trailing ones drop off. Sm "453" with An1 "2", An2 empty, An3 "7" and the rest
    // empty gives "453/2//7".
    for (int i = 1; i <= 5; ++i) {
        levels += "/" + core::Trim(st.ColumnText(i));
        if (!core::Trim(st.ColumnText(i)).empty()) {
            path += levels;
            levels.clear();
        }
    }
    return path;
}

// The cash row carries its total in the document's currency, and this flag tells the shared
// builder so.
InvoicePostingRules Rules() {
    InvoicePostingRules rules;
    rules.cashInDocumentCurrency = true;
    return rules;
}

// Finds the row by the archive numbers, year and month that StoreDirectionProforma wrote from the
// stored document, so both must use the same four columns.
void RemoveProformaRow(data::Session& db, const ledger::StoredDocument& original) {
    db.Db().Execute("DELETE FROM DBSys.F_Proformi WHERE Sar1 = ? AND Sar2 = ? AND Godina = ? AND "
                    "Mesec = ?",
                    {original.Arh.Sar1, original.Arh.Sar2, original.Godina, original.Mesec});
}

} // namespace

std::optional<ledger::DocumentType> DirectionInvoiceDocumentType(int ned) {
    ledger::DocumentType type;
    type.Ned = ned;
    type.RightL1 = 1;
    type.RightL3 = ned;
    type.CheckValues = &dr::CheckRowValues;
    switch (ned) {
    case kDirectionInvoiceNed:
    case kConsignedGoodsInvoiceNed:
        // The middle level of the right: 727 falls under 703, 9712 under 971.
        type.RightL2 = ned == kDirectionInvoiceNed ? 703 : 971;
        type.Build = &BuildDirectionInvoice;
        // A reversal keeps the register row: the invoice's number stays used.
        type.AfterStore = &StoreSalesInvoice;
        type.VatRowKind = dr::kVatLedger;
        return type;
    case kDirectionProformaNed:
        type.RightL2 = 703;
        type.Build = &BuildDirectionProforma;
        type.AfterStore = &StoreDirectionProforma;
        // Unlike an invoice, a reversed proforma gives up its register row, and its number passes
        // the duplicate check again.
        type.AfterReverse = [](data::Session& db, const ledger::StoredDocument& original,
                               const ledger::StoredDocument&) { RemoveProformaRow(db, original); };
        return type;
    default:
        return std::nullopt;
    }
}

ledger::BuiltDocument BuildDirectionInvoice(data::Session& db,
                                            const std::vector<DocumentRow>& rows) {
    // The VAT-ledger rows name no account: the firm's VAT account takes the VAT.
    std::vector<DocumentRow> copy = rows;
    std::string vatAccount;
    // The account is looked up at most once, at the first row that needs it. A separate flag is
    // kept because an empty path is also a valid answer and must not cause a new query for each
    // row.
    bool read = false;
    for (auto& row : copy) {
        if (row.TipRec != dr::kVatLedger)
            continue;
        const dr::VatLedgerRow vat(row);
        if (!core::Trim(vat.VatAccount()).empty())
            continue;
        if (!read) {
            vatAccount = ParamAccountPath(db, kVatParamAccount);
            read = true;
        }
        // Without a VAT account the path written here is empty, and the row reaches the builder
        // still naming none.
        row.Values = dr::VatLedgerWriter(vat).SetVatAccount(vatAccount).Values();
    }
    return BuildInvoiceWithRules(db, copy, Rules());
}

// Fills only the head and adds no postings, so the session is not needed.
ledger::BuiltDocument BuildDirectionProforma(data::Session&, const std::vector<DocumentRow>& rows) {
    const dr::HeaderRow header(DirectionHeader(rows));
    ledger::BuiltDocument doc;
    auto& head = doc.Head;
    ReadDatesAndNumber(head, header);
    // A kind or currency that is no whole number becomes 0 without an error. The rate is stricter:
    // only a blank one becomes 0, and any other text goes through Rate().
    head.KWidDoc = core::TryStrToInt(core::Trim(header.WidDoc())).value_or(0);
    head.KVidVal = core::TryStrToInt(core::Trim(header.Valuta())).value_or(0);
    head.VKurs = core::Trim(header.RateText()).empty() ? 0 : header.Rate();
    return doc;
}

// Runs after the document is stored, since the row needs the year, month and archive numbers given
// to it. These are the key by which a reversal finds the row.
void StoreDirectionProforma(data::Session& db, const std::vector<DocumentRow>& rows,
                            const ledger::BuiltDocument& built,
                            const ledger::StoredDocument& stored) {
    const dr::HeaderRow h(DirectionHeader(rows));
    auto& d = db.Db();
    const std::string& nDoc = built.Head.NDoc;
    // The number is compared across the whole register, with no year or month in the condition, so
    // a number from an earlier year also counts as taken.
    if (!d.QueryValue("SELECT 1 FROM DBSys.F_Proformi WHERE NDoc = ?", {nDoc}).IsNull())
        throw DocumentError("Съществуващ номер проформа-фактура!");
    // The total is rounded to two decimals as Currency before it is written.
    const double total = core::Currency::FromDouble(h.SumDDS()).Round(2).ToDouble();
    d.Execute(std::string("INSERT INTO DBSys.") + kProformaRegister +
                  " (NDoc, NCust, Godina, Mesec, Sar1, Sar2, Used, Suma, VidVal, Data) VALUES (?, "
                  "?, ?, ?, ?, ?, 0, ?, ?, ?)",
              {nDoc, core::Trim(h.CustId()), stored.Godina, stored.Mesec, stored.Arh.Sar1,
               stored.Arh.Sar2, total, core::Trim(h.Valuta()), DateValue(h.DocDate())});
}

void RegisterDirectionInvoiceDocumentTypes() {
    for (const int ned : {kDirectionInvoiceNed, kDirectionProformaNed, kConsignedGoodsInvoiceNed})
        ledger::RegisterDocumentType(*DirectionInvoiceDocumentType(ned));
}

} // namespace sales
