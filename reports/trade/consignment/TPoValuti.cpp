// The layout of the total remainders per customer and currency.
#include "reports/trade/consignment/TPoValuti.h"

#include <map>
#include <utility>

#include "reporting/TPreview_form.h"
#include "reports/trade/LayoutMasks.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace po_valuti {

// Currency short name, code, currency name, debt.
constexpr std::array<std::array<int, 2>, 4> kCols{{{0, 100}, {102, 100}, {204, 250}, {456, 150}}};

} // namespace po_valuti

TPoValuti::TPoValuti(ui::Component* owner) : report::TFormR_M(owner, "PoValuti") {
    namespace pv = po_valuti;
    R833.Page.PageOrientation = report::Orientation::Portrait;
    R833.Page.RightMargin = 10;
    Rows.Name = "Rows";
    R833.SetDataSet(&Rows);
    const int w = R833.PrintableWidth();
    PlaceHeaderForWidth(*this, 420);
    PathL.SetCaption("(3.400).403 Задължения на клиенти по вид валута(обобщена)");
    QRL.SetBounds(0, 10, w, 28);
    QRL.SetCaption(" Задължения на клиенти по вид валута (обобщена)");
    for (report::QRCustomLabel* l : {&QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);
    CustGroup.SetExpression("Rows.Cust");
    CustGroup.SetHeight(0);
    CustChild.SetHeight(40);
    CustL.SetCaption("Клиент ");
    CustL.SetBounds(2, 2, 80, 16);
    CustCap.SetBounds(84, 2, w - 86, 16);
    CustCap.FontRef().Bold = true;
    const char* const heads[4] = {"Вид валута", "Съкращение", "Код", "Задължение"};
    for (std::size_t i = 0; i < 4; ++i) {
        Heads[i] =
            std::make_unique<report::QRLabel>(this, "Head" + std::to_string(i + 1), &CustChild);
        Heads[i]->SetCaption(heads[i]);
        Heads[i]->SetBounds(pv::kCols[i][0] + 1, 22, pv::kCols[i][1] - 2, 16);
        Cells[i] = std::make_unique<report::QRLabel>(this, "Cell" + std::to_string(i + 1), &Detail);
        Cells[i]->SetBounds(pv::kCols[i][0] + 1, 1, pv::kCols[i][1] - 2, 16);
        Cells[i]->SetShrinkFloor(5);
    }
    Heads[3]->SetAlignment(ui::TextAlignment::Right);
    Cells[3]->SetAlignment(ui::TextAlignment::Right);
    CustGroup.BeforePrint = [this](report::QRBand&, bool&) {
        CustCap.SetCaption(Rows.FieldByName("CustTxt").AsString());
    };
    Detail.SetHeight(18);
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        Cells[0]->SetCaption(Rows.FieldByName("ValS").AsString());
        Cells[1]->SetCaption(Rows.FieldByName("WidVal").AsString());
        Cells[2]->SetCaption(Rows.FieldByName("ValTxt").AsString());
        Cells[3]->SetCaption(masks::Amount(masks::Number(Rows, "suma")));
    };
    R833.OnPreview = [this](report::Report& r) { reporting::ShowPreviewModal(r, PreviewCaption); };
}

void TPoValuti::SetRows(data::DataSet& rows) {
    struct Sum {
        std::string CustTxt, ValS;
        double Suma = 0;
    };
    std::map<std::pair<std::string, std::string>, Sum> sums;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        Sum& s = sums[{rows.FieldByName("Cust").AsString(), rows.FieldByName("WidVal").AsString()}];
        s.CustTxt = rows.FieldByName("CustName").AsString();
        s.ValS = rows.FieldByName("ValutaName").AsString();
        s.Suma += masks::Number(rows, "Kol") * masks::Number(rows, "ValCena");
    }
    Rows.Close();
    Rows.FieldDefs().clear();
    for (const char* n : {"Cust", "WidVal", "CustTxt", "ValTxt", "ValS"})
        Rows.AddFieldDef(n, data::FieldType::String, 120);
    Rows.AddFieldDef("suma", data::FieldType::Float);
    Rows.CreateDataSet();
    for (const auto& [k, s] : sums) {
        const auto name = CurrencyNames.find(k.second);
        Rows.AppendRecord({k.first, k.second, s.CustTxt,
                           name == CurrencyNames.end() ? std::string() : name->second, s.ValS,
                           s.Suma});
    }
    Rows.First();
}

} // namespace trade
