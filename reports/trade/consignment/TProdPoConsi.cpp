// The layout of consigned goods sold and not paid.
#include "reports/trade/consignment/TProdPoConsi.h"

#include <array>

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace {

std::string Formatted(const std::string& mask, const char* fallback, double v) {
    return core::FormatFloat(mask.empty() ? fallback : mask, v);
}

std::string QuantityText(double v) {
    return Formatted(common::CurrentSession().QuantityMask, "0.000", v);
}

std::string AmountText(double v) {
    return Formatted(common::CurrentSession().AmountMask, "0.00", v);
}

double Number(data::DataSet& row, const char* name) {
    const data::Field* f = row.FindField(name);
    return f ? f->AsFloat() : 0;
}

} // namespace

TProdPoConsi::TProdPoConsi(ui::Component* owner) : report::TFormR_M(owner, "ProdPoConsi") {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    R833.Page.RightMargin = 10;
    RepMemTB.Name = "RepMemTB";
    R833.SetDataSet(&RepMemTB);
    const int w = R833.PrintableWidth();
    PlaceHeaderForWidth(*this, 340);
    PathL.SetCaption("(3.500).506 Продадени стоки от консигнация(неплатени)");
    QRL.SetBounds(0, 10, w, 28);
    QRL.SetCaption("Продадени стоки от консигнация(неплатени)");
    for (report::QRCustomLabel* l : {&QRLabel5, &QRLabel6})
        l->SetEnabled(false);
    Year.SetEnabled(false);
    Mon.SetEnabled(false);
    PeriodL.SetAlignment(ui::TextAlignment::Center);
    PeriodL.SetBounds(0, 52, w, 17);

    // Code, name, unit, quantity, price, value.
    constexpr std::array<std::array<int, 2>, 6> cols{
        {{0, 80}, {82, 250}, {334, 50}, {386, 100}, {488, 100}, {590, 0}}};
    const auto width = [&](std::size_t i) { return cols[i][1] ? cols[i][1] : w - cols[i][0]; };

    CustGroup.SetExpression("RepMemTB.Cust");
    CustGroup.SetFooterBand(&CustFooter);
    CustGroup.SetHeight(0);
    CustChild.SetHeight(40);
    CustL.SetCaption("Клиент №");
    CustL.SetBounds(2, 2, 70, 16);
    CustCap.SetBounds(74, 2, w - 76, 16);
    const char* const heads[6] = {
        "Код", "Наименование на артикула", "Мярка", "Количество", "Ед. цена", "Сума"};
    for (std::size_t i = 0; i < 6; ++i) {
        auto& l = Heads[i];
        l = std::make_unique<report::QRLabel>(this, "Head" + std::to_string(i), &CustChild);
        l->SetCaption(heads[i]);
        l->SetAlignment(i >= 3 ? ui::TextAlignment::Right : ui::TextAlignment::Left);
        l->SetBounds(cols[i][0] + 1, 22, width(i) - 2, 16);
        l->SetShrinkFloor(5);
    }
    CustGroup.BeforePrint = [this](report::QRBand&, bool&) {
        const std::string cust = RepMemTB.FieldByName("Cust").AsString();
        const auto name = CustomerNames.find(cust);
        CustCap.SetCaption(cust + " - " + (name == CustomerNames.end() ? "" : name->second));
    };

    Detail.SetHeight(18);
    report::QRCustomLabel* cells[6] = {&St, &MatTxt, &Mrk, &Kol, &Price, &Suma};
    for (std::size_t i = 0; i < 6; ++i) {
        cells[i]->SetBounds(cols[i][0] + 1, 1, width(i) - 2, 16);
        cells[i]->SetShrinkFloor(5);
        if (i >= 3)
            cells[i]->SetAlignment(ui::TextAlignment::Right);
    }
    for (report::QRDBText* t : {&St, &MatTxt, &Mrk}) {
        t->SetDataSet(&RepMemTB);
        t->SetDataField(t->Name());
    }
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        const double kol = Number(RepMemTB, "KKT") - Number(RepMemTB, "KDT");
        const double suma = Number(RepMemTB, "SKT") - Number(RepMemTB, "SDT");
        Kol.SetCaption(QuantityText(kol));
        Price.SetCaption(
            Formatted(common::CurrentSession().PriceMask, "0.00", kol == 0 ? 0 : suma / kol));
        Suma.SetCaption(AmountText(suma));
        custKol_ += kol;
        custSuma_ += suma;
        totalKol_ += kol;
        totalSuma_ += suma;
    };

    CustFooter.SetHeight(20);
    CustFooter.FrameRef().Top = true;
    CustTotalL.SetCaption("Общо ");
    CustTotalL.SetBounds(2, 2, 100, 16);
    CustKol.SetAlignment(ui::TextAlignment::Right);
    CustKol.SetBounds(cols[3][0] + 1, 2, width(3) - 2, 16);
    ValTxt.SetDataSet(&RepMemTB);
    ValTxt.SetDataField("ValTxt");
    ValTxt.SetBounds(cols[4][0] + 1, 2, width(4) - 2, 16);
    CustSuma.SetAlignment(ui::TextAlignment::Right);
    CustSuma.SetBounds(cols[5][0] + 1, 2, width(5) - 2, 16);
    CustFooter.BeforePrint = [this](report::QRBand&, bool&) {
        CustKol.SetCaption(QuantityText(custKol_));
        CustSuma.SetCaption(AmountText(custSuma_));
    };
    CustFooter.AfterPrint = [this](report::QRBand&, bool) { custKol_ = custSuma_ = 0; };

    Summary.SetHeight(22);
    Summary.FrameRef().Top = true;
    TotalL.SetCaption("Общо ");
    TotalL.SetBounds(2, 3, 100, 16);
    TotalKol.SetAlignment(ui::TextAlignment::Right);
    TotalKol.SetBounds(cols[3][0] + 1, 3, width(3) - 2, 16);
    TotalSuma.SetAlignment(ui::TextAlignment::Right);
    TotalSuma.SetBounds(cols[5][0] + 1, 3, width(5) - 2, 16);
    Summary.BeforePrint = [this](report::QRBand&, bool&) {
        TotalKol.SetCaption(QuantityText(totalKol_));
        TotalSuma.SetCaption(AmountText(totalSuma_));
    };
    R833.BeforePrint = [this](report::Report&, bool&) {
        custKol_ = custSuma_ = totalKol_ = totalSuma_ = 0;
    };
    R833.OnPreview = [this](report::Report& r) { reporting::ShowPreviewModal(r, PreviewCaption); };
}

void TProdPoConsi::SetRows(const data::DataSet& rows) {
    RepMemTB.CopyDataSet(rows, true);
    RepMemTB.First();
}

} // namespace trade
