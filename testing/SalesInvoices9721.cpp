// The rows of a test invoice 9721, written through its row views.
#include "testing/SalesInvoices9721.h"

#include "platform/core/DotFormat.h"
#include "sales/posting/Invoice9721RowViews.h"

namespace testkit {

std::vector<ScreenRow> Invoice9721Rows(const Invoice9721& i) {
    namespace nr = sales::invoice_9721_rows;
    const double base = i.Quantity * i.Price;
    const std::string sum = core::DotFloatToStr(base);
    const std::string vat = core::DotFloatToStr(base / 5);
    const std::string total = core::DotFloatToStr(base + base / 5);
    nr::HeaderWriter h;
    h.SetSchDate(i.Date).SetSdel("1").SetWidDoc("1").SetENDoc(i.Number);
    h.SetDocDate(i.Date).SetValuta("BGN").SetRateText("1").SetGSmetka("411").SetGAn1(i.Client);
    h.SetCustId(i.Client).SetCustName(i.ClientName).SetSumText(sum).SetDDSText(vat);
    h.SetSumDDSText(total).SetIbanFormat("0").SetAdvance("_");
    nr::GoodsWriter g;
    g.SetMat_Usl(i.Article).SetKol1Text(core::DotFloatToStr(i.Quantity));
    g.SetEdCenaText(core::DotFloatToStr(i.Price)).SetSumaText(sum).SetDDSText(vat);
    g.SetSmetka(i.Settlement).SetCustId(i.Client).SetENDoc(i.Number).SetAn3(i.Article);
    g.SetZero15("0").SetZero16("0").SetSmetka_Pr("702").SetAn1_Pr("1").SetAn2_Pr(i.Article);
    g.SetCenaSchText("0").SetOrdinal("1").SetAdvance("_");
    nr::VatLedgerWriter v;
    v.SetSchDate(i.Date).SetDDSRejim("999").SetOne("1").SetENDoc(i.Number);
    v.SetBaseText(sum).SetVATText(vat).SetTotalText(total).SetZero19("0").SetZero20("0");
    v.SetZero21("0").SetZero22("0").SetZero23("0").SetZero24("0");
    return {{1, h.TipRec(), h.Sud()}, {2, g.TipRec(), g.Sud()}, {3, v.TipRec(), v.Sud()}};
}

} // namespace testkit
