// The reported cash's layout: the holder's band, one line a document, the totals.
#include "shop/reports/Tmag_OTP_fm.h"

#include "reports/stock/StockReportFrame.h"
#include "shop/reports/ShopStockLayout.h"

namespace shop {

namespace {

// Date, archive numbers, document number, income, expense.
constexpr int kOtpCols[] = {0, 90, 200, 320, 440};
// Five left edges; indexes 3 and 4 are the money columns, which the code below right-aligns by
// testing for 3 and above.
constexpr stock::StockColumns kOtpColumns{kOtpCols};

} // namespace

Tmag_OTP_fm::Tmag_OTP_fm(ui::Component* owner) : ui::Form(owner, "mag_OTP_fm") {
    // Must match the MagOTP_rep prefix used in the group, the sums and Arrange.
    Temp.Name = "MagOTP_rep";
    QRep.SetDataSet(&Temp);
    QRep.PrintIfEmpty = false;
    const int w = QRep.PrintableWidth();
    const auto fonts = stock::MakeStockLayoutFonts();
    stock::PlaceStockPageHeader(PageHeader, PathL, PageL, "Стр.", PageNo, F_Text, w);
    PathL.SetCaption("(3-314-322). Отчетени парични средства");
    TitleBand.SetHeight(30);
    TitleL.SetCaption("ОТЧЕТЕНИ ПАРИЧНИ СРЕДСТВА");
    stock::PlaceStockTitle(TitleL, fonts.Title, w);

    int col = 0;
    // The order of the pairs is the column order, since col advances by one for each. The
    // post-increment below still tests the current column, so 3 and 4 go right.
    for (auto [label, text] : {std::pair{&DataH, "Дата"}, std::pair{&ArhH, "Архивен №"},
                               std::pair{&NomerH, "№ на документа"}, std::pair{&PrihodH, "Приход"},
                               std::pair{&RazhodH, "Разход"}}) {
        label->SetCaption(text);
        label->SetFont(fonts.Bold);
        kOtpColumns.Place(*label, col, w, 2);
        if (col++ >= 3)
            AlignShopStockRight(*label);
    }
    ColumnBand.SetHeight(20);
    ColumnBand.FrameRef().Top = true;
    ColumnBand.FrameRef().Bottom = true;

    // Breaks when MOL changes between neighbouring rows, so the rows must be ordered by it or a
    // holder's heading repeats.
    MolGroup.SetExpression("MagOTP_rep.MOL");
    MolGroup.SetHeight(20);
    MolExpr.SetFont(fonts.Bold);
    MolExpr.SetBounds(0, 2, w, 16);

    DetailBand.SetHeight(18);
    col = 0;
    for (report::QRDBText* t : {&Data, &Arh, &Nomer, &Prihod, &Razhod}) {
        // The control's own name doubles as the field name: the control named "Prihod" shows the
        // field Prihod. Renaming a control in the header therefore changes which field it reads.
        t->SetDataField(t->Name());
        kOtpColumns.Place(*t, col, w);
        if (col++ >= 3) {
            t->SetTag(999);
            AlignShopStockRight(*t);
        }
    }

    SummaryBand.SetHeight(24);
    SummaryBand.FrameRef().Top = true;
    TotalL.SetCaption("Общо:");
    TotalL.SetFont(fonts.Bold);
    // 320 - 2 = 318 wide, so the caption stops just before the income column.
    TotalL.SetBounds(0, 3, kOtpCols[3] - 2, 16);
    // No reset is set on either sum, so they cover all holders in the report, not the last one.
    SumPrihod.SetExpression("SUM(MagOTP_rep.Prihod)");
    SumRazhod.SetExpression("SUM(MagOTP_rep.Razhod)");
    // Back to the first money column: SumPrihod goes to 3 and SumRazhod to 4, under their
    // captions.
    col = 3;
    for (report::QRExpr* e : {&SumPrihod, &SumRazhod}) {
        e->SetTag(777);
        e->SetFont(fonts.Bold);
        AlignShopStockRight(*e);
        kOtpColumns.Place(*e, col++, w, 3);
    }
    stock::PlaceStockPageFooter(PageFooter, PelvaLogo, Tel, PrintedL, PrintDate, w);
    stock::StockLayoutOptions options;
    // Refers to the control by its name, so it has to follow the name given to Tel in the header.
    options.TelephoneLabel = "Tel";
    stock::ApplyStockLayoutOptions(QRep, options);
}

// Must run before printing, because the constructor leaves MolExpr without an expression. Holder
// "Магазин", code 7 and name "Център" print as "Магазин 7-Център".
void Tmag_OTP_fm::Arrange(const std::string& holder) {
    MolExpr.SetExpression("'" + holder + " ' + MagOTP_rep.MOL + '-' + MagOTP_rep.MolName");
}

} // namespace shop
