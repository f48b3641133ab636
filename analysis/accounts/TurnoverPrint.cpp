// The print of the account turnover analysis by level, and the general ledger's print.
#include "analysis/accounts/TurnoverPrint.h"

#include <string>

#include "analysis/accounts/posting/TurnoverLevelDisplay.h"
#include "analysis/accounts/shared/AccountAnalysisLayouts.h"
#include "common/Tokens.h"
#include "ledger/reports/registers/EnteredDocumentJournals.h"
#include "platform/core/Text.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/TPreview_form.h"

namespace analysis {

namespace {

int IntegerAt(data::DataSet& rows, const char* field) {
    data::Field* f = rows.FindField(field);
    return f && !f->IsNull() ? static_cast<int>(f->AsInteger()) : 0;
}

// Level 4: the entries report of the current row's document.
void PrintDocumentEntries(data::DataSet* rows) {
    int year = 0, month = 0, sar1 = 0, sar2 = 0;
    if (rows && rows->Active() && rows->RecordCount() > 0) {
        year = IntegerAt(*rows, "NevGodina");
        month = IntegerAt(*rows, "NevMesec");
        sar1 = IntegerAt(*rows, "SAR1");
        sar2 = IntegerAt(*rows, "SAR2");
    }
    ledger::ShowDocumentEntriesReport(year, month, sar1, sar2, 0, core::DateTime{});
}

// Levels 1, 20 and 21: the turnover sheet, titled for the sections or groups.
void PrintTurnoverSheet(const TurnoverPrintLevel& w, data::DataSet& rows) {
    auto layout = ui::MakeForm<TPrnIntObr_Frm>();
    layout->ApplyMasks();
    layout->Text("PerLb").SetCaption("За периода " + w.Bdate + " - " + w.EDate);
    if (w.Level == 20 || w.Level == 21) {
        const bool sections = w.Level == 20;
        const std::string by = sections ? " по раздели" : " по групи";
        for (const char* title : {"QRLabel15", "PathL"})
            layout->Text(title).SetCaption(layout->Text(title).Caption() + by);
        dynamic_cast<report::QRDBText&>(layout->Text("QRDBText1"))
            .SetDataField(sections ? "razdel" : "gr");
        dynamic_cast<report::QRDBText&>(layout->Text("QRDBText2"))
            .SetDataField(sections ? "imeraz" : "imegr");
        layout->Text("QRLabel1").SetCaption(sections ? "Раздел" : "Група");
        layout->Text("QRLabel4")
            .SetCaption(sections ? "Наименование на раздела" : "Наименование на групата");
    }
    layout->CDS_QR.CopyDataSet(rows, true);
    layout->QRep.Preview();
}

// Level 13: the analytic turnover sheet grouped by account.
void PrintAnalyticSheet(const TurnoverPrintLevel& w, data::DataSet& rows) {
    auto layout = ui::MakeForm<TIntrPrintAnOb>();
    layout->Text("QRLabel4").SetCaption("АНАЛИТИЧНА ОБОРОТНА ВЕДОМОСТ");
    layout->Text("QRLabel7").SetCaption(PeriodLine(w.Old));
    layout->Text("QRLabel18").SetCaption(w.MonthLine);
    layout->CDS_QR.CopyDataSet(rows, true);
    layout->ApplyMasks();
    reporting::ShowPreviewModal(layout->BalansQR, w.Caption);
}

// Level 10: the correspondents of each account under the account's opening and closing
// balances, taken from the rows the ledger was entered from by the keys of the way there.
void PrintLedger(const TurnoverPrintLevel& w, data::DataSet& rows) {
    auto layout = ui::MakeForm<TIntrPrintSm>();
    TIntrPrintSm& l = *layout;
    l.Text("QRLabel4").SetCaption("ГЛАВНА КНИГА");
    l.Text("QRLabel7").SetCaption(PeriodLine(w.Old));
    l.Text("QRLabel18").SetCaption(FilterLine(w.MonthLine, w.LastEntry, w.SelSm, w.Old));
    int choice = 0;
    if (reporting::AskTwoOptions("Разположение на страницата", "Portrait", "Landscape", choice) &&
        choice == 2) {
        l.QRep.Page.PageOrientation = report::Orientation::Landscape;
        l.MoveRight({"QRShape1",   "QRShape9",   "QRShape4",   "QRShape5",  "QRLabel8",
                     "QRLabel6",   "QRLabel21",  "QRLabel23",  "QRDBText4", "QRDBText1",
                     "QRDBText13", "QRDBText14", "QRExpr4",    "QRExpr1",   "QRExpr2",
                     "QRExpr3",    "QRLabel3",   "QRSysData2", "QRLabel25", "QRSysData3"},
                    kLandscapeShift);
        l.Widen({"QRLabel4", "QRLabel7", "QRLabel18", "QRShape3", "QRLabel20", "QRDBText3"},
                kLandscapeShift);
    }
    // No quantities: the turnovers move to the right edge, the correspondent's name widens.
    l.Disable({"QRShape4", "QRShape5", "QRLabel21", "QRLabel23", "QRDBText13", "QRDBText14",
               "QRExpr2", "QRExpr3"});
    l.MoveRight({"QRShape1", "QRLabel8", "QRDBText4", "QRExpr4", "QRShape9", "QRLabel6",
                 "QRDBText1", "QRExpr1"},
                kHiddenPair);
    l.Widen({"QRShape3", "QRLabel20", "QRDBText3"}, kHiddenPair);

    l.CDS_QR.CopyDataSet(rows, true);
    // A ledger of groups prints the groups and their correspondent groups.
    if (!l.CDS_QR.FindField("Smetka") && l.CDS_QR.FindField("Gr")) {
        l.GroupHeaderBand1->SetExpression("CDS_QR.Gr");
        const std::pair<const char*, const char*> keys[] = {{"QRDBText5", "Gr"},
                                                            {"QRDBText15", "Ime_Gr"},
                                                            {"QRDBText2", "KorGr"},
                                                            {"QRDBText3", "ImeKorGr"}};
        for (const auto& [text, field] : keys)
            dynamic_cast<report::QRDBText&>(l.Text(text)).SetDataField(field);
    }
    if (w.Balances && w.Balances->Active()) {
        l.CDS_Saldo.CopyDataSet(*w.Balances, true);
        const bool patterns =
            w.SelSm.find('%') != std::string::npos && w.KorSm.find('%') != std::string::npos;
        const std::string first = (w.Flag & kFlagGroups) != 0 && !patterns ? "Gr" : "Smetka";
        std::vector<std::string> master{first}, index{first};
        bool periodic = false;
        if (w.Flag & kFlagDates) {
            master.push_back("DataSch");
            index.push_back("DataSch");
            periodic = true;
        }
        if (w.Flag & kFlagAnalytic) {
            for (int k : ChosenAnalyticLevels(12, w.AnNivo)) {
                master.push_back("An" + std::to_string(k));
                index.push_back("NevRAn" + std::to_string(k));
            }
            periodic = true;
        }
        if (periodic) {
            const char* fields[] = {"DtNach", "KtNach", "DtEnd", "KtEnd"};
            const char* texts[] = {"QRDBText6", "QRDBText7", "QRDBText8", "QRDBText9"};
            for (int i = 0; i < 4; ++i)
                dynamic_cast<report::QRDBText&>(l.Text(texts[i])).SetDataField(fields[i]);
        }
        l.LinkBalances(master, index);
    }
    l.DropAbsentFields();
    l.ApplyMasks();
    reporting::ShowPreviewModal(l.BalansQR, w.Caption);
}

} // namespace

std::string PeriodLine(const std::string& old) {
    return "От:" + common::StrTokenByString(old, "@", 3) +
           " До:" + common::StrTokenByString(old, "@", 4);
}

std::string FilterLine(const std::string& monthLine, const std::string& lastEntry,
                       const std::string& selSm, const std::string& old) {
    long long packed = 0;
    try {
        packed = std::stoll(lastEntry);
    } catch (const std::exception&) {
        return monthLine;
    }
    if (((packed >> 5) & 127) <= 1)
        return monthLine;
    std::string line = "Филтър по: " + selSm;
    if (const std::string an = common::StrTokenByString(old, "@", 0); !an.empty())
        line += "/" + an;
    if (const std::string kor = common::StrTokenByString(old, "@", 2); !kor.empty())
        line += " - " + kor;
    if (const std::string korAn = common::StrTokenByString(old, "@", 1); !korAn.empty())
        line += "/" + korAn;
    return line;
}

void PrintTurnoverLevel(TurnoverPrintLevel& w) {
    data::DataSet* rows = w.Rows;
    if (w.Level == 4) {
        PrintDocumentEntries(rows);
        return;
    }
    if (!rows || !rows->Active())
        return;
    switch (w.Level) {
    case 1:
    case 20:
    case 21:
        PrintTurnoverSheet(w, *rows);
        return;
    case 13:
        PrintAnalyticSheet(w, *rows);
        return;
    case 10:
        PrintLedger(w, *rows);
        return;
    case 12:
        if (w.Expenses)
            PrintExpenseReport(w, *rows);
        else
            PrintAnalyticReport(w, *rows);
        return;
    case 2:
        // Reached without the ledger or warehouse step: the fixed dates layout.
        if (w.Expenses && (w.Flag & (2 | 8)) == 0) {
            PrintExpenseDates(w, *rows);
            return;
        }
        PrintChosenColumns(w, *rows);
        return;
    default:
        PrintChosenColumns(w, *rows);
        return;
    }
}

} // namespace analysis
