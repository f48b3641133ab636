// The layout of the remainders under protocols per currency and article.
#include "reports/trade/consignment/TPoValutiFRM.h"

#include <cmath>
#include <map>
#include <tuple>

#include "reporting/TPreview_form.h"
#include "reports/trade/LayoutMasks.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace po_valuti_frm {

// Code, name, unit, quantity, price, value.
constexpr std::array<std::array<int, 2>, 6> kCols{
    {{0, 80}, {82, 250}, {334, 50}, {386, 100}, {488, 100}, {590, 120}}};

void Place(report::QRLabel& l, std::size_t col, int top) {
    l.SetBounds(kCols[col][0] + 1, top, kCols[col][1] - 2, 16);
    l.SetShrinkFloor(5);
    if (col >= 3)
        l.SetAlignment(ui::TextAlignment::Right);
}

} // namespace po_valuti_frm

TPoValutiFRM::TPoValutiFRM(ui::Component* owner) : report::TFormR_M(owner, "PoValutiFRM") {
    namespace pv = po_valuti_frm;
    R833.Page.PageOrientation = report::Orientation::Portrait;
    R833.Page.RightMargin = 10;
    Query1.Name = "Query1";
    R833.SetDataSet(&Query1);
    const int w = R833.PrintableWidth();
    PlaceHeaderForWidth(*this, 420);
    PathL.SetCaption("(3.400).402 Задължения на клиенти по вид валута(подробна)");
    QRL.SetBounds(0, 10, w, 28);
    QRL.SetCaption(" Задължения на клиенти по вид валута (подробна)");
    for (report::QRCustomLabel* l : {&QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);

    CustGroup.SetExpression("Query1.cust");
    CustGroup.SetHeight(20);
    CustL.SetCaption("Клиент ");
    CustL.SetBounds(2, 2, 80, 16);
    CustCap.SetBounds(84, 2, w - 86, 16);
    CustCap.FontRef().Bold = true;
    CustGroup.BeforePrint = [this](report::QRBand&, bool&) {
        CustCap.SetCaption(Query1.FieldByName("CustName").AsString());
    };
    ValGroup.SetExpression("Query1.widval");
    ValGroup.SetFooterBand(&ValFooter);
    ValGroup.SetHeight(0);
    ValChild.SetHeight(40);
    ValL.SetCaption("Вид валута");
    ValL.SetBounds(2, 2, 80, 16);
    ValCap.SetBounds(84, 2, 200, 16);
    const char* const heads[6] = {
        "Код", "Наименование на артикула", "Мярка", "Количество", "Ед. цена", "Сума"};
    for (std::size_t i = 0; i < 6; ++i) {
        Heads[i] =
            std::make_unique<report::QRLabel>(this, "Head" + std::to_string(i + 1), &ValChild);
        Heads[i]->SetCaption(heads[i]);
        pv::Place(*Heads[i], i, 22);
    }
    ValGroup.BeforePrint = [this](report::QRBand&, bool&) {
        ValCap.SetCaption(Query1.FieldByName("ValutaName").AsString());
    };

    Detail.SetHeight(18);
    for (std::size_t i = 0; i < 6; ++i) {
        Cells[i] = std::make_unique<report::QRLabel>(this, "Cell" + std::to_string(i + 1), &Detail);
        pv::Place(*Cells[i], i, 1);
    }
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        const double kol = masks::Number(Query1, "kol"), price = masks::Number(Query1, "ValCena");
        Cells[0]->SetCaption(Query1.FieldByName("stoka").AsString());
        Cells[1]->SetCaption(Query1.FieldByName("StokaName").AsString());
        Cells[2]->SetCaption(Query1.FieldByName("MrkName").AsString());
        Cells[3]->SetCaption(masks::Quantity(kol));
        Cells[4]->SetCaption(masks::Amount(price));
        Cells[5]->SetCaption(masks::Amount(kol * price));
        kol_ += kol;
        suma_ += kol * price;
    };

    ValFooter.SetHeight(20);
    ValFooter.FrameRef().Top = true;
    ValTotalL.SetCaption("Общо ");
    ValTotalL.SetBounds(2, 2, 100, 16);
    pv::Place(ValTotalKol, 3, 2);
    ValTotalCur.SetBounds(pv::kCols[4][0] + 1, 2, pv::kCols[4][1] - 2, 16);
    pv::Place(ValTotalSuma, 5, 2);
    ValFooter.BeforePrint = [this](report::QRBand&, bool&) {
        ValTotalKol.SetCaption(masks::Quantity(kol_));
        ValTotalCur.SetCaption(Query1.FieldByName("ValutaName").AsString());
        ValTotalSuma.SetCaption(masks::Amount(suma_));
    };
    ValFooter.AfterPrint = [this](report::QRBand&, bool) { kol_ = suma_ = 0; };
    R833.BeforePrint = [this](report::Report&, bool&) { kol_ = suma_ = 0; };
    R833.OnPreview = [this](report::Report& r) { reporting::ShowPreviewModal(r, PreviewCaption); };
}

void TPoValutiFRM::SetRows(data::DataSet& rows, bool NonZero) {
    using Key = std::tuple<std::string, std::string, std::string, double>;
    struct Sum {
        std::string CustName, StokaName, ValutaName, MrkName;
        double Kol = 0;
    };
    std::map<Key, Sum> sums;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const double kol = masks::Number(rows, "Kol");
        if (NonZero ? std::fabs(kol) < 1e-9 : !(kol > 0))
            continue;
        Sum& s = sums[{rows.FieldByName("Cust").AsString(), rows.FieldByName("WidVal").AsString(),
                       rows.FieldByName("Stoka").AsString(), masks::Number(rows, "ValCena")}];
        s.CustName = rows.FieldByName("CustName").AsString();
        s.StokaName = rows.FieldByName("StokaName").AsString();
        s.ValutaName = rows.FieldByName("ValutaName").AsString();
        s.MrkName = rows.FieldByName("MrkName").AsString();
        s.Kol += kol;
    }
    Query1.Close();
    Query1.FieldDefs().clear();
    for (const char* n :
         {"cust", "CustName", "stoka", "StokaName", "widval", "ValutaName", "MrkName"})
        Query1.AddFieldDef(n, data::FieldType::String, 120);
    Query1.AddFieldDef("ValCena", data::FieldType::Float);
    Query1.AddFieldDef("kol", data::FieldType::Float);
    Query1.CreateDataSet();
    for (const auto& [k, s] : sums)
        Query1.AppendRecord({std::get<0>(k), s.CustName, std::get<2>(k), s.StokaName,
                             std::get<1>(k), s.ValutaName, s.MrkName, std::get<3>(k), s.Kol});
    Query1.First();
}

} // namespace trade
