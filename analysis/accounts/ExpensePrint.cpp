// The expenses analysis' own prints: its dates level in "Обороти по дати" and its analytic level
// in "Анализ на разходите", the quantity and the sum of the expenses beside the analytic codes.
#include "analysis/accounts/TurnoverPrint.h"

#include <string>
#include <vector>

#include "analysis/accounts/LevelPrintParts.h"
#include "analysis/accounts/posting/TurnoverLevelDisplay.h"
#include "analysis/accounts/shared/ExpenseAnalysisLayouts.h"
#include "platform/data/DataSet.h"
#include "platform/report/Printables.h"

namespace analysis {

namespace {

// The rows of an analytic report are as high as their two-line captions.
constexpr int kPairHeight = 39;
// The sums' quantity line the report leaves out.
constexpr int kQuantityLine = 19;

void PrintField(AccountLayoutFrame& l, const char* text, const std::string& field) {
    dynamic_cast<report::QRDBText&>(l.Text(text)).SetDataField(field);
}

} // namespace

void PrintExpenseDates(const TurnoverPrintLevel& w, data::DataSet& rows) {
    auto layout = ui::MakeForm<TPrnIntData_Frm>();
    TPrnIntData_Frm& l = *layout;
    l.Text("PerLb").SetCaption(PeriodLine(w.Old));
    l.Fl_Kol = w.KolFL;
    if (w.KolFL) {
        l.ColumnHeaderBand1.SetHeight(59);
        l.DetailBand1.SetHeight(39);
        l.Item("QRShape2").SetEnabled(true);
    } else {
        // The quantity rows have no room in the shorter bands.
        l.ColumnHeaderBand1.SetHeight(40);
        l.DetailBand1.SetHeight(18);
        l.Disable({"QRShape2",   "QRLabel36",  "QRExpr9",    "QRExpr10",   "QRShape12",
                   "QRShape13",  "QRShape14",  "QRShape15",  "QRShape16",  "QRShape17",
                   "QRLabel16",  "QRLabel17",  "QRLabel18",  "QRLabel19",  "QRLabel20",
                   "QRLabel21",  "QRDBText2",  "QRDBText11", "QRDBText13", "QRDBText14",
                   "QRDBText15", "QRDBText16", "QRShape18"});
    }
    l.CDS_QR.CopyDataSet(rows, true);
    l.DropAbsentFields();
    l.ApplyMasks();
    l.QRep.Preview();
}

void PrintExpenseReport(const TurnoverPrintLevel& w, data::DataSet& rows) {
    const std::vector<int> levels = ChosenAnalyticLevels(12, w.AnNivo);
    const int n = static_cast<int>(levels.size());
    auto layout = ui::MakeForm<TPrnIntRazh_Frm>();
    TPrnIntRazh_Frm& l = *layout;
    l.Text("PerLb").SetCaption("За периода " + w.BData + " - " + w.EData);
    l.Text("SmLb").SetCaption(ReportAccountLine(w.SelSm, w.Old, rows));
    l.Fl_Kol = w.KolFL;
    // Without the header's quantity row and the sums' quantity line.
    l.ColumnHeaderBand1.SetHeight(40);
    l.Disable({"QRShape14", "QRShape15", "QRLabel18", "QRLabel19", "QRShape18", "QRLabel36",
               "QRLabel32", "QRLabel33"});
    l.SummaryBand1.SetHeight(l.SummaryBand1.Height() - kQuantityLine);
    for (const char* t : {"QRLabel37", "GLSchet"})
        l.Item(t).SetTop(l.Item(t).Top() - kQuantityLine);
    // The first analytic level's code and name, by their names.
    if (n > 0) {
        const std::string k = std::to_string(levels.front());
        l.Text("QRLabel1").SetCaption(CaptionOf(rows, "An" + k));
        l.Text("QRLabel4").SetCaption(CaptionOf(rows, "ImeAn" + k));
        PrintField(l, "QRDBText1", "NevRAn" + k);
        PrintField(l, "QRDBText2", "ImeAn" + k);
    }
    for (const char* s : {"QRShape1", "QRShape2"})
        l.Item(s).SetHeight(kPairHeight);
    l.Text("QRLabel26").SetCaption(w.DebitQuantity);
    l.Text("QRLabel27").SetCaption(w.DebitAmount);
    l.CDS_QR.CopyDataSet(rows, true);

    PrintField(l, "QRDBText7", "SumDtK");
    PrintField(l, "QRDBText8", "SumDt");
    l.Text("QRLabel9").SetCaption("Кол.");
    l.Text("QRLabel10").SetCaption("Сума");
    if (n >= 2) {
        l.QRep.Page.PageOrientation = report::Orientation::Landscape;
        l.MoveRight({"QRLabel36", "QRShape14", "QRShape15",  "QRLabel14", "QRLabel18",  "QRLabel19",
                     "PathL",     "QRLabel3",  "QRSysData2", "QRLabel25", "QRSysData3", "QRLabel10",
                     "QRLabel9",  "QRLabel8",  "QRShape6",   "QRShape7",  "QRShape8",   "QRDBText7",
                     "QRDBText8", "QRLabel26", "QRLabel27"},
                    Mm(87.1));
        l.Widen({"QRShape18"}, Mm(87.1));
    }
    if (!w.KolFL) {
        // The sum alone under "Разход".
        l.Disable({"QRLabel9", "QRDBText7", "QRLabel26", "QRShape7"});
        const report::QRPrintable& sum = l.Item("QRShape8");
        l.Item("QRShape6").SetLeft(sum.Left());
        l.Item("QRShape6").SetWidth(sum.Width());
        const report::QRPrintable& caption = l.Item("QRLabel10");
        l.Item("QRLabel8").SetLeft(caption.Left());
        l.Item("QRLabel8").SetWidth(caption.Width());
        if (n < 2) {
            l.Widen({"QRShape2"}, l.Item("QRShape7").Width());
            l.Widen({"QRDBText2"}, l.Item("QRDBText7").Width());
        }
    }
    if (n >= 2)
        AnalyticColumns(l, levels, kPairHeight, l.Item("QRShape6").Left());
    l.DropAbsentFields();
    l.ApplyMasks();
    l.QRep.Preview();
}

} // namespace analysis
