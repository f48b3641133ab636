// The chosen-columns print and the analytic report print of the account turnover analysis.
#include "analysis/accounts/TurnoverPrint.h"

#include "analysis/accounts/LevelPrintParts.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "analysis/accounts/posting/TurnoverLevelDisplay.h"
#include "analysis/accounts/shared/AccountAnalysisLayouts.h"
#include "analysis/accounts/shared/FieldCaptions.h"
#include "analysis/accounts/shared/TInteraktivProd_ModalFrm.h"
#include "common/Tokens.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/TPreview_form.h"

namespace analysis {

namespace {

// Prints two kinds of level: rows with the columns the user picks, and the analytic report.
// PrintChosenColumns offers the fields left by OfferedPrintFields, keeps the answer in the level,
// arranges the fixed amount slots and divides the remaining width with ShareColumns.
// PrintAnalyticReport reshapes a ready layout for quantities, one-sided accounts, page orientation
// and the number of analytic levels. Many of these steps move or widen controls by relative
// amounts, so each must run once per layout and in the given order. Both prints copy the rows into
// the layout's own data set before the preview.
std::string ListTitle(int level) {
    switch (level) {
    case 2:
        return "СПРАВКА ПО ДАТИ";
    case 3:
        return "СПРАВКА ПО ДОКУМЕНТИ";
    case 11:
        return "ХРОНОЛОГИЧЕН ОПИС";
    case 14:
        return "СПРАВКА ПО МЕСЕЦИ";
    case 15:
        return "РАЗХОДИ ПО МАТЕРИАЛИ";
    case 16:
        return "РАЗХОДИ ОТ СКЛАДОВЕ";
    case 17:
        return "РАЗХОДИ ОТ ГРУПА МАТЕРИАЛИ";
    case 18:
        return "РАЗХОДИ ОТ ПОДГРУПА МАТЕРИАЛИ";
    case 50:
        return "КОД НА РАЗХОД -> МАТЕРИАЛ";
    default:
        return "СПРАВКА";
    }
}

// Slots of TIntrPrint's fixed columns: box, caption, value, sum.
bool IssuedMaterialLevel(int level) {
    // At these levels an expenses print puts quantity and amount into slots A and B.
    return (level >= 15 && level <= 18) || level == 50;
}

// The members are control names looked up in the layout, so that the four controls of a slot can
// be bound, moved or hidden together.
struct Slot {
    const char *Box, *Caption, *Value, *Sum;
};
// For a one-sided account at level 2, slots A, B, C and D hold the opening balance, debit
// turnover, credit turnover and closing balance.
constexpr Slot kSlotA{"QRShape1", "QRLabel8", "QRDBText4", "QRExpr4"};
constexpr Slot kSlotB{"QRShape9", "QRLabel6", "QRDBText1", "QRExpr1"};
constexpr Slot kSlotC{"QRShape11", "QRLabel33", "QRDBText2", "QRExpr2"};
constexpr Slot kSlotD{"QRShape12", "QRLabel34", "QRDBText3", "QRExpr3"};

// Points a slot at a field of CDS_QR, the layout's copy of the rows, which the sum expression
// names literally. The reference casts throw std::bad_cast when a named control has another type.
// Balances pass sum as false, since adding up the balances of successive dates gives no useful
// total.
void Bind(AccountLayoutFrame& l, const Slot& s, const std::string& caption,
          const std::string& field, bool sum) {
    l.Text(s.Caption).SetCaption(caption);
    dynamic_cast<report::QRDBText&>(l.Text(s.Value)).SetDataField(field);
    auto& total = dynamic_cast<report::QRExpr&>(l.Text(s.Sum));
    total.SetExpression("SUM(CDS_QR." + field + ")");
    total.SetEnabled(sum);
}

} // namespace

// Splits the budget in proportion to the wanted widths, and the last column takes the remainder so
// that rounding leaves no gap. Widths 10, 20 and 9 with a budget of 440 give a total of 40 and a
// scale of 11: the columns start at 0, 110 and 330 and are 110, 220 and 110 wide. Starting the
// total at 1 prevents a division by zero; if all widths are 0, the last column gets the whole
// budget.
std::vector<PrintSpan> ShareColumns(const std::vector<int>& widths, int budget) {
    std::vector<PrintSpan> out;
    double total = 1;
    for (int w : widths)
        total += std::clamp(w, 0, 10000);
    const double scale = budget / total;
    int left = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        int w = i + 1 == widths.size() ? budget - left
                                       : Nearest(std::clamp(widths[i], 0, 10000) * scale);
        // Several widths rounded up could pass the budget. The clamp stops them there, so a late
        // column may come out with width 0 but does not run over the edge.
        w = std::clamp(w, 0, std::max(0, budget - left));
        out.push_back({left, w});
        left += w;
    }
    return out;
}

// Pairs each caption with its position in FieldDefs; PrintChosenColumns uses the positions that
// come back from the dialog to find the fields again. The filter compares captions and not field
// names, so a changed caption puts its field back into the offer.
std::vector<std::pair<std::string, int>> OfferedPrintFields(const data::DataSet& rows, int level,
                                                            bool expenses) {
    static const std::vector<std::string> always = {"Оборот Dt", "Оборот Kt", "Кол. Dt",
                                                    "Кол. Kt",   "Сметка",    "Име сметка"};
    static const std::vector<std::string> balances = {"Нач. салдо Dt", "Нач. салдо Kt",
                                                      "Кр. салдо Dt", "Кр. салдо Kt"};
    static const std::vector<std::string> issued = {"Кол.", "Сума"};
    // Leaves out the amounts that belong to the level itself: the balances at level 2, or quantity
    // and amount in an expenses print at other levels. The choice yields a temporary vector, which
    // this const reference keeps alive until the function ends.
    const std::vector<std::string>& levelOwn =
        expenses ? (level == 2 ? std::vector<std::string>{} : issued)
                 : (level == 2 ? balances : std::vector<std::string>{});
    std::vector<std::pair<std::string, int>> out;
    const auto& defs = rows.FieldDefs();
    for (std::size_t i = 0; i < defs.size(); ++i) {
        const std::string caption = FieldCaption(defs[i]);
        const auto in = [&caption](const std::vector<std::string>& list) {
            return std::find(list.begin(), list.end(), caption) != list.end();
        };
        if (in(always) || in(levelOwn))
            continue;
        out.emplace_back(caption, static_cast<int>(i));
    }
    return out;
}

// Divides the width up to edge into a code and a name column per analytic level, in the ratio 4 to
// 6. With edge 300 and 3 levels the unit is 10, so the pairs start at 0, 100 and 200, each with a
// code of 40 and a name of 60. An edge or level count of zero or less gives no pairs.
std::vector<AnalyticPair> AnalyticPairs(int edge, int levels) {
    std::vector<AnalyticPair> out;
    if (levels <= 0 || edge <= 0)
        return out;
    const double u = static_cast<double>(edge) / (10.0 * levels);
    out.push_back(
        {0, Nearest(4.0 * edge / (10.0 * levels)), Nearest(6.0 * edge / (10.0 * levels))});
    int left = Nearest(static_cast<double>(edge) / levels);
    for (int k = 1; k < levels; ++k) {
        // The last pair takes its unit from the space still left, so it absorbs the rounding of
        // the pairs before it.
        const bool last = k + 1 == levels;
        const int a = last ? Nearest((edge - left) / 10.0) : Nearest(u);
        AnalyticPair p{left, 4 * a, 6 * a};
        // The last pair ends at the edge, not over the balances beside it.
        if (last)
            p.Name = std::max(0, edge - left - p.Code);
        out.push_back(p);
        left += 10 * a;
    }
    return out;
}

void PrintChosenColumns(TurnoverPrintLevel& w, data::DataSet& rows) {
    const std::vector<std::pair<std::string, int>> offered =
        OfferedPrintFields(rows, w.Level, w.Expenses);
    TurnoverPrintChoice choice;
    {
        auto dialog = ui::MakeForm<TInteraktivProd_ModalFrm>();
        dialog->Spr = w.Expenses && w.Level != 2 ? 7 : 2;
        dialog->RadioGroup2.SetVisible(w.Level == 2);
        for (const auto& [caption, index] : offered)
            dialog->AddField(caption, index, true);
        // Any other result prints nothing and leaves w.Choice as it was.
        if (dialog->ShowModal() != ui::mrOk)
            return;
        choice.PrintPole = dialog->Result.PrintPole;
        choice.RazpolStr = dialog->Result.RazpolStr;
        choice.VidSpr = dialog->Result.VidSpr;
    }
    w.Choice = choice;
    const auto& defs = rows.FieldDefs();
    std::vector<int> fields, widths;
    // Positions outside the definitions are skipped. Both vectors grow together, so an index means
    // the same column in fields, in widths and later in spans.
    for (int i : choice.PrintPole)
        if (i >= 0 && i < static_cast<int>(defs.size())) {
            fields.push_back(i);
            widths.push_back(defs[static_cast<std::size_t>(i)].DisplayWidth);
        }

    auto layout = ui::MakeForm<TIntrPrint>();
    TIntrPrint& l = *layout;
    l.Text("QRLabel4").SetCaption(ListTitle(w.Level));
    l.Text("QRLabel7").SetCaption(PeriodLine(w.Old));
    l.Text("QRLabel18").SetCaption(FilterLine(w.MonthLine, w.LastEntry, w.SelSm, w.Old));
    const bool turnoverDates = w.Level == 2 && !w.Expenses;
    if (turnoverDates) {
        // The last two slots carry amounts at this level.
        for (const char* t : {"QRDBText2", "QRDBText3"})
            l.Text(t).SetTag(999);
        for (const char* t : {"QRExpr2", "QRExpr3"})
            l.Text(t).SetTag(777);
    }
    l.CDS_QR.CopyDataSet(rows, true);

    // The width shared by the picked columns. Whenever the fixed slots move right, it grows by the
    // same amount, so the columns fill the space that opens.
    int budget = 440;
    if (choice.RazpolStr == 1) {
        l.QRep.Page.PageOrientation = report::Orientation::Landscape;
        for (const Slot& s : {kSlotA, kSlotB, kSlotC, kSlotD})
            l.MoveRight({s.Box, s.Caption, s.Value, s.Sum}, kLandscapeShift);
        l.MoveRight({"QRLabel1", "QRLabel3", "QRSysData2", "QRLabel25", "QRSysData3"},
                    kLandscapeShift);
        l.Widen({"QRLabel4", "QRLabel7", "QRLabel18"}, kLandscapeShift);
        budget += kLandscapeShift;
    }
    if (turnoverDates && (w.VidSm == 1 || w.VidSm == 2)) {
        // A one-sided account: its opening balance, the turnovers, its closing balance.
        const bool debit = w.VidSm == 1;
        Bind(l, kSlotC, "Оборот Kt", "SumKt", true);
        Bind(l, kSlotB, "Оборот Dt", "SumDt", true);
        Bind(l, kSlotA, debit ? "Нач.с-до Dt" : "Нач.с-до Kt", debit ? "DtNach" : "KtNach", false);
        Bind(l, kSlotD, debit ? "Кр.с-до Dt" : "Кр.с-до Kt", debit ? "DtEnd" : "KtEnd", false);
    } else if (turnoverDates || !w.KolFL) {
        // Reached by accounts at level 2 that are not one-sided, and elsewhere when no quantities
        // are shown. Two slots are enough there, so C and D go and A and B move over by
        // kHiddenPair.
        for (const Slot& s : {kSlotC, kSlotD})
            l.Disable({s.Box, s.Caption, s.Value, s.Sum});
        for (const Slot& s : {kSlotA, kSlotB})
            l.MoveRight({s.Box, s.Caption, s.Value, s.Sum}, kHiddenPair);
        budget += kHiddenPair;
    }
    // Rebinding changes the captions, fields and sums of A and B but not their places, so it works
    // with or without the shift above.
    if (w.Expenses && IssuedMaterialLevel(w.Level)) {
        Bind(l, kSlotA, "Кол.", "RKol", true);
        Bind(l, kSlotB, "Сума", "Suma", true);
    }

    const std::vector<PrintSpan> spans = ShareColumns(widths, budget);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const PrintSpan& at = spans[i];
        // Too narrow a column is left out. The number i + 1 still counts it, so the names given to
        // AddColumn may have gaps but do not repeat.
        if (at.Width < 3)
            continue;
        const data::FieldDef& d = defs[static_cast<std::size_t>(fields[i])];
        std::string caption = FieldCaption(d);
        // Only the printed heading changes for VidSpr 1; the column still prints the field d.Name.
        if (choice.VidSpr == 1 && caption == "Сума нач.")
            caption = "Салдо DT нач.";
        else if (choice.VidSpr == 1 && caption == "Сума край")
            caption = "Салдо DT край";
        AddColumn(l, std::to_string(i + 1), at.Left, at.Width, 35, "QRLabel8", caption, d.Name, &d);
    }
    // Both calls come after the last Bind and AddColumn, so that the picked columns are already in
    // the layout when they run.
    l.DropAbsentFields();
    l.ApplyMasks();
    reporting::ShowPreviewModal(l.BalansQR, w.Caption);
}

namespace {

// The quantity line of each row and of the sums.
void QuantityLine(TPrnIntAn_Frm& l) {
    for (const char* t :
         {"QRDBText5", "QRDBText6", "QRDBText11", "QRDBText13", "QRDBText14", "QRDBText15"})
        l.Text(t).SetEnabled(true);
}

// A one-sided account: one opening and one closing column, the turnovers between them.
void OneSidedFold(TPrnIntAn_Frm& l, int vidSm) {
    if (vidSm != 1 && vidSm != 2)
        return;
    l.Disable({"QRShape4", "QRShape5", "QRShape12", "QRShape13"});
    // Gives a box the left edge and width of another, then sets its label 2 units in from each
    // side, hence left + 2 and width - 4.
    const auto takePlace = [&l](const char* box, const char* from, const char* label,
                                const char* caption) {
        report::QRPrintable& b = l.Item(box);
        const report::QRPrintable& f = l.Item(from);
        b.SetLeft(f.Left());
        b.SetWidth(f.Width());
        report::QRCustomLabel& c = l.Text(label);
        c.SetLeft(b.Left() + 2);
        c.SetWidth(b.Width() - 4);
        c.SetCaption(caption);
    };
    takePlace("QRShape9", "QRShape11", "QRLabel11", "Кр.с-до");
    takePlace("QRShape3", "QRShape7", "QRLabel5", "Нач.с-до");
    l.MoveRight({"QRShape6", "QRLabel8", "QRLabel9", "QRLabel10", "QRLabel18", "QRLabel19"}, 88);
    l.Widen({"QRShape2"}, 176);
    l.Widen({"QRLabel4", "QRDBText2"}, 88);
    l.MoveRight({"QRDBText7", "QRDBText8", "QRDBText11", "QRDBText13", "QRExpr3", "QRExpr4",
                 "QRExpr9", "QRExpr10"},
                88);
    // Kind 1 keeps the debit side and kind 2 the credit side; the other side's values, sums and
    // captions are switched off. The opening debit figures move by 176, two steps of 88, and the
    // opening credit ones by one step. The closing debit figures move by 88, while the closing
    // credit ones stay.
    if (vidSm == 1) {
        l.Disable({"QRDBText4", "QRDBText6", "QRDBText10", "QRDBText15", "QRExpr2", "QRExpr8",
                   "QRExpr6", "QRExpr12", "QRLabel7", "QRLabel17", "QRLabel13", "QRLabel21"});
        l.MoveRight({"QRDBText3", "QRDBText5", "QRExpr1", "QRExpr7", "QRLabel6", "QRLabel16"}, 176);
        l.MoveRight({"QRDBText9", "QRDBText14", "QRExpr5", "QRExpr11", "QRLabel12", "QRLabel20"},
                    88);
    } else {
        l.Disable({"QRDBText3", "QRDBText5", "QRDBText9", "QRDBText14", "QRExpr1", "QRExpr7",
                   "QRExpr5", "QRExpr11", "QRLabel6", "QRLabel16", "QRLabel12", "QRLabel20"});
        l.MoveRight({"QRDBText4", "QRDBText6", "QRExpr2", "QRExpr8", "QRLabel7", "QRLabel17"}, 88);
    }
}

// The balances to the right of a landscape page; the code and name columns stay.
void LandscapeShift(TPrnIntAn_Frm& l) {
    // A control missing from this list would keep its portrait place while its neighbours move by
    // 87.1 mm.
    const int s = Mm(87.1);
    l.MoveRight({"QRShape3",  "QRShape4",   "QRShape5",   "QRShape6",   "QRShape7",   "QRShape8",
                 "QRShape9",  "QRShape10",  "QRShape11",  "QRShape12",  "QRShape13",  "QRShape14",
                 "QRShape15", "QRShape16",  "QRShape17",  "QRLabel5",   "QRLabel6",   "QRLabel7",
                 "QRLabel8",  "QRLabel9",   "QRLabel10",  "QRLabel11",  "QRLabel12",  "QRLabel13",
                 "QRLabel16", "QRLabel17",  "QRLabel18",  "QRLabel19",  "QRLabel20",  "QRLabel21",
                 "QRDBText3", "QRDBText4",  "QRDBText5",  "QRDBText6",  "QRDBText7",  "QRDBText8",
                 "QRDBText9", "QRDBText10", "QRDBText11", "QRDBText13", "QRDBText14", "QRDBText15",
                 "QRExpr1",   "QRExpr2",    "QRExpr3",    "QRExpr4",    "QRExpr5",    "QRExpr6",
                 "QRExpr7",   "QRExpr8",    "QRExpr9",    "QRExpr10",   "QRExpr11",   "QRExpr12",
                 "QRLabel14", "QRLabel36",  "PathL",      "QRLabel3",   "QRSysData2", "QRLabel25",
                 "QRSysData3"},
                s);
    // These two shapes grow instead of moving, so their left edges stay and their right edges
    // follow the shift.
    l.Widen({"QRShape18", "QRShape19"}, s);
}

} // namespace

void PrintAnalyticReport(const TurnoverPrintLevel& w, data::DataSet& rows) {
    const std::vector<int> levels = ChosenAnalyticLevels(12, w.AnNivo);
    // The count steers the rest: with at most one level the user picks the orientation and the
    // layout's own code and name columns serve, while two or more go through AnalyticColumns.
    const int n = static_cast<int>(levels.size());
    const std::string account = ReportAccountLine(w.SelSm, w.Old, rows);
    auto layout = ui::MakeForm<TPrnIntAn_Frm>();
    TPrnIntAn_Frm& l = *layout;
    l.Text("PerLb").SetCaption("За периода " + w.BData + " - " + w.EData);
    l.Text("SmLb").SetCaption(account + "   " + w.MonthLine);
    l.Fl_Kol = w.KolFL;
    // Height of the code and name heading boxes, one unit less than the column header band: 58
    // against 59 with quantities, 39 against 40 without.
    const int h = w.KolFL ? 58 : 39;
    l.ColumnHeaderBand1.SetHeight(w.KolFL ? 59 : 40);
    l.DetailBand1.SetHeight(w.KolFL ? 38 : 18);
    if (w.KolFL) {
        for (const char* t :
             {"QRExpr7", "QRExpr8", "QRExpr9", "QRExpr10", "QRExpr11", "QRExpr12", "QRLabel36"})
            l.Text(t).SetEnabled(true);
        for (const char* s : {"QRShape18", "QRShape19"})
            dynamic_cast<report::QRShape&>(l.Item(s)).SetBrushColor(ui::clSilver);
    } else {
        // The quantity line and its captions have no room in the shorter bands.
        l.Disable({"QRShape12", "QRShape13", "QRShape14", "QRShape15", "QRShape16", "QRShape17",
                   "QRLabel16", "QRLabel17", "QRLabel18", "QRLabel19", "QRLabel20", "QRLabel21",
                   "QRShape18", "QRShape19"});
        // The band and the two labels change by the same 21, so the numbers have to stay equal.
        l.SummaryBand1.SetHeight(l.SummaryBand1.Height() - 21);
        for (const char* t : {"QRLabel37", "QRLabel24"})
            l.Item(t).SetTop(l.Item(t).Top() - 21);
    }
    // The first analytic level's code and name, by their names.
    if (n > 0) {
        // If the first chosen level is 3, the headings are the captions of An3 and ImeAn3, while
        // the rows print NevRAn3 and ImeAn3.
        const std::string k = std::to_string(levels.front());
        l.Text("QRLabel1").SetCaption(CaptionOf(rows, "An" + k));
        l.Text("QRLabel4").SetCaption(CaptionOf(rows, "ImeAn" + k));
        dynamic_cast<report::QRDBText&>(l.Text("QRDBText1")).SetDataField("NevRAn" + k);
        dynamic_cast<report::QRDBText&>(l.Text("QRDBText2")).SetDataField("ImeAn" + k);
    }
    for (const char* s : {"QRShape1", "QRShape2"})
        l.Item(s).SetHeight(h);
    l.CDS_QR.CopyDataSet(rows, true);

    // Two or more levels go straight to landscape without a question.
    bool landscape = n >= 2;
    if (n <= 1) {
        int choice = 1;
        // The && makes the question run before choice is read. A false return does not stop the
        // print, which goes on in portrait.
        landscape = reporting::AskTwoOptions("Разположение на страницата", "Portrait", "Landscape",
                                             choice) &&
                    choice == 2;
    }
    if (landscape)
        l.QRep.Page.PageOrientation = report::Orientation::Landscape;
    // Has to come before OneSidedFold, which switches part of this line off again: for kind 1 it
    // disables QRDBText6 and QRDBText15, enabled here. In the opposite order the unused side's
    // quantities would reappear.
    if (w.KolFL)
        QuantityLine(l);
    // In portrait without quantities a one-sided account is not folded and keeps the columns of
    // both sides.
    if (landscape || w.KolFL)
        OneSidedFold(l, w.VidSm);
    // The 326 is added to any width the fold has already given the box. The text is then set to
    // the box less 4, which replaces the fold's own widening of it by 88.
    if (landscape && n <= 1 && !w.KolFL) {
        report::QRPrintable& name = l.Item("QRShape2");
        name.SetWidth(name.Width() + 326);
        l.Item("QRDBText2").SetWidth(name.Width() - 4);
    }
    if (landscape)
        LandscapeShift(l);
    // The code column gains 37.1 mm and the name column 50 mm, together the 87.1 mm by which
    // LandscapeShift moved the balances, so the space it opened is used up.
    if (landscape && n <= 1 && w.KolFL) {
        l.Widen({"QRShape1", "QRDBText1"}, Mm(37.1));
        l.MoveRight({"QRLabel1"}, Mm(20));
        l.MoveRight({"QRShape2", "QRDBText2"}, Mm(37.1));
        l.Widen({"QRShape2", "QRDBText2"}, Mm(50));
        l.MoveRight({"QRLabel4"}, Mm(57.1));
    }
    // The left edge of QRShape3 is read only now because the fold and the landscape shift both
    // move that box; an earlier reading would pass on an outdated edge.
    if (n >= 2)
        AnalyticColumns(l, levels, h, l.Item("QRShape3").Left());
    l.DropAbsentFields();
    l.ApplyMasks();
    l.QRep.Preview();
}

} // namespace analysis
