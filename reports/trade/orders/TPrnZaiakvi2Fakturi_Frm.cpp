// The orders and invoices layout, printed with the session's amount mask.
#include "reports/trade/orders/TPrnZaiakvi2Fakturi_Frm.h"

#include <algorithm>

#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "reports/trade/LayoutMasks.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace {

// One printed column. Name becomes the name of the detail label, and with "Cap" in front the name
// of its caption; it isn't used to look up a field.
struct PairColumn {
    const char* Caption;
    const char* Name;
    int Width; // 0: a share of what the others leave
    bool Right;
};

// The order is a contract: the constructor addresses entries by index (0 and 5 take member
// captions, 2 holds the totals' text, 3 and 8 the sums) and the detail handler lists its ten texts
// in the same order. Moving or adding a column means changing those places too.
const PairColumn kPairCols[] = {
    {"Заявка №", "Ndoc", 70, false},  {"От дата", "Data", 76, false},
    {"Клиент", "Cust", 0, false},     {"Сума", "Suma", 70, true},
    {"Арх. номер", "Arh", 70, false}, {"Фактура №", "PoFakt", 70, false},
    {"От дата", "FData", 76, false},  {"Клиент", "FCust", 0, false},
    {"Сума", "FSum", 70, true},       {"Арх. номер", "FArh", 70, false}};

// Text that doesn't parse as an ISO date is printed as it stands instead of being dropped.
std::string PairDate(const std::string& iso) {
    const auto d = core::FromIso(iso);
    return d ? core::DateToStr(*d) : iso;
}

// Both numbers 0 give a blank cell, while 12 and 0 give "12-0". The cast removes the decimals that
// the numbers would show as doubles.
std::string PairArchive(data::DataSet& rows, const char* a1, const char* a2) {
    const double s1 = masks::Number(rows, a1), s2 = masks::Number(rows, a2);
    if (s1 == 0 && s2 == 0)
        return {};
    return std::to_string(static_cast<long long>(s1)) + "-" +
           std::to_string(static_cast<long long>(s2));
}

} // namespace

TPrnZaiakvi2Fakturi_Frm::TPrnZaiakvi2Fakturi_Frm(ui::Component* owner)
    : report::TFormR_M(owner, "PrnZaiakvi2Fakturi_Frm") {
    Fqr.Name = "Fqr";
    R833.SetDataSet(&Fqr);
    const int w = R833.PrintableWidth();
    PlaceHeaderForWidth(*this, 360);
    F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    PathL.SetEnabled(false);
    // Spr takes the rectangle of the disabled PathL, which is read here once, so a later move of
    // PathL wouldn't carry Spr along.
    Spr.SetBounds(PathL.Left(), PathL.Top(), PathL.Width(), PathL.Height());
    Spr.SetAlignment(ui::TextAlignment::Right);
    Spr.SetShrinkFloor(5);
    for (report::QRCustomLabel* l : {&QRL, &QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);
    QRBand1.SetHeight(46);
    Titl.SetAlignment(ui::TextAlignment::Center);
    Titl.SetBounds(0, 2, w, 22);
    Titl.FontRef().Bold = true;
    Per.SetAlignment(ui::TextAlignment::Center);
    Per.SetBounds(0, 26, w, 17);

    int fixed = 0, shares = 0;
    for (const PairColumn& c : kPairCols) {
        fixed += c.Width;
        shares += c.Width == 0 ? 1 : 0;
    }
    // The fixed widths add up to 572 and two columns share the rest: a width of 772 gives each
    // 100, while 640 would give 34 and is raised to 40. At least one column must keep Width 0, or
    // this divides by zero.
    const int rest = std::max((w - fixed) / shares, 40);
    Captions.SetHeight(22);
    Captions.FrameRef().Top = true;
    Captions.FrameRef().Bottom = true;
    Detail.SetHeight(18);
    std::vector<int> lefts, widths;
    int x = 0;
    for (std::size_t i = 0; i < std::size(kPairCols); ++i) {
        const PairColumn& c = kPairCols[i];
        const int width = c.Width > 0 ? c.Width : rest;
        lefts.push_back(x);
        widths.push_back(width);
        report::QRLabel* cap = nullptr;
        // The first caption of each half is a member, reachable by name from outside the form; the
        // other eight are created here.
        if (i == 0)
            cap = &ZCap;
        else if (i == 5)
            cap = &FCap;
        else
            cap = &Make<report::QRLabel>(std::string("Cap") + c.Name, &Captions);
        cap->SetCaption(c.Caption);
        cap->SetAlignment(ui::TextAlignment::Center);
        cap->SetBounds(x + 1, 3, width - 2, 16);
        cap->SetShrinkFloor(5);
        auto& cell = Make<report::QRLabel>(c.Name, &Detail);
        cell.SetBounds(x + 3, 1, width - 6, 16);
        cell.SetShrinkFloor(5);
        if (c.Right)
            cell.SetAlignment(ui::TextAlignment::Right);
        Cells.push_back(&cell);
        x += width;
    }
    // Runs at print time against the current row of Fqr, so the rows may be set after
    // construction. The ten texts must match the order in which Cells was filled.
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        const auto text = [this](const char* n) { return Fqr.FieldByName(n).AsString(); };
        const std::string texts[10] = {text("NDoc"),
                                       PairDate(text("Data")),
                                       text("Cust"),
                                       masks::Amount(masks::Number(Fqr, "Suma")),
                                       PairArchive(Fqr, "Sar1", "Sar2"),
                                       text("PoFakt"),
                                       PairDate(text("FData")),
                                       text("FCust"),
                                       masks::Amount(masks::Number(Fqr, "FSum")),
                                       PairArchive(Fqr, "FSar1", "FSar2")};
        // The labels are reused from row to row, so the colour is set in both cases; without the
        // black branch, rows after a red one would stay red.
        const bool red = Fqr.FieldByName("Red").AsBoolean();
        for (std::size_t i = 0; i < Cells.size(); ++i) {
            Cells[i]->SetCaption(texts[i]);
            Cells[i]->FontRef().FontColor = red ? ui::clRed : ui::clBlack;
        }
    };

    CUBnd.SetExpression("Fqr.CGroup");
    CUBnd.SetHeight(20);
    CUBnd.SetColor(ui::clBtnFace);
    CGroupCap.SetBounds(2, 2, w - 4, 16);
    CGroupCap.FontRef().Bold = true;
    // groupWord_ is read when the band prints, so SetGrouping can follow the constructor. With a
    // blank word, code 03 and name Retail the caption is "Група контрагенти: 03 - Retail".
    CUBnd.BeforePrint = [this](report::QRBand&, bool&) {
        const std::string code = Fqr.FieldByName("CGroup").AsString();
        const std::string name = Fqr.FieldByName("GrName").AsString();
        CGroupCap.SetCaption(groupWord_.empty() ? "Група контрагенти: " + code + " - " + name
                                                : groupWord_ + " " + code + " - " + name);
    };
    const std::string amount =
        common::CurrentSession().AmountMask.empty() ? "0.00" : common::CurrentSession().AmountMask;
    for (report::QRBand* band : {&FTBnd, &SummaryBnd}) {
        band->SetHeight(20);
        band->FrameRef().Top = true;
        const bool summary = band == &SummaryBnd;
        // The numbers are indexes into kPairCols, placing each sum under the column it adds up.
        for (const auto& [field, col] : {std::pair{"Suma", 3}, std::pair{"FSum", 8}}) {
            auto& e = Make<report::QRExpr>(std::string(summary ? "S" : "G") + field, band);
            e.SetExpression(std::string("SUM(Fqr.") + field + ")");
            // The group footer's sums start again after each print, while the summary's run on
            // through the whole report.
            e.SetResetAfterPrint(!summary);
            e.SetMask(amount);
            e.SetAlignment(ui::TextAlignment::Right);
            e.SetShrinkFloor(5);
            e.SetBounds(lefts[col] + 1, 2, widths[col] - 2, 16);
        }
    }
    for (report::QRLabel* l : {&FTotal, &STotal}) {
        l->SetCaption("Общо за периода");
        l->SetBounds(lefts[2] + 1, 2, widths[2] - 2, 16);
        l->FontRef().Bold = true;
    }
    // Both group bands stay off unless SetGrouping turns them on.
    CUBnd.SetEnabled(false);
    FTBnd.SetEnabled(false);
}

// The footer band is tied to the group only when grouping is on; otherwise disabling the two bands
// is enough. The word is kept either way.
void TPrnZaiakvi2Fakturi_Frm::SetGrouping(bool byGroup, const std::string& groupWord) {
    groupWord_ = groupWord;
    CUBnd.SetEnabled(byGroup);
    FTBnd.SetEnabled(byGroup);
    if (byGroup)
        CUBnd.SetFooterBand(&FTBnd);
}

// R833 was bound to Fqr in the constructor, so filling this same table is all the report needs.
// The cursor is put back on the first row after the copy.
void TPrnZaiakvi2Fakturi_Frm::SetRows(const data::DataSet& rows) {
    Fqr.CopyDataSet(rows, true);
    Fqr.First();
}

} // namespace trade
