// The sales rows of the analysis table: the sales invoice (789), the second sales invoice with its
// forms (788, 787, 799, 3039), the invoices by direction (727, 728, 9712) and the consignment
// protocols (9716, 9711), read through their row views.
#include <utility>

#include "analysis/trade/posting/AnalysisRowKinds.h"
#include "platform/core/Format.h"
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

// A sales header; the same values on every invoice layout. A consignment protocol's header has
// no account of its own, keeps an empty FDeloN and the customer's groups as stored; its last
// value marks the bank accounts' IBAN form (and a plainer protocol has none), so its kind of
// document is the one the document's list keeps.
template <class HeaderRow, bool Protocol = false>
AnalysisRowFacts ReadSalesHeader(ledger::DocumentRow& stored) {
    const HeaderRow row(stored.TipRec, stored.No, std::move(stored.Values));
    using F = typename HeaderRow::Field;
    AnalysisHeader h;
    h.Data = AnalysisRowDate(row, F::SchDate);
    if constexpr (!Protocol) {
        const std::string kind = core::Trim(row.WidDoc());
        h.VidDok = kind.empty() ? 0 : static_cast<int>(SalesRowCount(kind));
        if (!kind.empty() && !core::TryStrToInt(kind))
            throw data::RowValueError("Невалидно цяло число \"" + kind + "\" на ред " +
                                      std::to_string(row.RowNo()) + ", вид " +
                                      std::to_string(row.TipRec()) + ", стойност WidDoc");
    }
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
    if constexpr (Protocol) {
        h.EmptyFDeloNStays = true;
        h.GroupsAsStored = true;
        h.KindFromList = true;
    } else {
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
        if constexpr (requires { row.Truck(); })
            h.Vehicle = core::Trim(row.Truck());
    }
    return h;
}

// How a sales line layout differs: what it stands under, whether it leaves a warehouse, carries
// a batch, a cost and a discount (when its row has one), and whether its account is the line's
// second path.
struct SalesLineLayout {
    AnalysisArticle Article = AnalysisArticle::Goods;
    bool Stocked = true, Batch = true, Discount = true, SecondAccount = false;
};

constexpr SalesLineLayout kInvoiceGoods{};
constexpr SalesLineLayout kInvoiceService{AnalysisArticle::Service, false, false};
// A fixed asset sold from a warehouse: its cost and profit as a goods line's.
constexpr SalesLineLayout kSoldAsset{AnalysisArticle::SoldAsset, true, true, false, true};
// A goods line of a protocol (97) or taken from one (51): cost and profit, no discount.
constexpr SalesLineLayout kProtocolGoods{AnalysisArticle::Goods, true, false, false};

template <class LineRow, SalesLineLayout L>
AnalysisRowFacts ReadSalesLine(ledger::DocumentRow& stored) {
    const LineRow row(stored.TipRec, stored.No, std::move(stored.Values));
    AnalysisLine l = AnalysisLineOf(row, L.Article, row.Mat_Usl(), row.Mrka2());
    if constexpr (L.Stocked) {
        l.Warehouse = core::Trim(row.Skld());
        l.EmptyAn5Stays = true;
        if constexpr (L.Batch)
            l.Batch = core::Trim(row.NoPart());
    }
    // A service line names its unit itself.
    if constexpr (L.Article == AnalysisArticle::Service)
        l.Unit = row.Mrka1();
    if constexpr (L.SecondAccount)
        l.Account = row.Smetka_PrPath();
    if constexpr (L.Stocked)
        l.Cost = row.CenaSch();
    if constexpr (L.Discount && requires { row.OtsStoinost(); })
        l.Discount = row.OtsStoinost();
    return l;
}

constexpr int kSalesInvoiceType = sales::kSalesInvoiceNed;

// A service line (23) is read in its document's own layout: the sales layout here, whatever kind
// of document the header names (a kind 9 included); the protocol layout on the purchase
// protocols.

constexpr AnalysisRowKind kSalesKinds[] = {
    {kSalesInvoiceType, sir::kHeader, &ReadSalesHeader<sir::HeaderRow>},
    {kSalesInvoiceType, sir::kGoods, &ReadSalesLine<sir::GoodsRow, kInvoiceGoods>},
    {kSalesInvoiceType, sir::kGoodsFromProtocol, &ReadSalesLine<sir::GoodsRow, kInvoiceGoods>},
    {kSalesInvoiceType, sir::kGoodsOther, &ReadSalesLine<sir::GoodsRow, kInvoiceGoods>},
    {kSalesInvoiceType, sir::kGoodsExcise, &ReadSalesLine<sir::GoodsRow, kInvoiceGoods>},
    {kSalesInvoiceType, sir::kService, &ReadSalesLine<sir::ServiceRow, kInvoiceService>},
    {kSalesInvoiceType, sir::kFixedScheme, &ReadSalesLine<sir::FixedSchemeRow, kInvoiceGoods>},
    {sales::kSecondInvoiceNed, ssr::kHeader, &ReadSalesHeader<ssr::HeaderRow>},
    {sales::kExciseInvoiceNed, ssr::kHeader, &ReadSalesHeader<ssr::HeaderRow>},
    {sales::kBillaInvoiceNed, ssr::kHeader, &ReadSalesHeader<ssr::HeaderRow>},
    {sales::kBillaReceiptNed, ssr::kHeader, &ReadSalesHeader<ssr::HeaderRow>},
    {sales::kSecondInvoiceNed, ssr::kGoodsMarked, &ReadSalesLine<ssr::GoodsRow, kInvoiceGoods>},
    {sales::kExciseInvoiceNed, ssr::kGoodsMarked, &ReadSalesLine<ssr::GoodsRow, kInvoiceGoods>},
    {sales::kBillaInvoiceNed, ssr::kGoodsMarked, &ReadSalesLine<ssr::GoodsRow, kInvoiceGoods>},
    {sales::kBillaReceiptNed, ssr::kGoodsMarked, &ReadSalesLine<ssr::GoodsRow, kInvoiceGoods>},
    {sales::kDirectionInvoiceNed, sdr::kHeader, &ReadSalesHeader<sdr::HeaderRow>},
    {sales::kDirectionInvoiceNed, sdr::kGoods, &ReadSalesLine<sdr::GoodsRow, kInvoiceGoods>},
    {sales::kDirectionInvoiceNed, sdr::kGoodsFromProtocol,
     &ReadSalesLine<sdr::GoodsRow, kInvoiceGoods>},
    {sales::kDirectionInvoiceNed, sdr::kService, &ReadSalesLine<sdr::ServiceRow, kInvoiceService>},
    {sales::kDirectionInvoiceNed, sdr::kFixedAsset, &ReadSalesLine<sdr::GoodsRow, kSoldAsset>},
    {sales::kDirectionProformaNed, sdr::kHeader, &ReadSalesHeader<sdr::HeaderRow>},
    {sales::kDirectionProformaNed, sdr::kGoods, &ReadSalesLine<sdr::GoodsRow, kInvoiceGoods>},
    {sales::kDirectionProformaNed, sdr::kGoodsFromProtocol,
     &ReadSalesLine<sdr::GoodsRow, kInvoiceGoods>},
    {sales::kDirectionProformaNed, sdr::kService, &ReadSalesLine<sdr::ServiceRow, kInvoiceService>},
    {sales::kDirectionProformaNed, sdr::kFixedAsset, &ReadSalesLine<sdr::GoodsRow, kSoldAsset>},
    {sales::kConsignedGoodsInvoiceNed, sdr::kHeader, &ReadSalesHeader<sdr::HeaderRow>},
    {sales::kConsignedGoodsInvoiceNed, sdr::kGoods, &ReadSalesLine<sdr::GoodsRow, kInvoiceGoods>},
    {sales::kConsignedGoodsInvoiceNed, sdr::kGoodsFromProtocol,
     &ReadSalesLine<sdr::GoodsRow, kInvoiceGoods>},
    {sales::kConsignedGoodsInvoiceNed, sdr::kService,
     &ReadSalesLine<sdr::ServiceRow, kInvoiceService>},
    {sales::kConsignedGoodsInvoiceNed, sdr::kFixedAsset, &ReadSalesLine<sdr::GoodsRow, kSoldAsset>},
    {sales::kProtocolNed, spr::kHeader, &ReadSalesHeader<spr::HeaderRow, true>},
    {sales::kProtocolNed, spr::kGoods, &ReadSalesLine<spr::GoodsRow, kProtocolGoods>},
    {sales::kProtocolNed, spr::kFromProtocol, &ReadSalesLine<spr::FromProtocolRow, kProtocolGoods>},
    {sales::kPlainProtocolNed, spr::kHeader, &ReadSalesHeader<spr::PlainHeaderRow, true>},
    {sales::kPlainProtocolNed, spr::kGoods, &ReadSalesLine<spr::PlainGoodsRow, kProtocolGoods>},
};

} // namespace

std::span<const AnalysisRowKind> SalesAnalysisRowKinds() {
    return kSalesKinds;
}

} // namespace analysis
