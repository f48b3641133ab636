// The purchase rows of the analysis table: the purchase invoice (725) and the purchase protocols
// (9713 received, 9714 returned), read through their row views.
#include <array>
#include <utility>

#include "analysis/trade/posting/AnalysisRowKinds.h"
#include "analysis/trade/posting/SalesAnalysisTable.h"
#include "platform/core/Text.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "purchases/posting/PurchaseProtocolRowViews.h"

namespace analysis {

namespace {

namespace pir = purchases::invoice_rows;
namespace ppr = purchases::protocol_rows;

constexpr int kPurchaseInvoiceType = 725;
constexpr int kProtocolReceivedType = 9713;
constexpr int kProtocolReturnedType = 9714;
constexpr int kProtocolVidDok = 9;

// A whole number of a header value ("" is 0).
int PurchaseRowInteger(const data::RowView& row, data::RowField field) {
    const std::string t = core::Trim(row.ValueText(field));
    if (t.empty())
        return 0;
    int v = 0;
    std::size_t used = 0;
    try {
        v = std::stoi(t, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != t.size())
        throw data::RowValueError("Невалидно цяло число \"" + t + "\" на ред " +
                                  std::to_string(row.RowNo()) + ", вид " +
                                  std::to_string(row.TipRec()) + ", стойност " + field.Name);
    return v;
}

AnalysisRowFacts ReadInvoiceHeader(ledger::DocumentRow& stored) {
    const pir::HeaderRow row(stored.TipRec, stored.No, std::move(stored.Values));
    using F = pir::HeaderRow::Field;
    AnalysisHeader h;
    h.Data = AnalysisRowDate(row, F::SchDate);
    h.VidDok = PurchaseRowInteger(row, F::VidDoc);
    h.NoDok = row.NDoc();
    h.DataDok = AnalysisRowDate(row, F::DocDate, true);
    h.DataPl = AnalysisRowDate(row, F::SrokPl, true);
    h.VidValuta = core::Trim(row.Valuta());
    h.Kurs = row.Rate();
    h.Klient = core::Trim(row.NDost());
    h.ImeKlient = row.DostName();
    h.Bulstat = row.DostBulstat();
    h.DanNo = row.DostVatNo();
    h.Suma = row.Sum();
    h.DDS = row.DDS();
    h.Obshto = row.SumDDS();
    h.Account = row.GSmetkaPath();
    // A header written before the payment way was kept has no value there.
    if (row.HasValue(F::VidPL))
        h.PaymentWay = core::Trim(row.VidPL());
    return h;
}

AnalysisRowFacts ReadInvoiceGoods(ledger::DocumentRow& stored) {
    const pir::GoodsRow row(stored.TipRec, stored.No, std::move(stored.Values));
    AnalysisLine l = AnalysisLineOf(row, AnalysisArticle::Goods, row.Mat_Usl(), row.KSML());
    l.Warehouse = core::Trim(row.Skld());
    return l;
}

AnalysisRowFacts ReadInvoiceService(ledger::DocumentRow& stored) {
    const pir::ServiceRow row(stored.TipRec, stored.No, std::move(stored.Values));
    return AnalysisLineOf(row, AnalysisArticle::Service, row.Mat_Usl(), row.KSML());
}

AnalysisRowFacts ReadInvoiceAsset(ledger::DocumentRow& stored) {
    const pir::AssetRow row(stored.TipRec, stored.No, std::move(stored.Values));
    AnalysisLine l = AnalysisLineOf(row, AnalysisArticle::Asset, row.DA(), row.KSML());
    l.WritesPaymentWay = false;
    return l;
}

AnalysisRowFacts ReadProtocolHeader(ledger::DocumentRow& stored) {
    const ppr::HeaderRow row(stored.TipRec, stored.No, std::move(stored.Values));
    using F = ppr::HeaderRow::Field;
    AnalysisHeader h;
    h.Data = AnalysisRowDate(row, F::SchDate);
    h.VidDok = kProtocolVidDok;
    h.NoDok = row.ENDoc();
    h.DataDok = AnalysisRowDate(row, F::DocDate, true);
    h.DataPl = AnalysisRowDate(row, F::SrokPL, true);
    h.PaymentWay = core::Trim(row.NachPl());
    h.VidValuta = core::Trim(row.Valuta());
    h.Kurs = row.Rate();
    h.Klient = core::Trim(row.NDost());
    h.ImeKlient = row.DostName();
    h.DanNo = row.DostVatNo();
    h.Bulstat = row.DostBulstat();
    h.Suma = row.Sum();
    h.DDS = row.DDS();
    h.Obshto = row.SumDDS();
    h.EmptyFDeloNStays = true;
    // The supplier's invoice: both values or neither.
    if (row.HasValue(F::VopFaktData)) {
        try {
            h.VopFaktData = AnalysisRowDate(row, F::VopFaktData);
            h.VopNFakt = row.VopNFakt();
        } catch (const data::RowValueError&) {
            h.VopFaktData.reset();
        }
    }
    return h;
}

AnalysisRowFacts ReadProtocolGoods(ledger::DocumentRow& stored) {
    const ppr::GoodsRow row(stored.TipRec, stored.No, std::move(stored.Values));
    AnalysisLine l = AnalysisLineOf(row, AnalysisArticle::Goods, row.Mat_Usl(), row.Mrka2());
    l.Warehouse = core::Trim(row.Skld());
    l.WritesSupplierInvoice = true;
    return l;
}

// A service (23) or a fixed asset (27) received by protocol: the asset under "ДА", neither with
// a warehouse of its own.
AnalysisRowFacts ReadProtocolServiceOrAsset(ledger::DocumentRow& stored) {
    const ppr::ServiceRow row(stored.TipRec, stored.No, std::move(stored.Values));
    const bool asset = stored.TipRec == ppr::kAsset;
    AnalysisLine l = AnalysisLineOf(row, asset ? AnalysisArticle::Asset : AnalysisArticle::Service,
                                    row.Mat_Usl(), row.Empty4());
    if (!asset)
        l.Unit = row.Empty3();
    l.WritesSupplierInvoice = true;
    return l;
}

constexpr AnalysisRowKind kPurchaseKinds[] = {
    {kPurchaseInvoiceType, pir::kHeader, &ReadInvoiceHeader},
    {kPurchaseInvoiceType, pir::kGoods, &ReadInvoiceGoods},
    {kPurchaseInvoiceType, pir::kService, &ReadInvoiceService},
    {kPurchaseInvoiceType, pir::kAsset, &ReadInvoiceAsset},
    {kProtocolReceivedType, ppr::kHeader, &ReadProtocolHeader},
    {kProtocolReturnedType, ppr::kHeader, &ReadProtocolHeader},
    {kProtocolReceivedType, ppr::kReceived, &ReadProtocolGoods},
    {kProtocolReturnedType, ppr::kReturned, &ReadProtocolGoods},
    {kProtocolReceivedType, ppr::kService, &ReadProtocolServiceOrAsset},
    {kProtocolReturnedType, ppr::kService, &ReadProtocolServiceOrAsset},
    {kProtocolReceivedType, ppr::kAsset, &ReadProtocolServiceOrAsset},
    {kProtocolReturnedType, ppr::kAsset, &ReadProtocolServiceOrAsset},
};

} // namespace

std::span<const AnalysisRowKind> PurchaseAnalysisRowKinds() {
    return kPurchaseKinds;
}

const AnalysisRowKind* FindAnalysisRowKind(int vid, int ned, std::int64_t tipRec) {
    const std::span<const AnalysisRowKind> none;
    for (const auto& kinds :
         {vid == 1 ? none : PurchaseAnalysisRowKinds(), vid == 2 ? none : SalesAnalysisRowKinds()})
        for (const AnalysisRowKind& k : kinds)
            if (k.TipRec == tipRec && (k.Ned == 0 || k.Ned == ned))
                return &k;
    return nullptr;
}

core::DateTime AnalysisRowDate(const data::RowView& row, data::RowField field, bool emptyIsZero) {
    const std::string t = core::Trim(row.ValueText(field));
    if (t.empty() && emptyIsZero)
        return core::DateTime();
    core::DateTime d;
    if (!ParseAnalysisDate(t, d))
        throw data::RowValueError("Невалидна дата \"" + t + "\" на ред " +
                                  std::to_string(row.RowNo()) + ", вид " +
                                  std::to_string(row.TipRec()) + ", стойност " + field.Name);
    return d;
}

} // namespace analysis
