// The item profitability and the sales turnover per day, printed with the session's masks.
#include "reports/trade/sales/SalesProfitLayouts.h"

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "reports/trade/LayoutMasks.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace {

// A column that is absent and one that is null both give an empty caption, because FindField's
// result is tested before it is used. The band handlers can therefore read optional text columns
// without checking for them first.
std::string ProfitCellText(data::DataSet& row, const char* name) {
    const data::Field* f = row.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}

// The issued quantity as a percentage of the received one, formatted as an amount. With 25 issued
// out of 200 received the value is 12.5. When nothing was received the division is skipped and the
// value is 0, whatever was issued.
std::string SharePercent(double issued, double received) {
    return masks::Amount(received != 0 ? issued / received * 100 : 0);
}

// A caption over the width with the text centred.
void PlaceLine(report::QRLabel& l, int top, int width, const std::string& text) {
    l.SetAlignment(ui::TextAlignment::Center);
    l.SetBounds(0, top, width, 17);
    l.SetShrinkFloor(5);
    l.SetCaption(text);
}

// Sum labels under the columns from..to of the detail cells.
std::vector<report::QRLabel*> SumsUnder(report::TFormR_M& layout, report::QRBand& band,
                                        const std::vector<report::QRLabel*>& cells,
                                        std::size_t from, const std::string& prefix) {
    // Each label copies the left edge and width of its cell at this moment, so the cells must
    // already be placed, and moving them later does not move the sums. Names count columns from 1:
    // with from = 3 and prefix "GroupSum", six cells give GroupSum4, GroupSum5 and GroupSum6. In
    // the returned vector those are indexes 0 to 2, which is how the footer handlers address them.
    std::vector<report::QRLabel*> sums;
    for (std::size_t i = from; i < cells.size(); ++i) {
        auto& s = layout.Make<report::QRLabel>(prefix + std::to_string(i + 1), &band);
        s.SetBounds(cells[i]->Left(), 2, cells[i]->Width(), 16);
        s.SetAlignment(ui::TextAlignment::Right);
        s.SetShrinkFloor(5);
        sums.push_back(&s);
    }
    return sums;
}

// Both layouts share this heading: the firm's text and the report's path stay visible, while the
// other stock labels of the base form are switched off.
void SetFirmHeader(report::TFormR_M& layout, const std::string& path) {
    PlaceHeaderForWidth(layout, 260);
    layout.F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    layout.PathL.SetCaption(path);
    for (report::QRCustomLabel* l :
         {&layout.QRL, &layout.QRLabel5, &layout.QRLabel6, &layout.Year, &layout.Mon})
        l->SetEnabled(false);
}

} // namespace

// The constructor sets the geometry and installs the handlers; SetRows later supplies the data.
// The handlers capture this and read Query2 and perArticle_ at print time, so the mode may be
// chosen after construction, but the object has to stay at its address.
TPRentabilnost::TPRentabilnost(ui::Component* owner) : report::TFormR_M(owner, "PRentabilnost") {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    Query2.Name = "Query2";
    R833.SetDataSet(&Query2);
    const int w = R833.PrintableWidth();
    SetFirmHeader(*this, "(3-338-3891). Рентабилност");
    QRBand1.SetHeight(48);
    PlaceLine(TitleL, 2, w, "РЕНТАБИЛНОСТ");
    // The two dates share one line, each taking half the width less 4, which leaves a gap of 8
    // between them. For a width of 700 the left one spans 0 to 346 and the right one 354 to 700.
    OTData.SetBounds(0, 24, w / 2 - 4, 17);
    OTData.SetShrinkFloor(5);
    DoData.SetBounds(w / 2 + 4, 24, w / 2 - 4, 17);
    DoData.SetShrinkFloor(5);

    Cells = PlaceColumns(*this, Captions, DataBand,
                         {{"Материал", 90},
                          {"Наименование", 0},
                          {"Мярка", 50},
                          {"Заприход.", 80, true},
                          {"Изписано", 80, true},
                          {"%", 60, true}});
    QRGroup1.SetHeight(20);
    QRGroup1.SetFooterBand(&GroupFooter);
    QRGroup1.SetExpression("Query2.An2");
    GroupCode.SetBounds(Cells[0]->Left(), 2, Cells[0]->Width(), 16);
    GroupCode.SetShrinkFloor(5);
    GroupName.SetBounds(Cells[1]->Left(), 2, Cells[1]->Width(), 16);
    GroupName.SetShrinkFloor(5);
    GroupFooter.SetHeight(20);
    GroupFooter.FrameRef().Top = true;
    SummaryBand.SetHeight(22);
    SummaryBand.FrameRef().Top = true;
    TotalL.SetCaption("ОБЩО :");
    TotalL.SetBounds(Cells[1]->Left(), 3, Cells[1]->Width(), 16);
    // Index 3 is the first numeric column, so both sum rows hold received, issued and percent in
    // that order. This has to follow PlaceColumns, which fills Cells.
    GroupSums = SumsUnder(*this, GroupFooter, Cells, 3, "GroupSum");
    TotalSums = SumsUnder(*this, SummaryBand, Cells, 3, "TotalSum");

    // Clearing the sums at the start of each run keeps a second printing of the same layout from
    // adding to the totals of the first.
    R833.BeforePrint = [this](report::Report&, bool&) {
        group_[0] = group_[1] = total_[0] = total_[1] = 0;
    };
    QRGroup1.BeforePrint = [this](report::QRBand&, bool&) {
        GroupCode.SetCaption(ProfitCellText(Query2, "An2"));
        GroupName.SetCaption(ProfitCellText(Query2, "ImeIzdelie"));
    };
    DataBand.BeforePrint = [this](report::QRBand&, bool&) {
        const double kpr = masks::Number(Query2, "KPr"), krz = masks::Number(Query2, "KRz");
        // In the per-article mode the row is identified by the article code; otherwise the full
        // code is shown, since the group band above already carries the article code.
        Cells[0]->SetCaption(ProfitCellText(Query2, perArticle_ ? "An2" : "An2Full"));
        Cells[1]->SetCaption(ProfitCellText(Query2, "ImeIzdelie"));
        Cells[2]->SetCaption(ProfitCellText(Query2, "Mqrka"));
        Cells[3]->SetCaption(masks::Quantity(kpr));
        Cells[4]->SetCaption(masks::Quantity(krz));
        Cells[5]->SetCaption(SharePercent(krz, kpr));
        // The sums grow as a side effect of printing the detail, so the footer and the summary are
        // right only if this handler runs once for each row.
        group_[0] += kpr;
        group_[1] += krz;
        total_[0] += kpr;
        total_[1] += krz;
    };
    GroupFooter.BeforePrint = [this](report::QRBand&, bool&) {
        GroupSums[0]->SetCaption(masks::Quantity(group_[0]));
        GroupSums[1]->SetCaption(masks::Quantity(group_[1]));
        // The share is worked out again from the summed quantities, not averaged over the rows.
        // Lots with 50 issued of 100 and 30 of 300 print 50 and 10, while the group prints 80 /
        // 400 = 20.
        GroupSums[2]->SetCaption(SharePercent(group_[1], group_[0]));
    };
    // The group's sums are cleared only after its footer has taken them into its captions.
    // Clearing them earlier would print zeros, and not clearing them would carry one article's
    // quantities into the next. The report totals are left alone.
    GroupFooter.AfterPrint = [this](report::QRBand&, bool) { group_[0] = group_[1] = 0; };
    SummaryBand.BeforePrint = [this](report::QRBand&, bool&) {
        TotalSums[0]->SetCaption(masks::Quantity(total_[0]));
        TotalSums[1]->SetCaption(masks::Quantity(total_[1]));
        TotalSums[2]->SetCaption(SharePercent(total_[1], total_[0]));
    };
}

// Both group bands are set on every call, so the same layout can be switched from one mode to the
// other. Call this before printing, because the handlers read the chosen mode and the current row
// of Query2.
void TPRentabilnost::SetRows(const data::DataSet& rows, bool PerArticle) {
    perArticle_ = PerArticle;
    QRGroup1.SetEnabled(!PerArticle);
    GroupFooter.SetEnabled(!PerArticle);
    Query2.CopyDataSet(rows, true);
    // The group breaks when An2 changes, so the lots of one article must be adjacent; sorting by
    // An2 first ensures that, and An2Full orders the lots inside it. First then moves to the top
    // row of the new order.
    Query2.SetIndexFieldNames(PerArticle ? "An2" : "An2;An2Full");
    Query2.First();
}

// Works like the profitability layout, but without groups: the detail handler prints a day and
// adds it to sums_, and the summary handler prints those sums and the averages. Period and SklCap
// are placed empty, for the caller to fill.
TPrnSprProdOboroti_Frm::TPrnSprProdOboroti_Frm(ui::Component* owner)
    : report::TFormR_M(owner, "PrnSprProdOboroti_Frm") {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    PrnTB.Name = "PrnTb";
    R833.SetDataSet(&PrnTB);
    const int w = R833.PrintableWidth();
    SetFirmHeader(*this, "(3-320).");
    QRBand1.SetHeight(66);
    PlaceLine(TitleL, 2, w, "Обороти за период");
    PlaceLine(Period, 24, w, "");
    PlaceLine(SklCap, 44, w, "");

    Cells = PlaceColumns(*this, Captions, Detail,
                         {{"Дата", 0},
                          {"Оборот кол-во", 90, true},
                          {"Оборот без ДДС", 100, true},
                          {"ДДС оборот", 90, true},
                          {"Общо оборот", 100, true},
                          {"Отстъпки", 90, true}});
    SummaryBand.SetHeight(80);
    SummaryBand.FrameRef().Top = true;
    TotalL.SetCaption("Общо :");
    TotalL.SetBounds(Cells[0]->Left(), 2, Cells[0]->Width(), 16);
    // Starting at index 1 skips the date, so Sums has five labels that match the five elements of
    // sums_ one for one.
    Sums = SumsUnder(*this, SummaryBand, Cells, 1, "Sum");
    DaysLabel.SetBounds(0, 22, w, 16);
    AvProd.SetBounds(0, 40, w, 16);
    AvProd.SetShrinkFloor(5);
    SrObrL.SetCaption("Среден оборот за ден :");
    SrObrL.SetBounds(0, 58, 200, 16);
    SrObr.SetBounds(204, 58, 160, 16);

    R833.BeforePrint = [this](report::Report&, bool&) {
        for (double& s : sums_)
            s = 0;
    };
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        Cells[0]->SetCaption(core::DateToStr(PrnTB.FieldByName("Data").AsDateTime()));
        // The order is that of the numeric columns: quantity, turnover, VAT, their sum and
        // discounts. The total is computed here and not read from a field: 100 and 20 give 120.
        const double v[5] = {masks::Number(PrnTB, "Br"), masks::Number(PrnTB, "Suma1"),
                             masks::Number(PrnTB, "Suma2"),
                             masks::Number(PrnTB, "Suma1") + masks::Number(PrnTB, "Suma2"),
                             masks::Number(PrnTB, "OtsSum")};
        for (std::size_t i = 0; i < 5; ++i) {
            // Value i belongs to cell i + 1, because cell 0 holds the date. Only the first value
            // is a quantity; the other four use the amount format.
            Cells[i + 1]->SetCaption(i == 0 ? masks::Quantity(v[i]) : masks::Amount(v[i]));
            sums_[i] += v[i];
        }
    };
    SummaryBand.BeforePrint = [this](report::QRBand&, bool&) {
        for (std::size_t i = 0; i < 5; ++i)
            Sums[i]->SetCaption(i == 0 ? masks::Quantity(sums_[i]) : masks::Amount(sums_[i]));
        DaysLabel.SetCaption("Брой дни:" + std::to_string(ODays));
        // With 30 pieces over 4 days this prints the average 7.5. A day count of 0 gives 0 instead
        // of a division by zero.
        AvProd.SetCaption("Среден брой продадени изделия на ден:" +
                          masks::Amount(ODays != 0 ? sums_[0] / ODays : 0));
        // This average uses SM1 and Sm2, not the sums gathered from the rows. The class only reads
        // them and ODays, so the caller must set all three before the summary prints; left at
        // their defaults they give 0.
        SrObr.SetCaption(masks::Amount(ODays != 0 ? (SM1 + Sm2) / ODays : 0));
    };
}

// The index on Data puts the days in date order whatever order the source rows came in, and First
// starts the printing from the earliest one.
void TPrnSprProdOboroti_Frm::SetRows(const data::DataSet& rows) {
    PrnTB.CopyDataSet(rows, true);
    PrnTB.SetIndexFieldNames("Data");
    PrnTB.First();
}

} // namespace trade
