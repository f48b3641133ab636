// The layout of the movement of goods received on consignment.
#include "reports/trade/consignment/TNewCDvijFrm.h"

#include "reporting/TPreview_form.h"
#include "reports/trade/LayoutMasks.h"

namespace trade {

namespace new_c_dvij {

// Code, name, unit, six quantities, available, price, value.
constexpr std::array<std::array<int, 2>, 12> kCols{{{0, 70},
                                                    {72, 200},
                                                    {274, 40},
                                                    {316, 70},
                                                    {388, 70},
                                                    {460, 70},
                                                    {532, 70},
                                                    {604, 70},
                                                    {676, 70},
                                                    {748, 80},
                                                    {830, 80},
                                                    {912, 100}}};

void Place(report::QRLabel& l, std::size_t col, int top) {
    l.SetBounds(kCols[col][0] + 1, top, kCols[col][1] - 2, 16);
    l.SetShrinkFloor(5);
    if (col >= 3)
        l.SetAlignment(ui::TextAlignment::Right);
}

} // namespace new_c_dvij

TNewCDvijFrm::TNewCDvijFrm(ui::Component* owner) : report::TFormR_M(owner, "NewCDvijFrm") {
    namespace nc = new_c_dvij;
    Table1.Name = "Table1";
    R833.SetDataSet(&Table1);
    const int w = R833.PrintableWidth();
    QRL.SetCaption("Движение на стоки по консигнация");
    QRLabel5.SetCaption("Година:");
    QRLabel6.SetCaption("Месец:");
    PathL.SetCaption("(3.500).507 Движение на стоки получени на консигнация");

    CustGroup.SetExpression("Table1.Cust");
    CustGroup.SetHeight(20);
    CustL.SetCaption("Клиент №");
    CustL.SetBounds(2, 2, 80, 16);
    CustCap.SetBounds(84, 2, w - 86, 16);
    CustCap.FontRef().Bold = true;
    CustGroup.BeforePrint = [this](report::QRBand&, bool&) {
        CustCap.SetCaption(Table1.FieldByName("Cust").AsString() + " " +
                           Table1.FieldByName("CustName").AsString());
    };
    ProtGroup.SetExpression("Table1.NProt");
    ProtGroup.SetFooterBand(&ProtFooter);
    ProtGroup.SetHeight(0);
    ProtChild.SetHeight(60);
    ProtL.SetCaption("Протокол №");
    ProtL.SetBounds(2, 2, 90, 16);
    ProtCap.SetBounds(94, 2, 300, 16);
    ValL.SetCaption("Валута ");
    ValL.SetBounds(400, 2, 60, 16);
    ValCap.SetBounds(462, 2, 200, 16);
    const struct {
        const char* Text;
        std::size_t From, To;
        int Top;
    } heads[14] = {{"Код", 0, 0, 40},
                   {"Стока", 1, 1, 40},
                   {"Мяр ка", 2, 2, 40},
                   {"Получени на консигнация", 3, 6, 22},
                   {"Получени", 3, 3, 40},
                   {"Върнати", 4, 4, 40},
                   {"Продадени", 5, 5, 40},
                   {"Закупени", 6, 6, 40},
                   {"Дадени на консигнация", 7, 8, 22},
                   {"Получени", 7, 7, 40},
                   {"Върнати", 8, 8, 40},
                   {"Налично  количество", 9, 9, 40},
                   {"Ед. цена", 10, 10, 40},
                   {"Стойност", 11, 11, 40}};
    for (std::size_t i = 0; i < 14; ++i) {
        Heads[i] =
            std::make_unique<report::QRLabel>(this, "Head" + std::to_string(i + 1), &ProtChild);
        Heads[i]->SetCaption(heads[i].Text);
        const int left = nc::kCols[heads[i].From][0];
        const int right = nc::kCols[heads[i].To][0] + nc::kCols[heads[i].To][1];
        Heads[i]->SetBounds(left + 1, heads[i].Top, right - left - 2, 16);
        Heads[i]->SetShrinkFloor(5);
        Heads[i]->SetAlignment(ui::TextAlignment::Center);
    }
    ProtGroup.BeforePrint = [this](report::QRBand&, bool&) {
        ProtCap.SetCaption(Table1.FieldByName("NProt").AsString());
        ValCap.SetCaption(groups_ ? std::string() : Table1.FieldByName("ValutaName").AsString());
    };

    Detail.SetHeight(18);
    for (std::size_t i = 0; i < 12; ++i) {
        Cells[i] = std::make_unique<report::QRLabel>(this, "Cell" + std::to_string(i + 1), &Detail);
        nc::Place(*Cells[i], i, 1);
    }
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        const auto v = Current();
        Cells[0]->SetCaption(Table1.FieldByName("Stoka").AsString());
        Cells[1]->SetCaption(Table1.FieldByName("StokaName").AsString());
        Cells[2]->SetCaption(Table1.FieldByName("MrkName").AsString());
        for (std::size_t i = 0; i < 7; ++i)
            Cells[3 + i]->SetCaption(masks::Quantity(v[i]));
        Cells[10]->SetCaption(masks::Price(masks::Number(Table1, "ValCena")));
        Cells[11]->SetCaption(masks::Amount(v[7]));
        for (std::size_t i = 0; i < 8; ++i)
            sums_[i] += v[i];
    };
    ProtFooter.SetHeight(20);
    ProtFooter.FrameRef().Top = true;
    ProtTotalL.SetCaption("ОБЩО");
    ProtTotalL.SetBounds(2, 2, 100, 16);
    for (std::size_t i = 0; i < 8; ++i) {
        Totals[i] =
            std::make_unique<report::QRLabel>(this, "Total" + std::to_string(i + 1), &ProtFooter);
        nc::Place(*Totals[i], i < 7 ? 3 + i : 11, 2);
    }
    ProtFooter.BeforePrint = [this](report::QRBand&, bool&) {
        for (std::size_t i = 0; i < 7; ++i)
            Totals[i]->SetCaption(masks::Quantity(sums_[i]));
        Totals[7]->SetCaption(masks::Amount(sums_[7]));
    };
    ProtFooter.AfterPrint = [this](report::QRBand&, bool) { sums_ = {}; };
    R833.BeforePrint = [this](report::Report&, bool&) { sums_ = {}; };
    R833.OnPreview = [this](report::Report& r) { reporting::ShowPreviewModal(r, PreviewCaption); };
}

std::array<double, 8> TNewCDvijFrm::Current() {
    const auto n = [this](const char* name) { return masks::Number(Table1, name); };
    const double bought = n("ObPl") - n("PlToDost");
    const double available = (n("ObKt") - n("Vurnati")) - n("NewEdCena") - n("CCPol") - bought;
    return {
        n("ObKt"),      n("Vurnati"), n("NewEdCena"),          bought, n("CCPol") + n("KolChoice"),
        n("KolChoice"), available,    available * n("ValCena")};
}

void TNewCDvijFrm::SetByGroups() {
    groups_ = true;
    ProtL.SetCaption("Група ");
    ValL.SetCaption("");
    ValCap.SetEnabled(false);
}

void TNewCDvijFrm::SetRows(const data::DataSet& rows) {
    Table1.CopyDataSet(rows, true);
    Table1.First();
}

} // namespace trade
