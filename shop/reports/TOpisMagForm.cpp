// The inventory list's layout: the group's band, the material's row with the counting columns
// left empty, the sums, the commission's and the accountant's lines.
#include "shop/reports/TOpisMagForm.h"

#include "reports/stock/StockReportFrame.h"
#include "shop/reports/ShopStockLayout.h"

namespace shop {

namespace {

// №, name, unit, price, quantity, value, found, surplus, shortage, compensated.
constexpr int kOpisCols[] = {0, 44, 170, 210, 262, 318, 384, 440, 496, 552};
// Ten left edges, one for each caption in BuildTitle. The rows use indexes 0 to 5 and the sums use
// index 5, so inserting a column shifts the indexes in all three Build methods.
constexpr stock::StockColumns kOpisColumns{kOpisCols};

} // namespace

// Builds everything that is the same for each printout. The holder's line still has no expression
// afterwards; Arrange must run before printing.
TOpisMagForm::TOpisMagForm(ui::Component* owner) : ShopStockLayoutHead(owner, "OpisMagForm") {
    // The expressions below address the fields as Mag_Nal.Something, so this name and their prefix
    // must change together.
    Temp.Name = "Mag_Nal";
    QRep.SetDataSet(&Temp);
    QRep.PrintIfEmpty = false;
    const int w = QRep.PrintableWidth();
    BuildTitle(w);
    BuildRows(w);
    BuildSummary(w);
}

// Appends ten labels to captions_, so it is meant to run once for each form.
void TOpisMagForm::BuildTitle(int w) {
    const auto fonts = stock::MakeStockLayoutFonts();
    PlaceShopStockFrame(*this, "Инвентаризационен опис на стоки в магазин", 70, w);
    PathL.SetCaption("(3-314-316). Инвентаризационен опис на стоки в магазин");
    HolderExpr.SetFont(fonts.Bold);
    HolderExpr.SetBounds(0, 50, w, 16);

    const char* heads[] = {"№",        "Наименование", "Мярка",    "Цена",  "Количество",
                           "Стойност", "Намерено",     "Излишъци", "Липси", "Компенси рано"};
    // The bound, heads and kOpisCols must agree on ten entries. Captions 0 to 2 head text and stay
    // left-aligned; from 3 on they head numbers and go right.
    for (int i = 0; i < 10; ++i) {
        report::QRLabel& l = AddShopStockCaption(this, captions_, ColumnBand, heads[i]);
        l.SetWordWrap(true);
        kOpisColumns.Place(l, i, w, 2, 32);
        if (i >= 3)
            AlignShopStockRight(l);
    }
    ColumnBand.SetHeight(38);
    ColumnBand.FrameRef().Top = true;
    ColumnBand.FrameRef().Bottom = true;
}

// The group's band, the material's row and the group's sum.
void TOpisMagForm::BuildRows(int w) {
    // A new group starts when this value changes from one row to the next, so the rows must arrive
    // ordered by Grupa; otherwise one group prints several times with partial sums.
    GrupaGroup.SetExpression("Mag_Nal.Grupa");
    GrupaGroup.SetFooterBand(&GrupaFooter);
    GrupaGroup.SetHeight(20);
    // The text '0' marks a material without a group. Otherwise group 5 named "Домакински" prints
    // as "5 - Домакински".
    GrupaExpr.SetExpression(
        "IF(Mag_Nal.Grupa = '0', 'Без зададена група', Mag_Nal.Grupa + ' - ' + Mag_Nal.GrName)");
    GrupaExpr.SetBounds(20, 2, w - 20, 16);

    DetailBand.SetHeight(18);
    DetailBand.FrameRef().Bottom = true;
    NoMat.SetDataField("NoMat");
    MatName.SetDataField("MatName");
    MatName.SetWordWrap(true);
    MatName.SetAutoStretch(true);
    Measure.SetDataField("MeasureName");
    // The price is derived from the row: value 96 and quantity 8 give 12. A row with value but no
    // quantity shows price 0 instead of dividing by zero, and its value still counts in the sums.
    PriceExpr.SetExpression("IF(Mag_Nal.Amount <> 0, Mag_Nal.Value / Mag_Nal.Amount, 0)");
    PriceExpr.SetTag(7);
    Amount.SetDataField("Amount");
    Amount.SetTag(99);
    Value.SetDataField("Value");
    Value.SetTag(999);
    // The position in this array is the column index, so the order must follow kOpisCols. Columns
    // 6 to 9 get a caption but no field.
    report::QRPrintable* row[] = {&NoMat, &MatName, &Measure, &PriceExpr, &Amount, &Value};
    for (int i = 0; i < 6; ++i)
        kOpisColumns.Place(*row[i], i, w);
    // The casts give the braced list one element type; QRExpr and QRDBText pointers mixed would
    // not deduce.
    for (report::QRCustomLabel* l : {static_cast<report::QRCustomLabel*>(&PriceExpr),
                                     static_cast<report::QRCustomLabel*>(&Amount),
                                     static_cast<report::QRCustomLabel*>(&Value)})
        AlignShopStockRight(*l);

    GrupaFooter.SetHeight(22);
    GrupaTotalL.SetCaption("Общо :");
    // Starts at 20 and is 318 - 22 = 296 wide, so it ends at 316, just before the value column at
    // 318.
    GrupaTotalL.SetBounds(20, 3, kOpisCols[5] - 22, 16);
    GrupaValue.SetExpression("SUM(Mag_Nal.Value)");
    GrupaValue.SetTag(777);
    // Starts the sum again after each footer. Groups worth 100 and 50 then print 100 and 50, where
    // a running sum would print 150 in the second footer. SumValue has the same expression without
    // the reset and so reaches 150 for the whole list.
    GrupaValue.SetResetAfterPrint(true);
    AlignShopStockRight(GrupaValue);
    kOpisColumns.Place(GrupaValue, 5, w, 3);
}

// The total, the commission and the accountant.
void TOpisMagForm::BuildSummary(int w) {
    const auto fonts = stock::MakeStockLayoutFonts();
    SummaryBand.SetHeight(150);
    SummaryBand.FrameRef().Top = true;
    TotalL.SetCaption("Общо ");
    TotalL.SetFont(fonts.Bold);
    TotalL.SetBounds(0, 3, kOpisCols[5] - 2, 16);
    SumValue.SetExpression("SUM(Mag_Nal.Value)");
    SumValue.SetTag(777);
    SumValue.SetFont(fonts.Bold);
    AlignShopStockRight(SumValue);
    kOpisColumns.Place(SumValue, 5, w, 3);
    KomisiaL.SetCaption("КОМИСИЯ");
    KomisiaL.SetFont(fonts.Bold);
    KomisiaL.SetBounds(w / 2, 28, w / 2, 16);
    // The four lines land at 46, 64, 82 and 100 and leave top at 118, so the accountant's line
    // runs from 124 to 140 inside the band's 150. One more line would push it to 158 and needs a
    // higher band.
    int top = 46;
    for (auto [label, text] : {std::pair{&ChairL, "Председател: ................................"},
                               std::pair{&MembersL, "Членове"},
                               std::pair{&Member1, "1 ................................"},
                               std::pair{&Member2, "2 ................................"}}) {
        label->SetCaption(text);
        label->SetBounds(w / 2, top, w / 2, 16);
        top += 18;
    }
    SchetL.SetCaption("Счетоводител: ................................");
    SchetL.SetBounds(0, top + 6, 300, 16);
    F_Schet.SetBounds(302, top + 6, w - 302, 16);
}

// The holder's line is set as an expression, so the code and name are read from the data when it
// prints. With holder "Магазин", code 7 and name "Център" it gives "Магазин 7 - Център". The month
// prints as a plain number, 4 for April.
void TOpisMagForm::Arrange(int year, int month, const std::string& holder) {
    YearV.SetCaption(std::to_string(year));
    MonthV.SetCaption(std::to_string(month));
    HolderExpr.SetExpression("'" + holder + " ' + Mag_Nal.Magazin + ' - ' + Mag_Nal.MagName");
}

} // namespace shop
