// The e-invoice's values of a posted invoice, read through the views of its row schema.
#include "exchange/posting/EInvoiceRows.h"

#include "ledger/posting/DocumentError.h"
#include "sales/posting/InvoiceRowViews.h"
#include "sales/posting/SecondInvoiceRowViews.h"

namespace exchange {

namespace {

namespace inv = sales::invoice_rows;
namespace second = sales::second_invoice_rows;

// Turns the posted rows of an invoice into one schema-free EInvoiceSource, so that the XML builder
// need not know which row views a document type uses. ReadEInvoiceSource compares ned with this
// constant once and then sends the head and each later row either to the 789 views or to the
// second invoice's views. Small templates copy the fields both schemas share, and the functions
// around them add what one schema has alone. Nothing is parsed or calculated here: amounts and
// dates travel on as text.
constexpr int kSalesInvoiceNed = 789;

// A template because the two header views are unrelated types with the same accessors.
// TaxEventDate, DealPlace and RefDate are not copied here; InvoiceHead adds them for 789, and they
// stay empty for the second invoice.
template <class Head> EInvoiceHead CommonHead(const Head& h) {
    EInvoiceHead out;
    out.DocDate = h.DocDate();
    out.NachPl = h.NachPl();
    out.Valuta = h.Valuta();
    out.CustId = h.CustId();
    out.CustName = h.CustName();
    out.CustCity = h.CustCity();
    out.CustAddr = h.CustAddr();
    out.CustMol = h.CustMol();
    out.CustReceiver = h.CustReceiver();
    out.CustVatNo = h.CustVatNo();
    out.CustBulstat = h.CustBulstat();
    out.DostBank = h.DostBank();
    out.DostBankAccount = h.DostBankAccount();
    out.DueDate = h.DueDate();
    out.PoluAddr = h.PoluAddr();
    out.PoluPass = h.PoluPass();
    out.PoluEGN = h.PoluEGN();
    return out;
}

EInvoiceHead InvoiceHead(const ledger::DocumentRow& row) {
    const inv::HeaderRow h(row);
    EInvoiceHead out = CommonHead(h);
    out.TaxEventDate = h.TaxEventDate();
    out.DealPlace = h.DealPlace();
    out.RefDate = h.RefDate();
    return out;
}

template <class Goods> EInvoiceLine GoodsLine(const Goods& g) {
    EInvoiceLine l;
    l.What = EInvoiceLine::Kind::Goods;
    l.Warehouse = g.Skld();
    l.Code = g.Mat_Usl();
    l.Amount = g.SumaText();
    l.Vat = g.DDSText();
    return l;
}

EInvoiceLine InvoiceGoods(const inv::GoodsRow& g) {
    EInvoiceLine l = GoodsLine(g);
    l.Quantity = g.Kol1Text();
    l.Price = g.EdCenaText();
    l.DiscountPercent = g.OtsSumPrcText();
    l.DiscountAmount = g.OtsStoinostText();
    l.Taxed = g.DanOsnovaText();
    l.VatPercent = g.DDSPrcText();
    l.BasisCode = g.DDSOsnovanie();
    l.BasisText = g.DDSFull();
    return l;
}

// Serves both GoodsRow and BillaGoodsRow of the second schema. Quantity and price come from the
// First... accessors; discount, taxed base, VAT percent and basis are left empty.
template <class Goods> EInvoiceLine SecondGoods(const Goods& g) {
    EInvoiceLine l = GoodsLine(g);
    l.Quantity = g.FirstKolText();
    l.Price = g.FirstEdCenaText();
    return l;
}

template <class Service> EInvoiceLine ServiceLine(const Service& s) {
    EInvoiceLine l;
    l.What = EInvoiceLine::Kind::Service;
    l.Code = s.Mat_Usl();
    l.Unit = s.Mrka1();
    l.Quantity = s.Kol1Text();
    l.Price = s.EdCenaText();
    l.Amount = s.SumaText();
    l.Vat = s.DDSText();
    return l;
}

EInvoiceLine TextLine(const std::string& text) {
    EInvoiceLine l;
    l.What = EInvoiceLine::Kind::Text;
    l.Text = text;
    return l;
}

EInvoiceLine VatLine(std::vector<std::string> groups) {
    EInvoiceLine l;
    l.What = EInvoiceLine::Kind::Vat;
    l.VatGroups = std::move(groups);
    return l;
}

EInvoiceLine InvoiceLine(const ledger::DocumentRow& row) {
    if (inv::GoodsRow::IsKind(row.TipRec))
        return InvoiceGoods(inv::GoodsRow(row));
    // The taxed base and VAT percent are set here and not in ServiceLine, because ServiceLine is
    // shared with the second schema, whose lines go without them.
    if (inv::ServiceRow::IsKind(row.TipRec)) {
        const inv::ServiceRow s(row);
        EInvoiceLine l = ServiceLine(s);
        l.Taxed = s.DanOsnovaText();
        l.VatPercent = s.DDSPrcText();
        return l;
    }
    if (inv::TextRow::IsKind(row.TipRec))
        return TextLine(inv::TextRow(row).Text());
    if (inv::VatLedgerRow::IsKind(row.TipRec))
        return VatLine(inv::VatLedgerRow(row).VatGroups());
    // A row of any other kind becomes a default line, whose What is Skipped. It still takes a
    // place in Lines, and FileBuilder::Lines passes over it without using up an item number.
    return {};
}

EInvoiceLine SecondLine(const ledger::DocumentRow& row) {
    if (second::GoodsRow::IsKind(row.TipRec))
        return SecondGoods(second::GoodsRow(row));
    if (second::BillaGoodsRow::IsKind(row.TipRec))
        return SecondGoods(second::BillaGoodsRow(row));
    if (second::ServiceRow::IsKind(row.TipRec))
        return ServiceLine(second::ServiceRow(row));
    if (second::TextRow::IsKind(row.TipRec))
        return TextLine(second::TextRow(row).Text());
    if (second::VatLedgerRow::IsKind(row.TipRec)) {
        const second::VatLedgerRow v(row);
        // This view gives one group where the 789 view gives a list. An empty group becomes an
        // empty list, so that VatItems does not write an item for it.
        return VatLine(v.VatGroup().empty() ? std::vector<std::string>{}
                                            : std::vector<std::string>{v.VatGroup()});
    }
    return {};
}

} // namespace

EInvoiceSource ReadEInvoiceSource(int ned, const std::vector<ledger::DocumentRow>& rows) {
    const bool invoice = ned == kSalesInvoiceNed;
    // The head is found by the same kind number for both schemas, and only the view laid over it
    // differs.
    const ledger::DocumentRow& head = ledger::HeaderRow(rows, inv::kHeader);
    EInvoiceSource out;
    out.Head = invoice ? InvoiceHead(head) : CommonHead(second::HeaderRow(head));
    for (const auto& row : rows) {
        if (row.TipRec == inv::kHeader)
            continue;
        out.Lines.push_back(invoice ? InvoiceLine(row) : SecondLine(row));
    }
    return out;
}

} // namespace exchange
