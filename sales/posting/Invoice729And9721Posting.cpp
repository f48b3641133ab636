// The posting rules of the invoices 729 and 9721: their rows brought to what the sales invoice's
// builder reads, then built and registered as it is.
#include "sales/posting/Invoice729And9721Posting.h"

#include <string>

#include "ledger/DocumentError.h"
#include "ledger/PostingBuilders.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "sales/posting/Invoice9721Rows.h"
#include "sales/posting/InvoicePosting.h"
#include "sales/posting/InvoiceRows.h"
#include "sales/posting/TypedTotalsRows.h"

namespace sales {

namespace {

namespace ir = invoice_rows;
namespace tr = typed_totals_rows;
namespace nr = invoice_9721_rows;
using ledger::DocumentError;
using ledger::DocumentRow;

// The builder reads these rows at the 789 positions: they must agree.
static_assert(tr::Header::ENDoc == ir::Header::ENDoc && tr::Header::Valuta == ir::Header::Valuta &&
              tr::Header::Rate == ir::Header::Rate && tr::Header::GSmetka == ir::Header::GSmetka &&
              tr::Header::CustId == ir::Header::CustId && tr::Header::Sum == ir::Header::Sum &&
              tr::Header::DDS == ir::Header::DDS && tr::Header::SumDDS == ir::Header::SumDDS &&
              tr::Header::DueDate == ir::Header::DueDate &&
              tr::Header::Description == ir::Header::Description &&
              tr::Header::SchDate == ir::Header::SchDate &&
              tr::Header::DocDate == ir::Header::DocDate &&
              tr::Header::WidDoc == ir::Header::WidDoc);
static_assert(nr::Header::ENDoc == ir::Header::ENDoc && nr::Header::Valuta == ir::Header::Valuta &&
              nr::Header::Rate == ir::Header::Rate && nr::Header::GSmetka == ir::Header::GSmetka &&
              nr::Header::CustId == ir::Header::CustId && nr::Header::Sum == ir::Header::Sum &&
              nr::Header::DDS == ir::Header::DDS && nr::Header::SumDDS == ir::Header::SumDDS &&
              nr::Header::DueDate == ir::Header::DueDate &&
              nr::Header::Description == ir::Header::Description &&
              nr::Header::SchDate == ir::Header::SchDate &&
              nr::Header::DocDate == ir::Header::DocDate &&
              nr::Header::WidDoc == ir::Header::WidDoc);
static_assert(tr::Goods::Kol1 == ir::Goods::Kol1 && tr::Goods::Suma == ir::Goods::Suma &&
              tr::Goods::Smetka == ir::Goods::Smetka &&
              tr::Goods::Smetka_Pr == ir::Goods::Smetka_Pr &&
              tr::Goods::CenaSch == ir::Goods::CenaSch);
static_assert(nr::Goods::Kol1 == ir::Goods::Kol1 && nr::Goods::Suma == ir::Goods::Suma &&
              nr::Goods::Smetka == ir::Goods::Smetka &&
              nr::Goods::Smetka_Pr == ir::Goods::Smetka_Pr &&
              nr::Goods::An5_Pr == ir::Goods::An5_Pr && nr::Goods::CenaSch == ir::Goods::CenaSch);
static_assert(tr::Service::Suma == ir::Service::Suma &&
              tr::Service::Smetka == ir::Service::Smetka &&
              nr::Service::Suma == ir::Service::Suma && nr::Service::Smetka == ir::Service::Smetka);
static_assert(tr::VatLedger::VAT == ir::VatLedger::VAT &&
              tr::VatLedger::VatAccount == ir::VatLedger::VatAccount &&
              nr::VatLedger::VAT == ir::VatLedger::VAT &&
              nr::VatLedger::VatAccount == ir::VatLedger::VatAccount);

void SetValue(DocumentRow& row, std::size_t pos, std::string value) {
    if (row.Values.size() < pos)
        row.Values.resize(pos);
    row.Values[pos - 1] = std::move(value);
}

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
                                 std::size_t (*layoutSize)(int)) {
    std::vector<DocumentRow> out = rows;
    std::string vat;
    bool vatRead = false;
    for (auto& row : out) {
        if (row.TipRec < 0 || row.TipRec > 1000000 || layoutSize(static_cast<int>(row.TipRec)) == 0)
            throw DocumentError("Непознат вид ред " + std::to_string(row.TipRec) + " на ред " +
                                std::to_string(row.No));
        if (row.TipRec != ir::kVatLedger ||
            !core::Trim(ledger::ValueAt(row, ir::VatLedger::VatAccount - 1)).empty())
            continue;
        if (!vatRead) {
            vat = VatParamAccount(db);
            vatRead = true;
        }
        SetValue(row, ir::VatLedger::VatAccount, vat);
    }
    return out;
}

const DocumentRow* HeaderRow(const std::vector<DocumentRow>& rows) {
    for (const auto& row : rows)
        if (row.TipRec == ir::kHeader)
            return &row;
    return nullptr;
}

} // namespace

ledger::BuiltDocument BuildTypedTotalsInvoice(data::Session& db,
                                              const std::vector<DocumentRow>& rows) {
    return BuildInvoiceWithRules(db, Checked(db, rows, &tr::LayoutSize), InvoicePostingRules{});
}

ledger::BuiltDocument BuildInvoice9721(data::Session& db, const std::vector<DocumentRow>& rows) {
    std::vector<DocumentRow> out = Checked(db, rows, &nr::LayoutSize);
    const DocumentRow* header = HeaderRow(out);
    const std::string client =
        header ? core::Trim(ledger::ValueAt(*header, nr::Header::CustId - 1)) : std::string();
    const std::string number =
        header ? core::Trim(ledger::ValueAt(*header, nr::Header::ENDoc - 1)) : std::string();
    for (auto& row : out) {
        if (row.TipRec != nr::kGoods)
            continue;
        // The parameter account of the goods row carries no posting.
        SetValue(row, nr::Goods::CenaSch, "0");
        const std::string advance = core::Trim(ledger::ValueAt(row, nr::Goods::Advance - 1));
        if (advance.empty() || advance == nr::kNoAdvance)
            continue;
        SetValue(row, nr::Goods::Smetka_Pr, advance);
        SetValue(row, nr::Goods::An1_Pr, client);
        SetValue(row, nr::Goods::An2_Pr, number);
        for (std::size_t pos = nr::Goods::An3_Pr; pos <= nr::Goods::An5_Pr; ++pos)
            SetValue(row, pos, "");
    }
    return BuildInvoiceWithRules(db, out, InvoicePostingRules{});
}

ledger::DocumentType TypedTotalsInvoiceType() {
    ledger::DocumentType type;
    type.Ned = kTypedTotalsInvoiceNed;
    type.RightL1 = 1;
    type.RightL2 = 703;
    type.RightL3 = kTypedTotalsInvoiceNed;
    type.Build = &BuildTypedTotalsInvoice;
    // A reversal keeps the register row: the invoice's number stays used.
    type.AfterStore = &StoreSalesInvoice;
    return type;
}

ledger::DocumentType Invoice9721Type() {
    ledger::DocumentType type;
    type.Ned = kInvoice9721Ned;
    type.RightL1 = 1;
    type.RightL2 = 972;
    type.RightL3 = kInvoice9721Ned;
    type.Build = &BuildInvoice9721;
    type.AfterStore = &StoreSalesInvoice;
    return type;
}

void RegisterInvoice729And9721Types() {
    ledger::RegisterDocumentType(TypedTotalsInvoiceType());
    ledger::RegisterDocumentType(Invoice9721Type());
}

} // namespace sales
