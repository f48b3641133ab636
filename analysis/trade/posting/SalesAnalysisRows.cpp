// The sales rows of the analysis table: the sales invoice (789), the second sales invoice with its
// forms (788, 787, 799, 3039), the invoices by direction (727, 728, 9712) and the consignment
// protocols (9716, 9711), read through their row views.
#include <utility>

#include "analysis/trade/posting/AnalysisRowKinds.h"
#include "platform/core/Text.h"
#include "sales/posting/DirectionInvoicePosting.h"
#include "sales/posting/DirectionInvoiceRowViews.h"
#include "sales/posting/InvoicePosting.h"
#include "sales/posting/InvoiceRowViews.h"
#include "sales/posting/ProtocolPosting.h"
#include "sales/posting/ProtocolRowViews.h"
#include "sales/posting/SecondInvoicePosting.h"
#include "sales/posting/SecondInvoiceRowViews.h"

namespace analysis {

namespace {

namespace sir = sales::invoice_rows;
namespace ssr = sales::second_invoice_rows;
namespace sdr = sales::direction_invoice_rows;
namespace spr = sales::protocol_rows;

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
    if constexpr (requires { row.PriceList(); })
        h.PriceKind = core::Trim(row.PriceList());
    if constexpr (requires { row.PriceKind(); })
        h.PriceKind = core::Trim(row.PriceKind());
    if constexpr (requires { row.Dealer(); })
        h.Dealer = core::Trim(row.Dealer());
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

template <class ServiceRow> AnalysisRowFacts ReadSalesService(ledger::DocumentRow& stored) {
    const ServiceRow row(stored.TipRec, stored.No, std::move(stored.Values));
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
    if constexpr (requires { row.OtsStoinost(); })
        l.Discount = row.OtsStoinost();
    return l;
}

// A fixed asset sold from a warehouse: its cost and profit as a goods line's, its account the
// line's second path.
AnalysisRowFacts ReadSalesAsset(ledger::DocumentRow& stored) {
    const sdr::GoodsRow row(stored.TipRec, stored.No, std::move(stored.Values));
    AnalysisLine l;
    l.Article = AnalysisArticle::SoldAsset;
    l.Warehouse = core::Trim(row.Skld());
    l.Code = core::Trim(row.Mat_Usl());
    l.Batch = core::Trim(row.NoPart());
    l.Unit2 = core::Trim(row.Mrka2());
    l.Kol = row.Kol1();
    l.Kol2 = row.Kol2();
    l.Value = row.Suma();
    l.UnitPrice = row.EdCena();
    l.Vat = row.DDS();
    l.Account = row.Smetka_PrPath();
    l.Cost = row.CenaSch();
    return l;
}

// The header of a consignment protocol: no kind of document and no account of its own.
template <class HeaderRow> AnalysisRowFacts ReadProtocolSaleHeader(ledger::DocumentRow& stored) {
    const HeaderRow row(stored.TipRec, stored.No, std::move(stored.Values));
    using F = typename HeaderRow::Field;
    AnalysisHeader h;
    h.Data = AnalysisRowDate(row, F::SchDate);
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
    h.EmptyFDeloNStays = true;
    return h;
}

// A goods line of a protocol (97) or taken from one (51): cost and profit, no discount.
template <class GoodsRow> AnalysisRowFacts ReadProtocolSaleGoods(ledger::DocumentRow& stored) {
    const GoodsRow row(stored.TipRec, stored.No, std::move(stored.Values));
    AnalysisLine l;
    l.Article = AnalysisArticle::Goods;
    l.Warehouse = core::Trim(row.Skld());
    l.Code = core::Trim(row.Mat_Usl());
    l.Unit2 = core::Trim(row.Mrka2());
    l.Kol = row.Kol1();
    l.Kol2 = row.Kol2();
    l.Value = row.Suma();
    l.UnitPrice = row.EdCena();
    l.Vat = row.DDS();
    l.Account = row.SmetkaPath();
    l.Cost = row.CenaSch();
    return l;
}

constexpr int kSalesInvoiceType = sales::kSalesInvoiceNed;

constexpr AnalysisRowKind kSalesKinds[] = {
    {kSalesInvoiceType, sir::kHeader, &ReadSalesHeader<sir::HeaderRow>},
    {kSalesInvoiceType, sir::kGoods, &ReadSalesGoods<sir::GoodsRow>},
    {kSalesInvoiceType, sir::kGoodsFromProtocol, &ReadSalesGoods<sir::GoodsRow>},
    {kSalesInvoiceType, sir::kGoodsOther, &ReadSalesGoods<sir::GoodsRow>},
    {kSalesInvoiceType, sir::kGoodsExcise, &ReadSalesGoods<sir::GoodsRow>},
    {kSalesInvoiceType, sir::kService, &ReadSalesService<sir::ServiceRow>},
    {kSalesInvoiceType, sir::kFixedScheme, &ReadSalesGoods<sir::FixedSchemeRow>},
    {sales::kSecondInvoiceNed, ssr::kHeader, &ReadSalesHeader<ssr::HeaderRow>},
    {sales::kExciseInvoiceNed, ssr::kHeader, &ReadSalesHeader<ssr::HeaderRow>},
    {sales::kBillaInvoiceNed, ssr::kHeader, &ReadSalesHeader<ssr::HeaderRow>},
    {sales::kBillaReceiptNed, ssr::kHeader, &ReadSalesHeader<ssr::HeaderRow>},
    {sales::kSecondInvoiceNed, ssr::kGoodsMarked, &ReadSalesGoods<ssr::GoodsRow>},
    {sales::kExciseInvoiceNed, ssr::kGoodsMarked, &ReadSalesGoods<ssr::GoodsRow>},
    {sales::kBillaInvoiceNed, ssr::kGoodsMarked, &ReadSalesGoods<ssr::GoodsRow>},
    {sales::kBillaReceiptNed, ssr::kGoodsMarked, &ReadSalesGoods<ssr::GoodsRow>},
    {sales::kDirectionInvoiceNed, sdr::kHeader, &ReadSalesHeader<sdr::HeaderRow>},
    {sales::kDirectionInvoiceNed, sdr::kGoods, &ReadSalesGoods<sdr::GoodsRow>},
    {sales::kDirectionInvoiceNed, sdr::kGoodsFromProtocol, &ReadSalesGoods<sdr::GoodsRow>},
    {sales::kDirectionInvoiceNed, sdr::kService, &ReadSalesService<sdr::ServiceRow>},
    {sales::kDirectionInvoiceNed, sdr::kFixedAsset, &ReadSalesAsset},
    {sales::kDirectionProformaNed, sdr::kHeader, &ReadSalesHeader<sdr::HeaderRow>},
    {sales::kDirectionProformaNed, sdr::kGoods, &ReadSalesGoods<sdr::GoodsRow>},
    {sales::kDirectionProformaNed, sdr::kGoodsFromProtocol, &ReadSalesGoods<sdr::GoodsRow>},
    {sales::kDirectionProformaNed, sdr::kService, &ReadSalesService<sdr::ServiceRow>},
    {sales::kDirectionProformaNed, sdr::kFixedAsset, &ReadSalesAsset},
    {sales::kConsignedGoodsInvoiceNed, sdr::kHeader, &ReadSalesHeader<sdr::HeaderRow>},
    {sales::kConsignedGoodsInvoiceNed, sdr::kGoods, &ReadSalesGoods<sdr::GoodsRow>},
    {sales::kConsignedGoodsInvoiceNed, sdr::kGoodsFromProtocol, &ReadSalesGoods<sdr::GoodsRow>},
    {sales::kConsignedGoodsInvoiceNed, sdr::kService, &ReadSalesService<sdr::ServiceRow>},
    {sales::kConsignedGoodsInvoiceNed, sdr::kFixedAsset, &ReadSalesAsset},
    {sales::kProtocolNed, spr::kHeader, &ReadProtocolSaleHeader<spr::HeaderRow>},
    {sales::kProtocolNed, spr::kGoods, &ReadProtocolSaleGoods<spr::GoodsRow>},
    {sales::kProtocolNed, spr::kFromProtocol, &ReadProtocolSaleGoods<spr::FromProtocolRow>},
    {sales::kPlainProtocolNed, spr::kHeader, &ReadProtocolSaleHeader<spr::PlainHeaderRow>},
    {sales::kPlainProtocolNed, spr::kGoods, &ReadProtocolSaleGoods<spr::PlainGoodsRow>},
};

} // namespace

std::span<const AnalysisRowKind> SalesAnalysisRowKinds() {
    return kSalesKinds;
}

} // namespace analysis
