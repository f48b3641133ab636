// The posting builder and the register row of the sales invoice.
#include "sales/posting/InvoicePosting.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "ledger/DocumentDates.h"
#include "ledger/DocumentError.h"
#include "ledger/DocumentRows.h"
#include "ledger/PostingBuilders.h"
#include "ledger/PostingWriter.h"
#include "platform/core/Amount.h"
#include "platform/core/Currency.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "sales/posting/InvoiceNumbers.h"
#include "sales/posting/InvoiceRowViews.h"
#include "vat/posting/VatLedgerRows.h"

namespace sales {

namespace {

namespace ir = invoice_rows;
using ledger::AccountPath;
using ledger::DocumentError;
using ledger::DocumentRow;
using ledger::PostingLine;

// Goods lines of the second invoice's marked kind.
constexpr std::int64_t kMarkedGoods = 70621;

// The largest difference between the customer's debit and the header's totals.
constexpr double kSumTolerance = 0.01;

std::string OnRow(const DocumentRow& row) {
    return " на ред " + std::to_string(row.No);
}

// The number of a value; one that does not read refuses the document naming the row, its kind
// and the value.
double Number(const data::RowView& row, data::RowField field) {
    try {
        return row.NumberOf(field);
    } catch (const data::RowValueError& e) {
        throw DocumentError(e.Message());
    }
}

// The account path with its levels trimmed.
AccountPath Trimmed(const data::RowAccount& a) {
    AccountPath p;
    p.Sm = core::Trim(a.Sm);
    for (std::size_t i = 0; i < p.An.size(); ++i)
        p.An[i] = core::Trim(a.An[i]);
    return p;
}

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
        : db_(db), header_(header), amountDecimals_(ledger::ReadDecimals(db).Amount) {
        const ir::HeaderRow h(header);
        customer_ = Trimmed(h.GSmetkaPath());
        const std::string currency = core::Trim(h.Valuta());
        if (!currency.empty() && currency != BaseCurrency(db)) {
            rate_ = Number(h, ir::HeaderRow::Field::Rate);
            if (rate_ <= 0)
                throw DocumentError("Невалидно число \"" + h.RateText() + "\"" + OnRow(header));
        }
        text_ = core::Trim(h.Description());
    }

    double Rate() const { return rate_; }
    double CustomerDebit() const { return debit_; }
    std::vector<PostingLine>& Postings() { return postings_; }

    // Dt the customer, Kt the path; amount in the document's currency.
    void ToCustomer(const DocumentRow& row, double amount, const AccountPath& kt) {
        debit_ += amount;
        Post(row, header_, customer_, row, kt, amount * rate_, 0);
    }
    // Dt the customer, Kt the path; amount in the document's currency, posted as `leva`.
    void ToCustomerInLeva(const DocumentRow& row, double amount, double leva,
                          const AccountPath& kt) {
        debit_ += amount;
        Post(row, header_, customer_, row, kt, leva, 0);
    }
    // Any two paths of the row; amount in the firm's currency, quantity on the credit side.
    void Between(const DocumentRow& row, const AccountPath& dt, const AccountPath& kt,
                 double amount, double kolKt) {
        Post(row, row, dt, row, kt, amount, kolKt);
    }

private:
    void Post(const DocumentRow& row, const DocumentRow& dtRow, const AccountPath& dt,
              const DocumentRow& ktRow, const AccountPath& kt, double amount, double kolKt) {
        const double sum = core::Currency::FromDouble(amount).Round(amountDecimals_).ToDouble();
        if (sum == 0)
            return;
        Check(dtRow, dt);
        Check(ktRow, kt);
        PostingLine p;
        p.SarN = row.No;
        p.Dt = dt;
        p.Kt = kt;
        p.SumDt = p.SumKt = sum;
        p.KolKt = kolKt;
        p.Text = text_;
        postings_.push_back(std::move(p));
    }

    void Check(const DocumentRow& row, const AccountPath& p) {
        if (p.Sm.empty())
            throw DocumentError("Липсва сметка" + OnRow(row));
        if (known_.count(p.Sm))
            return;
        if (db_.Db().QueryValue("SELECT 1 FROM DBPelva.MS WHERE Ms_id = ?", {p.Sm}).IsNull())
            throw DocumentError("Несъществуваща сметка " + p.Sm + OnRow(row));
        known_.insert(p.Sm);
    }

    data::Session& db_;
    const DocumentRow& header_;
    int amountDecimals_;
    AccountPath customer_;
    double rate_ = 1;
    std::string text_;
    double debit_ = 0;
    std::vector<PostingLine> postings_;
    std::set<std::string> known_;
};

// The goods values 1-25 are the same in every goods kind's row.
template <class View> void PostGoods(Builder& b, const DocumentRow& row, const View& g) {
    using F = typename View::Field;
    const AccountPath sales = Trimmed(g.Smetka_PrPath());
    b.ToCustomer(row, Number(g, F::Suma), sales);
    // The book value is the stock's, kept in the firm's currency whatever the invoice's.
    const double book = Number(g, F::CenaSch);
    if (book != 0)
        b.Between(row, sales, Trimmed(g.SmetkaPath()), book, Number(g, F::Kol1));
}

const DocumentRow& HeaderOf(const std::vector<DocumentRow>& rows) {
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
    throw DocumentError("Невалиден брояч \"" + text + "\"" + OnRow(header));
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
    const DocumentRow& header = HeaderOf(rows);
    ledger::BuiltDocument doc;
    auto& head = doc.Head;
    const ir::HeaderRow h(header);
    head.DataSch = ledger::ParseDocumentDate(h.SchDate());
    if (!head.DataSch)
        throw DocumentError("Невалидна счетоводна дата \"" + h.SchDate() + "\"");
    head.DataDoc = ledger::ParseDocumentDate(h.DocDate());
    head.NDoc = core::Trim(h.ENDoc());
    if (head.NDoc.empty())
        throw DocumentError("Липсва номер на документа" + OnRow(header));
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
            b.ToCustomer(row, Number(f, ir::FixedSchemeRow::Field::Akciz),
                         Trimmed(f.SchemeSmetkaPath()));
            break;
        }
        case kMarkedGoods:
            if (rules.markedGoods)
                PostGoods(b, row, ir::GoodsRow(row));
            break;
        case ir::kService: {
            const ir::ServiceRow v(row);
            b.ToCustomer(row, Number(v, ir::ServiceRow::Field::Suma), Trimmed(v.SmetkaPath()));
            break;
        }
        case ir::kVatLedger: {
            const ir::VatLedgerRow v(row);
            const double vat = Number(v, ir::VatLedgerRow::Field::VAT);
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
            b.Between(row, Trimmed(c.CashSmetkaPath()), Trimmed(c.SmetkaPath()),
                      Number(c, ir::CashRow::Field::Amount) *
                          (rules.cashInDocumentCurrency ? b.Rate() : 1.0),
                      0);
            break;
        }
        default:
            break; // the header, text and warranty rows and any other kind post nothing
        }
    }
    using HF = ir::HeaderRow::Field;
    double totals = Number(h, HF::Sum) + Number(h, HF::DDS);
    if (rules.exciseInTotal)
        totals += Number(h, HF::SumAkciz);
    if (std::fabs(b.CustomerDebit() - totals) > kSumTolerance + 1e-9)
        throw DocumentError("Сумата на документа не съответства на редовете");
    // The total the invoice states, kept as its register's amount, is what the customer owes.
    if (std::fabs(b.CustomerDebit() - Number(h, HF::SumDDS)) > kSumTolerance + 1e-9)
        throw DocumentError("Общата сума \"" + h.SumDDSText() + "\"" + OnRow(header) + ", вид " +
                            std::to_string(header.TipRec) +
                            ", стойност SumDDS не съответства на редовете (" +
                            core::FormatFloat("0.00", b.CustomerDebit()) + ")");
    doc.Postings = std::move(b.Postings());
    return doc;
}

void StoreSalesInvoice(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                       const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const ir::HeaderRow h(HeaderOf(rows));
    auto& d = db.Db();
    // The number leaves the counter's held numbers and moves the counter on, with the register.
    const auto number = ConfirmInvoiceNumber(db, built.Head.NDoc, stored.Session);
    const core::DateTime date = built.Head.DataDoc.value_or(stored.DataSch);
    const double total =
        core::Currency::FromDouble(Number(h, ir::HeaderRow::Field::SumDDS)).Round(2).ToDouble();
    const double vat =
        core::Currency::FromDouble(Number(h, ir::HeaderRow::Field::DDS)).Round(2).ToDouble();
    const auto due = ledger::ParseDocumentDate(core::Trim(h.DueDate()));
    d.Execute(
        "INSERT INTO DBSys.F_PROD (NDoc, NCUST, WidDoc, Godina, Mesec, OtData, Sar1, Sar2, "
        "ObSuma, SrokPL, Ned, DDS, Counter, VidSd, Podelenie) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?)",
        {number.Text, core::Trim(h.CustId()), built.Head.KWidDoc, stored.Godina, stored.Mesec,
         core::ToIsoDate(date), stored.Arh.Sar1, stored.Arh.Sar2, total,
         due ? data::Value(core::ToIsoDate(*due)) : data::Value(), stored.Ned, vat,
         CounterOf(h, HeaderOf(rows)), core::Trim(h.Sdel()), core::Trim(h.PodID())});
}

} // namespace sales
