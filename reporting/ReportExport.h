// The save and mail buttons of a report preview: the save dialog with its fourteen file types,
// the export of the previewed report in the chosen type, and the hand-off of the written file
// to the desktop's mail client.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace data {
class DataSet;
}
namespace report {
class Report;
class PreparedPages;
struct DataSetSheet;
} // namespace report

namespace reporting {

// What the export needs of the preview window: the report (its dataset, bands and page
// orientation) with the pages shown, and for the SAP files the calling form's datasets, year
// and month.
struct ReportExportSource {
    report::Report* QR = nullptr;
    // The pages shown; the report's last prepared pages when null.
    std::shared_ptr<const report::PreparedPages> Pages;
    // 834: the SAP turnover file, 812: the SAP profit file; other values: a CSV text.
    int SAPExp = 0;
    data::DataSet* CDS_OV = nullptr;
    data::DataSet* DostObTb = nullptr;
    data::DataSet* SubTB = nullptr;
    int EGod = 0;
    int EMes = 0;
};

// The save dialog's file types, joined by "|" (type N is the dialog's filter index N).
extern const char* const kReportExportFilter;
constexpr int kReportExportInitialType = 6;

enum class ExportKind {
    PageFile,    // the engine's own page file
    Html,        // the pages as HTML
    Pdf,         // the pages as PDF
    Budget,      // the budget spreadsheet of the report's dataset
    DataSetXlsx, // the report's dataset as XLSX
    Rtf,         // the pages as RTF
    SapTurnover, // the turnover lines of CDS_OV
    SapProfit,   // the profit lines of DostObTb
    Csv,         // the pages' cells separated by ";"
    Ods,         // the report's dataset as ODS
    PagesXlsx,   // the pages' cells as XLSX, after the input-resolution step
    Text,        // the pages as plain text
};

// The export a file type (filter index) and file name stand for: the type decides, and some
// extensions (".htm…", ".pdf", ".csv", ".ods", ".rtf", ".xls", ".xlsx") decide where the type
// leaves it open.
ExportKind ChooseExport(int fileType, const std::string& fileName, int sapExp);

// The save button (mailButton false) and the mail button. Asks for the file (the mail button
// with "no dialog" set writes "<prefix>.pdf" without asking), writes the export through a
// temporary file renamed at the end, and reports completion or the error. The mail button then
// opens the written file in the mail client. Returns the file written; nothing when the dialog
// was cancelled or the export failed (and then no mail is prepared).
std::optional<std::string> SaveBTClick(ReportExportSource& source, bool mailButton);

// The trimmed text cut at its first two blanks: first word, second word, the rest (which keeps
// its blanks); missing parts are empty.
std::vector<std::string> SplitThreeWords(const std::string& text);

// The budget spreadsheet of a report: the columns of the detail band's data texts, and with a
// field RTP the four heading lines and the cell formats. Counts its heading cells from 0.
report::DataSetSheet BudgetSheet(report::Report& qr);

// The SAP files, in the ANSI code page with CR LF line ends. Turnover: one line a row of CDS_OV.
// Profit: one line a row of DostObTb, amounts in the mask.
void WriteSapTurnoverFile(data::DataSet& CDS_OV, const std::string& sapCod, int year, int month,
                          const std::string& path);
void WriteSapProfitFile(data::DataSet& DostObTb, data::DataSet* SubTB, const std::string& sapCod,
                        const std::string& amountMask, int year, int month,
                        const std::string& path);

} // namespace reporting
