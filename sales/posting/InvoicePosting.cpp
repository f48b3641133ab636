// The posting builder and the register row of the sales invoice.
#include "sales/posting/InvoicePosting.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Amount.h"
#include "platform/core/Currency.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "sales/posting/InvoiceNumbers.h"
#include "sales/posting/InvoiceRowViews.h"
#include "sales/posting/SalesPriceLock.h"
#include "server/api/CallContext.h"
#include "server/api/UserRestrictions.h"
#include "vat/posting/VatLedgerRows.h"

namespace sales {

namespace {

namespace ir = invoice_rows;
using ledger::AccountPath;
using ledger::DocumentError;
using ledger::DocumentRow;
using ledger::OnRow;
using ledger::PostingLine;

// Goods lines of the second invoice's marked kind.
constexpr std::int64_t kMarkedGoods = 70621;

// The largest difference between the customer's debit and the header's totals.
constexpr double kSumTolerance = 0.01;

// An account path written as one text: "4532" or "4532/1/2".
AccountPath PathText(const std::string& text) {
    AccountPath p;
    const auto parts = core::Split(core::Trim(text), '/');
    if (!parts.empty())
        p.Sm = core::Trim(parts[0]);
    for (std::size_t i = 1; i < parts.size() && i <= p.An.size(); ++i)
        p.An[i - 1] = core::Trim(parts[i]);
    return p;
}

// The firm's own currency: setting (4, 802, 700, 5).
std::string BaseCurrency(data::Session& db) {
    if (!db.TableExists("DBSys", "ASYS"))
        return "";
    const auto v = db.Db().QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = "
                                      "802 AND Nomer = 700 AND VidNastr = 5");
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

class Builder {
public:
    Builder(data::Session& db, const DocumentRow& header)
        : postings_(db), header_(header), amountDecimals_(ledger::ReadDecimals(db).Amount) {
        const ir::HeaderRow h(header);
        customer_ = ledger::TrimmedPath(h.GSmetkaPath());
        const std::string currency = core::Trim(h.Valuta());
        if (!currency.empty() && currency != BaseCurrency(db)) {
            rate_ = h.Rate();
            if (rate_ <= 0)
                throw DocumentError("Невалидно число \"" + h.RateText() + "\"" + OnRow(header.No));
        }
        text_ = core::Trim(h.Description());
    }

    double Rate() const { return rate_; }
    double CustomerDebit() const { return debit_; }
    std::vector<PostingLine> Take() { return postings_.Take(); }

    // Dt the customer, Kt the path; amount in the document's currency, the quantity sold on
    // the credit side.
    void ToCustomer(const DocumentRow& row, double amount, const AccountPath& kt,
                    double kolKt = 0) {
        debit_ += amount;
        Post(row, header_, customer_, row, kt, amount * rate_, 0, kolKt);
    }
    // Dt the customer, Kt the path; amount in the document's currency, posted as `leva`.
    void ToCustomerInLeva(const DocumentRow& row, double amount, double leva,
                          const AccountPath& kt) {
        debit_ += amount;
        Post(row, header_, customer_, row, kt, leva, 0, 0);
    }
    // Any two paths of the row; amount in the firm's currency, the quantity on each side.
    void Between(const DocumentRow& row, const AccountPath& dt, const AccountPath& kt,
                 double amount, double kolDt, double kolKt) {
        Post(row, row, dt, row, kt, amount, kolDt, kolKt);
    }

private:
    void Post(const DocumentRow& row, const DocumentRow& dtRow, const AccountPath& dt,
              const DocumentRow& ktRow, const AccountPath& kt, double amount, double kolDt,
              double kolKt) {
        const double sum = core::Currency::FromDouble(amount).Round(amountDecimals_).ToDouble();
        if (sum == 0)
            return;
        postings_.Check(dtRow.No, dt.Sm);
        postings_.Check(ktRow.No, kt.Sm);
        PostingLine p;
        p.Dt = dt;
        p.Kt = kt;
        p.SumDt = p.SumKt = sum;
        p.KolDt = kolDt;
        p.KolKt = kolKt;
        p.Text = text_;
        postings_.Add(row.No, std::move(p));
    }

    ledger::PostingCollector postings_;
    const DocumentRow& header_;
    int amountDecimals_;
    AccountPath customer_;
    double rate_ = 1;
    std::string text_;
    double debit_ = 0;
};

// The goods values 1-25 are the same in every goods kind's row. The sales account takes the
// quantity sold with the revenue and again with the book value, so that the two pair up by row.
template <class View> void PostGoods(Builder& b, const DocumentRow& row, const View& g) {
    const AccountPath sales = ledger::TrimmedPath(g.Smetka_PrPath());
    b.ToCustomer(row, g.Suma(), sales, g.Kol1());
    // The book value is the stock's, kept in the firm's currency whatever the invoice's.
    const double book = g.CenaSch();
    if (book != 0)
        b.Between(row, sales, ledger::TrimmedPath(g.SmetkaPath()), book, g.Kol1(), g.Kol1());
}

const DocumentRow& InvoiceHeader(const std::vector<DocumentRow>& rows) {
    return ledger::HeaderRow(rows, ir::kHeader);
}

// The invoice's counter as the register keeps it: 0 the first, 1 the second; a header without
// one is of the first.
int CounterOf(const ir::HeaderRow& h, const DocumentRow& header) {
    const std::string text = core::Trim(h.Counter());
    if (text.empty() || text == "0")
        return 0;
    if (text == "1")
        return 1;
    throw DocumentError("Невалиден брояч \"" + text + "\"" + OnRow(header.No));
}

} // namespace

ledger::DocumentType SalesInvoiceType() {
    ledger::DocumentType type;
    type.Ned = kSalesInvoiceNed;
    type.RightL1 = 1;
    type.RightL2 = 703;
    type.RightL3 = 789;
    type.CheckValues = &ir::CheckRowValues;
    type.Build = &BuildSalesInvoice;
    type.AfterStore = &StoreSalesInvoice;
    type.VatRowKind = ir::kVatLedger;
    // A reversal keeps the register row: the invoice's number stays used.
    return type;
}

ledger::BuiltDocument BuildSalesInvoice(data::Session& db,
                                        const std::vector<ledger::DocumentRow>& rows) {
    return BuildInvoiceWithRules(db, rows, InvoicePostingRules{});
}

ledger::BuiltDocument BuildInvoiceWithRules(data::Session& db,
                                            const std::vector<ledger::DocumentRow>& rows,
                                            const InvoicePostingRules& rules) {
    const DocumentRow& header = InvoiceHeader(rows);
    ledger::BuiltDocument doc;
    auto& head = doc.Head;
    const ir::HeaderRow h(header);
    head.DataSch = ledger::ParseDocumentDate(h.SchDate());
    if (!head.DataSch)
        throw DocumentError("Невалидна счетоводна дата \"" + h.SchDate() + "\"");
    head.DataDoc = ledger::ParseDocumentDate(h.DocDate());
    head.NDoc = core::Trim(h.ENDoc());
    if (head.NDoc.empty())
        throw DocumentError("Липсва номер на документа" + OnRow(header.No));
    // The document keeps its number in the counter's spelling; a text that is no number is
    // refused by the register's step (a reversal keeps the number it reverses).
    if (const auto number = ReadInvoiceNumber(db, head.NDoc))
        head.NDoc = number->Text;
    head.KWidDoc = core::TryStrToInt(core::Trim(h.WidDoc())).value_or(0);
    head.KVidVal = core::TryStrToInt(core::Trim(h.Valuta())).value_or(0);

    Builder b(db, header);
    head.VKurs = b.Rate();
    for (const auto& row : rows) {
        switch (row.TipRec) {
        case ir::kGoods:
        case ir::kGoodsFromProtocol:
        case ir::kGoodsOther:
        case ir::kGoodsExcise:
            PostGoods(b, row, ir::GoodsRow(row));
            break;
        case ir::kConsignment:
            PostGoods(b, row, ir::ConsignmentRow(row));
            break;
        case ir::kFixedScheme: {
            const ir::FixedSchemeRow f(row);
            PostGoods(b, row, f);
            b.ToCustomer(row, f.Akciz(), ledger::TrimmedPath(f.SchemeSmetkaPath()));
            break;
        }
        case kMarkedGoods:
            if (rules.markedGoods)
                PostGoods(b, row, ir::GoodsRow(row));
            break;
        case ir::kService: {
            const ir::ServiceRow v(row);
            b.ToCustomer(row, v.Suma(), ledger::TrimmedPath(v.SmetkaPath()));
            break;
        }
        case ir::kVatLedger: {
            const ir::VatLedgerRow v(row);
            const double vat = v.VAT();
            if (b.Rate() == 1) {
                b.ToCustomer(row, vat, PathText(v.VatAccount()));
                break;
            }
            // In another currency the VAT in leva is the one the ledger row gets: each tax base
            // converted and rounded, the rate applied to it.
            b.ToCustomerInLeva(row, vat,
                               vat::RecordVat(db, row, vat::kSalesLedger, b.Rate(),
                                              ledger::ReadDecimals(db).Amount),
                               PathText(v.VatAccount()));
            break;
        }
        case ir::kCash: {
            const ir::CashRow c(row);
            b.Between(row, ledger::TrimmedPath(c.CashSmetkaPath()),
                      ledger::TrimmedPath(c.SmetkaPath()),
                      c.Amount() * (rules.cashInDocumentCurrency ? b.Rate() : 1.0), 0, 0);
            break;
        }
        default:
            break; // the header, text and warranty rows and any other kind post nothing
        }
    }
    double totals = h.Sum() + h.DDS();
    if (rules.exciseInTotal)
        totals += h.SumAkciz();
    if (std::fabs(b.CustomerDebit() - totals) > kSumTolerance + 1e-9)
        throw DocumentError("Сумата на документа не съответства на редовете");
    // The total the invoice states, kept as its register's amount, is what the customer owes.
    if (std::fabs(b.CustomerDebit() - h.SumDDS()) > kSumTolerance + 1e-9)
        throw DocumentError("Общата сума \"" + h.SumDDSText() + "\"" + OnRow(header.No) + ", вид " +
                            std::to_string(header.TipRec) +
                            ", стойност SumDDS не съответства на редовете (" +
                            core::FormatFloat("0.00", b.CustomerDebit()) + ")");
    doc.Postings = b.Take();
    return doc;
}

// A user restricted to some warehouses sells only from them, whatever the workstation sent.
void RequirePermittedWarehouses(data::Session& db, int user,
                                const std::vector<ledger::DocumentRow>& rows) {
    server::CallContext ctx;
    ctx.UserId = user;
    for (const DocumentRow& row : rows) {
        if (!ir::GoodsRow::IsKind(row.TipRec))
            continue;
        const std::string warehouse = core::Trim(ir::GoodsRow(row).Skld());
        if (!server::WarehousePermitted(ctx, db, warehouse))
            throw DocumentError("Нямате необходимите права за работа с този склад! (склад " +
                                warehouse + OnRow(row.No) + ")");
    }
}

void StoreSalesInvoice(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                       const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    RequirePermittedWarehouses(db, stored.User, rows);
    // A locked price is checked here, where the save knows its author.
    CheckSalesPriceLock(db, rows, stored.User);
    const ir::HeaderRow h(InvoiceHeader(rows));
    auto& d = db.Db();
    // The number leaves the counter's held numbers and moves the counter on, with the register.
    const auto number = ConfirmInvoiceNumber(db, built.Head.NDoc, stored.Session);
    const core::DateTime date = built.Head.DataDoc.value_or(stored.DataSch);
    const double total = core::Currency::FromDouble(h.SumDDS()).Round(2).ToDouble();
    const double vat = core::Currency::FromDouble(h.DDS()).Round(2).ToDouble();
    const auto due = ledger::ParseDocumentDate(core::Trim(h.DueDate()));
    d.Execute(
        "INSERT INTO DBSys.F_PROD (NDoc, NCUST, WidDoc, Godina, Mesec, OtData, Sar1, Sar2, "
        "ObSuma, SrokPL, Ned, DDS, Counter, VidSd, Podelenie, ExtNom) VALUES (?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {number.Text, core::Trim(h.CustId()), built.Head.KWidDoc, stored.Godina, stored.Mesec,
         core::ToIsoDate(date), stored.Arh.Sar1, stored.Arh.Sar2, total,
         due ? data::Value(core::ToIsoDate(*due)) : data::Value(), stored.Ned, vat,
         CounterOf(h, InvoiceHeader(rows)), core::Trim(h.Sdel()), core::Trim(h.PodID()),
         core::Trim(h.ExtNom())});
    // The warranty card the save numbered, in the same transaction; a number the register
    // already holds keeps its first card.
    for (const DocumentRow& row : rows) {
        if (!ir::WarrantyRow::IsKind(row.TipRec))
            continue;
        const ir::WarrantyRow w(row);
        const std::string card = core::Trim(w.CardNumber());
        if (card.empty())
            continue;
        d.Execute("INSERT INTO DBSys.MGarKarti (NoIsk, Klient, NFakt, Year, Month, ArhNo1, ArhNo2, "
                  "NED) VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (NoIsk) DO NOTHING",
                  {card, core::Trim(w.CustId()), number.Text, stored.Godina, stored.Mesec,
                   stored.Arh.Sar1, stored.Arh.Sar2, stored.Ned});
    }
}

} // namespace sales
