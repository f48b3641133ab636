// The items or semi-products made in a period.
#include "reports/trade/TProizvSpr.h"

#include <array>
#include <string>

#include "common/ClientSession.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace {

// Left edges of order, date, item, name, quantity, unit and value; the last runs to the
// printable width.
constexpr std::array<int, 7> kProizvCols{0, 90, 180, 300, 620, 720, 800};

// Gives the number mask for a column, falling back to two decimals when the session holds none.
// Rows and totals both go through it, so a quantity and its sum keep the same format.
std::string ProizvMask(const std::string& mask) {
    return mask.empty() ? "0.00" : mask;
}

} // namespace

// Lays out the whole report once, while the form is built. The columns come from kProizvCols, so
// the printable width has to stay clearly above 800, the left edge of the last column.
TProizvSpr::TProizvSpr(ui::Component* owner) : report::TFormR_M(owner, "ProizvSpr") {
    // The SUM expressions of the footer address the table by this name, so the two have to change
    // together.
    MemTable.Name = "MemTable";
    R833.SetDataSet(&MemTable);
    const int w = R833.PrintableWidth();
    const auto left = [](std::size_t i) { return kProizvCols[i]; };
    // A column ends where the next begins: item (2) is 300 - 180 = 120 wide, while value (6) gets
    // w - 800.
    const auto width = [w](std::size_t i) {
        return (i + 1 < kProizvCols.size() ? kProizvCols[i + 1] : w) - kProizvCols[i];
    };
    const common::ClientSession& s = common::CurrentSession();
    // Has to come before the firm's name is of use in print, since it also sets the width of
    // F_Text: w - 388 for a path 300 wide.
    PlaceHeaderForWidth(*this, 300);
    F_Text.SetCaption(s.FirmData.count("f_text") ? s.FirmData.at("f_text") : "");
    PathL.SetCaption("Произведени изделия");
    QRL.SetEnabled(false);
    for (report::QRCustomLabel* l : {&QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);
    TITLE.SetAlignment(ui::TextAlignment::Center);
    TITLE.SetBounds(0, 6, w, 24);
    TITLE.SetCaption("Произведени изделия");
    TITLE.FontRef().Bold = true;
    Period.SetAlignment(ui::TextAlignment::Center);
    Period.SetBounds(0, 34, w, 17);
    QRBand1.SetHeight(56);

    // A constant never changes from row to row, so all rows form one group and its footer holds
    // the totals of the whole report.
    ColumnsGrp.SetExpression("'1'");
    ColumnsGrp.SetFooterBand(&TotalFooter);
    ColumnsGrp.SetHeight(22);
    ColumnsGrp.FrameRef().Top = true;
    ColumnsGrp.FrameRef().Bottom = true;
    // The four arrays run parallel to kProizvCols: index i has to mean the same column in each, or
    // headings, fields and edges part ways.
    report::QRLabel* caps[7] = {&OrderCap, &DateCap, &IzdCap,  &NameCap,
                                &KolCap,   &UnitCap, &ValueCap};
    const char* texts[7] = {"№ ОП",       "Дата",  "Изделие №", "Наименование",
                            "Количество", "Мярка", "Стойност"};
    report::QRDBText* fields[7] = {&An1, &An4, &Mat, &ImeMat, &FirstKol, &Mrka1t, &CenaSch};
    const char* names[7] = {"An1", "An4", "Mat", "ImeMat", "FirstKol", "Mrka1t", "CenaSch"};
    DetailBnd.SetHeight(18);
    for (std::size_t i = 0; i < 7; ++i) {
        caps[i]->SetCaption(texts[i]);
        caps[i]->SetAlignment(ui::TextAlignment::Center);
        caps[i]->SetBounds(left(i) + 1, 3, width(i) - 2, 16);
        caps[i]->SetShrinkFloor(5);
        fields[i]->SetDataSet(&MemTable);
        fields[i]->SetDataField(names[i]);
        // Fields are inset by 2 on each side and headings by 1, so the item field starts at 182
        // and is 116 wide.
        fields[i]->SetBounds(left(i) + 2, 1, width(i) - 4, 16);
        fields[i]->SetShrinkFloor(5);
    }
    FirstKol.SetAlignment(ui::TextAlignment::Right);
    CenaSch.SetAlignment(ui::TextAlignment::Right);
    FirstKol.SetMask(ProizvMask(s.QuantityMask));
    CenaSch.SetMask(ProizvMask(s.AmountMask));

    TotalFooter.SetHeight(20);
    TotalFooter.FrameRef().Top = true;
    TotalL.SetCaption("Общо:");
    // The label stands under the name column and the sums under columns 4 and 6, using the same
    // edges as the rows.
    TotalL.SetBounds(left(3) + 2, 2, width(3) - 4, 16);
    TotalL.FontRef().Bold = true;
    SumKol.SetExpression("SUM(MemTable.FirstKol)");
    SumKol.SetMask(ProizvMask(s.QuantityMask));
    SumKol.SetBounds(left(4) + 1, 2, width(4) - 2, 16);
    SumValue.SetExpression("SUM(MemTable.CenaSch)");
    SumValue.SetMask(ProizvMask(s.AmountMask));
    SumValue.SetBounds(left(6) + 1, 2, width(6) - 2, 16);
    for (auto* e : {&SumKol, &SumValue}) {
        e->SetAlignment(ui::TextAlignment::Right);
        e->SetShrinkFloor(5);
    }
}

} // namespace trade
