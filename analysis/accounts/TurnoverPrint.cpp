// The print of the account turnover analysis by level.
#include "analysis/accounts/TurnoverPrint.h"

#include <string>

#include "analysis/accounts/shared/AccountAnalysisLayouts.h"
#include "ledger/reports/registers/EnteredDocumentJournals.h"
#include "platform/core/Text.h"
#include "reporting/TPreview_form.h"

namespace analysis {

namespace {

std::string OldToken(const std::string& old, std::size_t index) {
    std::size_t from = 0;
    for (std::size_t i = 0; i < index; ++i) {
        from = old.find('@', from);
        if (from == std::string::npos)
            return {};
        ++from;
    }
    const std::size_t end = old.find('@', from);
    return old.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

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

} // namespace

std::string PeriodLine(const std::string& old) {
    return "От:" + OldToken(old, 3) + " До:" + OldToken(old, 4);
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
    if (const std::string an = OldToken(old, 0); !an.empty())
        line += "/" + an;
    if (const std::string kor = OldToken(old, 2); !kor.empty())
        line += " - " + kor;
    if (const std::string korAn = OldToken(old, 1); !korAn.empty())
        line += "/" + korAn;
    return line;
}

bool PrintTurnoverLevel(const TurnoverPrintLevel& w) {
    data::DataSet* rows = w.Rows;
    switch (w.Level) {
    case 4:
        PrintDocumentEntries(rows);
        return true;
    case 1:
    case 20:
    case 21:
        if (rows)
            PrintTurnoverSheet(w, *rows);
        return true;
    case 13:
        if (rows)
            PrintAnalyticSheet(w, *rows);
        return true;
    default:
        return false;
    }
}

} // namespace analysis
