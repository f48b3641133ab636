// The issued invoices with their payment status layout.
#include "reports/trade/invoices/TIzdFLKRUF.h"

#include <string>

#include "common/ClientSession.h"
#include "platform/core/Currency.h"
#include "platform/core/Format.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace izd_flk_layout {

// Lays out the invoices with their cash part, payment order part and remainder, and fills the
// summary beneath them. The constructor places the bands and the SUM expressions; SetRows then
// copies the caller's rows into FLKTb, works out the two remainders through SumRemainderWherePaid
// and sorts. SetRows must therefore run before the preview, as the constructor gives FLKTb no
// fields. Both read the amount mask here, with "0.00" standing in for an empty one.
std::string IzdFlkMask() {
    const std::string& mask = common::CurrentSession().AmountMask;
    return mask.empty() ? "0.00" : mask;
}

} // namespace izd_flk_layout

TIzdFLKRUF::TIzdFLKRUF(ui::Component* owner) : report::TFormR_M(owner, "IzdFLKRUF") {
    namespace il = izd_flk_layout;
    FLKTb.Name = "FLKTb";
    R833.SetDataSet(&FLKTb);
    const int w = R833.PrintableWidth();
    PlaceReportTitle(*this, 420, TitleLabel, "Справка за издадените фактури за продажба",
                     OtDoLabel);
    Cells = PlaceColumns(*this, ColumnHeads, Detail,
                         {{"№ фактура", 80},
                          {"Дата", 80},
                          {"Клиент", 250},
                          {"В брой", 100, true},
                          {"с ПН", 100, true},
                          {"Остатък", 100, true},
                          {"Платена по:", 0}});
    const std::string mask = il::IzdFlkMask();
    // The mask is captured by value because this runs for each printed row, after the
    // constructor's locals are gone. The fields are looked up by name, so the order of columns in
    // the copied rows doesn't matter.
    Detail.BeforePrint = [this, mask](report::QRBand&, bool&) {
        Cells[0]->SetCaption(FLKTb.FieldByName("NDoc").AsString());
        const data::Field& d = FLKTb.FieldByName("Data");
        Cells[1]->SetCaption(d.IsNull() ? "" : core::DateToStr(d.AsDateTime()));
        Cells[2]->SetCaption(FLKTb.FieldByName("Klient").AsString());
        const char* amounts[3] = {"Broi", "PN", "Ostatak"};
        for (std::size_t i = 0; i < 3; ++i)
            Cells[3 + i]->SetCaption(
                core::FormatFloat(mask, FLKTb.FieldByName(amounts[i]).AsFloat()));
        Cells[6]->SetCaption(FLKTb.FieldByName("PlatenoPo").AsString());
    };
    Summary.SetHeight(80);
    Summary.FrameRef().Top = true;
    TotalL.SetCaption("ВСИЧКО ЗА ПЕРИОДА:");
    TotalL.SetBounds(2, 3, Cells[3]->Left() - 4, 16);
    TotalL.SetAlignment(ui::TextAlignment::Right);
    TotalL.FontRef().Bold = true;
    // The totals and their expressions are paired by index and sit under cells 3 to 5, so a change
    // to the column order has to be made in all three places.
    report::QRExpr* totals[3] = {&TotalBroi, &TotalPN, &TotalOstatak};
    const char* exprs[3] = {"SUM(FLKTb.Broi)", "SUM(FLKTb.PN)", "SUM(FLKTb.Ostatak)"};
    for (std::size_t i = 0; i < 3; ++i) {
        totals[i]->SetExpression(exprs[i]);
        totals[i]->SetMask(mask);
        totals[i]->SetAlignment(ui::TextAlignment::Right);
        totals[i]->SetBounds(Cells[3 + i]->Left(), 3, Cells[3 + i]->Width(), 16);
        totals[i]->FontRef().Bold = true;
    }
    AccountantL.SetCaption("СЧЕТОВОДИТЕЛ: ...........................................");
    AccountantL.SetBounds(2, 30, w / 2 - 4, 16);
    CashierL.SetCaption("КАСИЕР: ...........................................");
    CashierL.SetBounds(w / 2, 30, w / 2, 16);
    // Only the places are set here; the captions hold computed amounts and come from SetRows.
    OstBrojL.SetBounds(2, 56, w / 2 - 4, 16);
    OstatakPNL.SetBounds(w / 2, 56, w / 2, 16);
    R833.OnPreview = [this](report::Report& r) { reporting::ShowPreviewModal(r, PreviewCaption); };
}

void TIzdFLKRUF::SetRows(const data::DataSet& rows) {
    namespace il = izd_flk_layout;
    FLKTb.CopyDataSet(rows, true);
    const std::string mask = il::IzdFlkMask();
    // These remainders are conditional sums, which the plain SUM expressions of the summary don't
    // give, so they are computed once here and stored as text. Changing FLKTb afterwards doesn't
    // update them.
    OstBrojL.SetCaption("Остатък за плащане в брой :" +
                        core::FormatFloat(mask, SumRemainderWherePaid("Broi", FLKTb)));
    OstatakPNL.SetCaption("Остатък за плащане с ПН :" +
                          core::FormatFloat(mask, SumRemainderWherePaid("PN", FLKTb)));
    FLKTb.SetIndexFieldNames("NDoc");
    // Returns to the first row in the new order, by invoice number.
    FLKTb.First();
}

// Walks all the rows, so it moves the cursor of Rows and leaves it on the first one. With Broi 100
// and Ostatak 20, then Broi 0 and Ostatak 50, "Broi" gives 20. An invoice paid in part both ways
// counts in both remainders, so the two can add up to more than the total of Ostatak. No rows give
// 0.
double SumRemainderWherePaid(const std::string& FieldName, data::DataSet& Rows) {
    core::Currency sum;
    // Adding in Currency instead of double keeps binary rounding errors from building up over many
    // rows.
    for (Rows.First(); !Rows.Eof(); Rows.Next())
        if (core::Currency::FromDouble(Rows.FieldByName(FieldName).AsFloat()).Raw() != 0)
            sum = sum + core::Currency::FromDouble(Rows.FieldByName("Ostatak").AsFloat());
    Rows.First();
    return sum.ToDouble();
}

} // namespace trade
