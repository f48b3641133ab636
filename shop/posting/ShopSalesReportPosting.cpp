// The posting builder of the shop's sales report and its register of numbers.
#include "shop/posting/ShopSalesReportPosting.h"

#include <string>

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/Text.h"
#include "platform/data/Session.h"
#include "sales/posting/InvoiceNumbers.h"
#include "shop/posting/ShopAnalytics.h"
#include "shop/posting/ShopDocumentHead.h"
#include "shop/posting/ShopNumbers.h"
#include "shop/posting/ShopSalesReportRowViews.h"

namespace shop {

namespace {

namespace sr = sales_report_rows;

// The status is compared as text: after trimming it must equal this word exactly, and an empty or
// differently written status counts as not registered. The cash of the sale then goes to revenue
// whole.
bool Registered(const std::string& regDds) {
    return core::Trim(regDds) == "Регистрирана";
}

// Read from the same head by the builder and again after the store, so that the number taken as an
// invoice's is also the one registered as an invoice's.
bool IssuedAsInvoice(const sr::HeadRow& head) {
    return core::Trim(head.PrnFakt()) == "True";
}

// The cash of a row goes to the liabilities and the revenue accounts of the shop's settings.
void RequireCashAccounts(const std::string& liabilities, const std::string& revenue) {
    if (core::Trim(liabilities).empty() || core::Trim(revenue).empty())
        throw ledger::DocumentError(kShopCashAccountsMissing);
}

// The cash of a sale: Dt the liabilities account at the MOL, Kt revenue with the base and Kt the
// VAT settlement account with the VAT.
void PostCash(ledger::PostingCollector& postings, std::int64_t no, const ledger::AccountPath& mol,
              const std::string& revenue, const std::string& vatAccount, double total, double vat,
              bool withVat) {
    // For a total of 120 with 20 VAT, a registered firm gets 100 on revenue and 20 on the VAT
    // account. Otherwise taxed is 0 and revenue gets all 120. The MOL is debited with 120 either
    // way.
    const double taxed = withVat ? vat : 0;
    postings.Post(no, mol, ShopLevelPath(revenue, {}), total - taxed, 0);
    if (withVat)
        postings.Post(no, mol, ShopLevelPath(vatAccount, {}), taxed, 0);
}

// Checks the row first and posts after, so a refused row adds no postings. The three moves credit
// the shop account with the warehouse value, the markup and the VAT, 70 + 30 + 20 for a Value2 of
// 120, and the cash of 120 follows.
void PostLine(ledger::PostingCollector& postings, const sr::LineRow& l,
              const ledger::AccountPath& mol) {
    const std::string material = core::Trim(l.MatNo());
    // Compared through Stotinki and not as raw doubles, where 0.1 + 0.2 differs from 0.3 and a
    // balanced row would be refused.
    if (Stotinki(l.Value2()) !=
        Stotinki(l.Sklad_st2()) + Stotinki(l.Nadcenka()) + Stotinki(l.DDS()))
        throw ledger::DocumentError("Редът на материал " + material + " не е балансиран!");
    if (l.Amount() <= 0)
        throw ledger::DocumentError("Редът на материал " + material + " няма количество!");
    RequireCashAccounts(l.ZadSmetka(), l.PrihodiSmetka());
    // The shop's levels come from the row itself, while the cash path in mol was built by the
    // caller from the head's MOL.
    const ShopLevels shop{l.AN1_60(), l.AN2_60(), l.AN3_60(), l.AN4_60(), l.AN5_60()};
    const ledger::AccountPath shopPath = ShopLevelPath(l.MagSmetka(), shop);
    const std::int64_t no = l.RowNo();
    // The last two arguments are the debit and the credit quantity. Only this move credits the
    // quantity to the shop account; the two below pass 0 there, otherwise the same goods would
    // leave the shop three times.
    postings.PostMove(no, ledger::TrimmedPath(l.SmetkaPath()), shopPath, l.Sklad_st2(), l.Amount(),
                      l.Amount());
    // The markup and VAT accounts keep the quantity their unit amounts are read by.
    postings.PostMove(no, ShopLevelPath(l.NadcSmetka(), shop), shopPath, l.Nadcenka(), l.Amount(),
                      0);
    // This VAT leaves the shop's goods whether or not the firm is registered; the registration
    // only decides how the cash is split below.
    postings.PostMove(no, ShopLevelPath(l.DDSSmetka(), shop), shopPath, l.DDS(), l.Amount(), 0);
    PostCash(postings, no, mol, l.PrihodiSmetka(), l.Sm4532(), l.Value2(), l.DDS(),
             Registered(l.RegDDS()));
}

void PostTotal(ledger::PostingCollector& postings, const sr::TotalRow& t) {
    const double total = t.RealSum(), markup = t.Label24(), vat = t.Label25();
    // A total of 120 with markup 30 and VAT 20 passes and leaves 70 net. A total equal to markup
    // plus VAT also passes, with a net of 0, but a total of 0 or less is refused.
    if (Stotinki(total) <= 0 || Stotinki(total) < Stotinki(markup) + Stotinki(vat))
        throw ledger::DocumentError("Сумата на отчета е по-малка от надценката и ДДС!");
    RequireCashAccounts(t.ZadSmetka(), t.PrihodiSmetka());
    // Layout 4 keeps the account by MOL alone, so no shop or material is given. The MOL is the
    // total row's own, not the head's as for the lines.
    const ShopLevels mol = ResolveShopAnalytics(4, "", t.Mol(), "");
    const ledger::AccountPath shopPath = ShopLevelPath(t.MagSmetka(), mol);
    const std::int64_t no = t.RowNo();
    // With the figures 120, 30 and 20 and a registered firm, revenue is debited 70 here and
    // credited 100 by PostCash, which leaves the markup of 30. The quantities are 0 because a
    // total counts no goods.
    postings.PostMove(no, ShopLevelPath(t.PrihodiSmetka(), {}), shopPath, total - markup - vat, 0,
                      0);
    postings.PostMove(no, ShopLevelPath(t.NadcSmetka(), mol), shopPath, markup, 0, 0);
    postings.PostMove(no, ShopLevelPath(t.DDSSmetka(), mol), shopPath, vat, 0, 0);
    PostCash(postings, no, ShopLevelPath(t.ZadSmetka(), mol), t.PrihodiSmetka(), t.Sm4532(), total,
             vat, Registered(t.RegDDS()));
}

} // namespace

ledger::BuiltDocument BuildSalesReport(data::Session& db,
                                       const std::vector<ledger::DocumentRow>& rows) {
    // Read only to make sure the shop's accounts are set; the accounts posted to are those carried
    // by the rows.
    if (!ReadShopAccounts(db))
        throw ledger::DocumentError(kShopAccountsMissing);
    const sr::HeadRow head(ledger::HeaderRow(rows, sr::kHead));
    ledger::BuiltDocument doc = ShopDocumentWithHead(head.NDoc(), head.SchDate(), head.DocDate());
    if (IssuedAsInvoice(head)) {
        // The window draws the invoice's number from the sales invoices' counter; the report
        // keeps it in the counter's spelling (the register's step refuses a text that is none).
        if (doc.Head.NDoc.empty())
            throw ledger::DocumentError(kSalesReportInvoiceNumberMissing);
        if (const auto number = sales::ReadInvoiceNumber(db, doc.Head.NDoc))
            doc.Head.NDoc = number->Text;
    }
    ledger::PostingCollector postings(db);
    int lines = 0, totals = 0;
    for (const auto& row : rows) {
        // Neither kind gives postings here: the head is already read above, and the VAT ledger row
        // is named to the framework by VatRowKind. A kind not known to this loop is refused, not
        // skipped.
        if (row.TipRec == sr::kHead || row.TipRec == sr::kVatLedger)
            continue;
        if (row.TipRec == sr::kLine) {
            const sr::LineRow l(row);
            PostLine(postings, l,
                     ShopLevelPath(l.ZadSmetka(), ResolveShopAnalytics(4, "", head.Mol(), "")));
            ++lines;
        } else if (row.TipRec == sr::kTotal) {
            PostTotal(postings, sr::TotalRow(row));
            ++totals;
        } else {
            ledger::RefuseRowKind(row);
        }
    }
    if (lines + totals == 0)
        throw ledger::DocumentError("Няма въведени редове!");
    if (totals > 1 || (totals && lines))
        throw ledger::DocumentError("Отчетът е или по редове, или с една обща сума!");
    // Only a report that is not an invoice can still lack a number here. It is drawn after the row
    // checks, so a report they refuse does not touch the counter.
    if (doc.Head.NDoc.empty())
        doc.Head.NDoc = DrawShopNumber(db, kSalesReportCounter, kSalesReportRegister,
                                       "Не може да бъде получен номер на отчета");
    doc.Postings = postings.Take();
    return doc;
}

ledger::DocumentType SalesReportType() {
    ledger::DocumentType type;
    type.Ned = kSalesReportNed;
    type.RightL1 = 1;
    type.RightL2 = 706;
    type.RightL3 = 307;
    type.VatRowKind = sr::kVatLedger;
    // Checks the numbers of line and total rows; the other kinds pass through this hook unchecked.
    type.CheckValues = [](std::int64_t tipRec, std::int64_t rowNo,
                          const std::vector<std::string>& values) {
        if (sr::LineRow::IsKind(tipRec))
            sr::LineRow(tipRec, rowNo, values).CheckNumbers();
        else if (sr::TotalRow::IsKind(tipRec))
            sr::TotalRow(tipRec, rowNo, values).CheckNumbers();
    };
    type.Build = &BuildSalesReport;
    type.AfterStore = [](data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                         const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
        // An invoice's number is refused first as one of the sales invoices.
        if (const sr::HeadRow head(ledger::HeaderRow(rows, sr::kHead)); IssuedAsInvoice(head)) {
            // The date falls back to the stored posting date when the report has no document date.
            // The sums come from the head, not from the posted rows.
            sales::InvoiceRegisterRow invoice;
            invoice.Customer = core::Trim(head.Cust());
            invoice.Date = built.Head.DataDoc.value_or(stored.DataSch);
            invoice.Total = head.RealSum();
            invoice.Vat = head.TotalDDS();
            sales::RegisterInvoiceNumber(db, built.Head.NDoc, invoice, stored);
        }
        // Runs for invoices too, so such a report's number is entered in both registers.
        RegisterShopNumber(db, kSalesReportRegister, built.Head.NDoc, kSalesReportNumberTaken,
                           stored);
    };
    type.AfterReverse = [](data::Session& db, const ledger::StoredDocument& original,
                           const ledger::StoredDocument&) {
        // Takes the original document and not the reversing one, since the number was registered
        // under the original.
        FreeShopNumber(db, kSalesReportRegister, original);
    };
    return type;
}

} // namespace shop
