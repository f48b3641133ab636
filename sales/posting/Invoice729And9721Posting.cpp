// The posting rules of the invoices 729 and 9721: their rows brought to what the sales invoice's
// builder reads, then built and registered as it is.
#include "sales/posting/Invoice729And9721Posting.h"

#include <string>

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "sales/posting/Invoice9721RowViews.h"
#include "sales/posting/InvoicePosting.h"
#include "sales/posting/TypedTotalsRowViews.h"

namespace sales {

namespace {

namespace tr = typed_totals_rows;
namespace nr = invoice_9721_rows;
using ledger::DocumentError;
using ledger::DocumentRow;

// The builder reads these rows at the 789 positions: they must agree.
// The account of parameter 1 with its levels as one path text; "" when there is none.
std::string VatParamAccount(data::Session& db) {
    auto st =
        db.Db().Prepare("SELECT Sm, An1, An2, An3, An4, An5 FROM DBSys.ParamAcc WHERE No = 1");
    if (!st.Step())
        return {};
    std::string path = core::Trim(st.ColumnText(0));
    if (path.empty())
        return {};
    for (int i = 1; i <= 5; ++i)
        path += "/" + core::Trim(st.ColumnText(i));
    return path;
}

// The rows with every kind checked against the layout, and each VAT-ledger row that names no
// account given that of parameter 1.
std::vector<DocumentRow> Checked(data::Session& db, const std::vector<DocumentRow>& rows,
                                 bool (*knownKind)(std::int64_t)) {
    std::vector<DocumentRow> out = rows;
    std::string vat;
    bool vatRead = false;
    for (auto& row : out) {
        if (!knownKind(row.TipRec))
            throw DocumentError("Непознат вид ред " + std::to_string(row.TipRec) + " на ред " +
                                std::to_string(row.No));
        // The VAT-ledger row is the same in both layouts.
        if (!tr::VatLedgerRow::IsKind(row.TipRec))
            continue;
        tr::VatLedgerWriter v{tr::VatLedgerRow(row)};
        if (!core::Trim(tr::VatLedgerRow(row).VatAccount()).empty())
            continue;
        if (!vatRead) {
            vat = VatParamAccount(db);
            vatRead = true;
        }
        row.Values = v.SetVatAccount(vat).Values();
    }
    return out;
}

// The correction account of goods invoiced and not yet issued (parameter 39); "" when none.
std::string CorrectionAccount(data::Session& db) {
    const auto v = db.Db().QueryValue("SELECT Sm FROM DBSys.ParamAcc WHERE No = 39");
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

// Each goods row's quantity debited to its settlement path (client, invoice, article) against
// the correction account, of no amount: what the protocol of issue by invoice issues later.
void PostQuantitiesToIssue(data::Session& db, const std::vector<DocumentRow>& rows,
                           ledger::BuiltDocument& doc) {
    const std::string correction = CorrectionAccount(db);
    if (correction.empty())
        return;
    for (const auto& row : rows) {
        if (row.TipRec != nr::kGoods)
            continue;
        const nr::GoodsRow goods(row);
        const double quantity = goods.Kol1();
        if (quantity == 0 || core::Trim(goods.Smetka()).empty())
            continue;
        ledger::PostingLine p;
        p.SarN = row.No;
        p.Dt.Sm = core::Trim(goods.Smetka());
        p.Dt.An = {core::Trim(goods.CustId()), core::Trim(goods.ENDoc()), core::Trim(goods.An3()),
                   core::Trim(goods.Zero15()), core::Trim(goods.Zero16())};
        p.Kt.Sm = correction;
        p.Kt.An = {"0", "0", "0", "0", "0"};
        p.KolDt = p.KolKt = quantity;
        doc.Postings.push_back(std::move(p));
    }
}

const DocumentRow* HeaderRow(const std::vector<DocumentRow>& rows) {
    for (const auto& row : rows)
        if (row.TipRec == nr::kHeader)
            return &row;
    return nullptr;
}

} // namespace

ledger::BuiltDocument BuildTypedTotalsInvoice(data::Session& db,
                                              const std::vector<DocumentRow>& rows) {
    return BuildInvoiceWithRules(db, Checked(db, rows, &tr::IsKnownKind), InvoicePostingRules{});
}

ledger::BuiltDocument BuildInvoice9721(data::Session& db, const std::vector<DocumentRow>& rows) {
    std::vector<DocumentRow> out = Checked(db, rows, &nr::IsKnownKind);
    const DocumentRow* header = HeaderRow(out);
    const std::string client = header ? core::Trim(nr::HeaderRow(*header).CustId()) : "";
    const std::string number = header ? core::Trim(nr::HeaderRow(*header).ENDoc()) : "";
    for (auto& row : out) {
        if (row.TipRec != nr::kGoods)
            continue;
        const nr::GoodsRow goods(row);
        nr::GoodsWriter g(goods);
        // The parameter account of the goods row carries no posting.
        g.SetCenaSchText("0");
        const std::string advance = core::Trim(goods.Advance());
        if (!advance.empty() && advance != nr::kNoAdvance)
            g.SetSmetka_PrPath({advance, {client, number, "", "", ""}});
        row.Values = g.Values();
    }
    ledger::BuiltDocument doc = BuildInvoiceWithRules(db, out, InvoicePostingRules{});
    PostQuantitiesToIssue(db, out, doc);
    return doc;
}

ledger::DocumentType TypedTotalsInvoiceType() {
    ledger::DocumentType type;
    type.Ned = kTypedTotalsInvoiceNed;
    type.RightL1 = 1;
    type.RightL2 = 703;
    type.RightL3 = kTypedTotalsInvoiceNed;
    type.CheckValues = &tr::CheckRowValues;
    type.Build = &BuildTypedTotalsInvoice;
    // A reversal keeps the register row: the invoice's number stays used.
    type.AfterStore = &StoreSalesInvoice;
    type.VatRowKind = tr::kVatLedger;
    return type;
}

ledger::DocumentType Invoice9721Type() {
    ledger::DocumentType type;
    type.Ned = kInvoice9721Ned;
    type.RightL1 = 1;
    type.RightL2 = 972;
    type.RightL3 = kInvoice9721Ned;
    type.CheckValues = &nr::CheckRowValues;
    type.Build = &BuildInvoice9721;
    type.AfterStore = &StoreSalesInvoice;
    type.VatRowKind = nr::kVatLedger;
    return type;
}

void RegisterInvoice729And9721Types() {
    ledger::RegisterDocumentType(TypedTotalsInvoiceType());
    ledger::RegisterDocumentType(Invoice9721Type());
}

namespace invoice_9721_rows {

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

} // namespace invoice_9721_rows

} // namespace sales
