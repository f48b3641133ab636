// The sales rows of the analysis table: the sales invoice (789) and the second sales invoice with
// its forms (788, 787, 799, 3039), read through their row views.
#include <utility>

#include "analysis/trade/posting/AnalysisRowKinds.h"
#include "platform/core/Text.h"
#include "sales/posting/InvoicePosting.h"
#include "sales/posting/InvoiceRowViews.h"
#include "sales/posting/SecondInvoicePosting.h"
#include "sales/posting/SecondInvoiceRowViews.h"

namespace analysis {

namespace {

namespace sir = sales::invoice_rows;
namespace ssr = sales::second_invoice_rows;

// A whole number of a sales value; 0 when it is none.
std::int64_t SalesRowCount(const std::string& text) {
    return core::TryStrToInt(core::Trim(text)).value_or(0);
}

// A sales header; the same values on every invoice layout.
template <class HeaderRow> AnalysisRowFacts ReadSalesHeader(ledger::DocumentRow& stored) {
    const HeaderRow row(stored.TipRec, stored.No, std::move(stored.Values));
    using F = typename HeaderRow::Field;
    AnalysisHeader h;
    h.Data = AnalysisRowDate(row, F::SchDate);
    const std::string kind = core::Trim(row.WidDoc());
    h.VidDok = kind.empty() ? 0 : static_cast<int>(SalesRowCount(kind));
    if (!kind.empty() && !core::TryStrToInt(kind))
        throw data::RowValueError("Невалидно цяло число \"" + kind + "\" на ред " +
                                  std::to_string(row.RowNo()) + ", вид " +
                                  std::to_string(row.TipRec()) + ", стойност WidDoc");
    h.NoDok = row.ENDoc();
    h.DataDok = AnalysisRowDate(row, F::DocDate, true);
    h.DataPl = AnalysisRowDate(row, F::DueDate, true);
    h.PaymentWay = core::Trim(row.NachPl());
    h.VidValuta = core::Trim(row.Valuta());
    h.Kurs = row.Rate();
    h.Klient = core::Trim(row.CustId());
    h.ImeKlient = row.CustName();
    h.DanNo = row.CustVatNo();
    h.Bulstat = row.CustBulstat();
    h.Suma = row.Sum();
    h.DDS = row.DDS();
    h.Obshto = row.SumDDS();
    h.Account = row.GSmetkaPath();
    if constexpr (requires { row.Counter(); })
        h.Broia4 = SalesRowCount(row.Counter());
    if constexpr (requires { row.PodID(); })
        h.IdPod = core::Trim(row.PodID());
    return h;
}

// A goods line of a sales invoice: its value, its discount and the cost of what was sold.
template <class GoodsRow> AnalysisRowFacts ReadSalesGoods(ledger::DocumentRow& stored) {
    const GoodsRow row(stored.TipRec, stored.No, std::move(stored.Values));
    AnalysisLine l;
    l.Article = AnalysisArticle::Goods;
    l.Warehouse = core::Trim(row.Skld());
    l.Code = core::Trim(row.Mat_Usl());
    l.Batch = core::Trim(row.NoPart());
    l.Unit2 = core::Trim(row.Mrka2());
    l.Kol = row.Kol1();
    l.Kol2 = row.Kol2();
    l.Value = row.Suma();
    l.UnitPrice = row.EdCena();
    l.Vat = row.DDS();
    l.Account = row.SmetkaPath();
    l.Cost = row.CenaSch();
    if constexpr (requires { row.OtsStoinost(); })
        l.Discount = row.OtsStoinost();
    return l;
}

AnalysisRowFacts ReadSalesService(ledger::DocumentRow& stored) {
    const sir::ServiceRow row(stored.TipRec, stored.No, std::move(stored.Values));
    AnalysisLine l;
    l.Article = AnalysisArticle::Service;
    l.Code = core::Trim(row.Mat_Usl());
    l.Unit2 = core::Trim(row.Mrka2());
    l.Kol = row.Kol1();
    l.Kol2 = row.Kol2();
    l.Value = row.Suma();
    l.UnitPrice = row.EdCena();
    l.Vat = row.DDS();
    l.Account = row.SmetkaPath();
    l.Discount = row.OtsStoinost();
    return l;
}

constexpr int kSalesInvoiceType = sales::kSalesInvoiceNed;

constexpr AnalysisRowKind kSalesKinds[] = {
    {kSalesInvoiceType, sir::kHeader, &ReadSalesHeader<sir::HeaderRow>},
    {kSalesInvoiceType, sir::kGoods, &ReadSalesGoods<sir::GoodsRow>},
    {kSalesInvoiceType, sir::kGoodsFromProtocol, &ReadSalesGoods<sir::GoodsRow>},
    {kSalesInvoiceType, sir::kGoodsOther, &ReadSalesGoods<sir::GoodsRow>},
    {kSalesInvoiceType, sir::kGoodsExcise, &ReadSalesGoods<sir::GoodsRow>},
    {kSalesInvoiceType, sir::kService, &ReadSalesService},
    {sales::kSecondInvoiceNed, ssr::kHeader, &ReadSalesHeader<ssr::HeaderRow>},
    {sales::kExciseInvoiceNed, ssr::kHeader, &ReadSalesHeader<ssr::HeaderRow>},
    {sales::kBillaInvoiceNed, ssr::kHeader, &ReadSalesHeader<ssr::HeaderRow>},
    {sales::kBillaReceiptNed, ssr::kHeader, &ReadSalesHeader<ssr::HeaderRow>},
    {sales::kSecondInvoiceNed, ssr::kGoodsMarked, &ReadSalesGoods<ssr::GoodsRow>},
    {sales::kExciseInvoiceNed, ssr::kGoodsMarked, &ReadSalesGoods<ssr::GoodsRow>},
    {sales::kBillaInvoiceNed, ssr::kGoodsMarked, &ReadSalesGoods<ssr::GoodsRow>},
    {sales::kBillaReceiptNed, ssr::kGoodsMarked, &ReadSalesGoods<ssr::GoodsRow>},
};

} // namespace

std::span<const AnalysisRowKind> SalesAnalysisRowKinds() {
    return kSalesKinds;
}

} // namespace analysis
