// The export and mail of a previewed report: the save dialog, the choice of the export, the
// writers (through a temporary file renamed at the end), the budget spreadsheet's heading and
// formats, the SAP files, and the mail hand-off.
#include "reporting/ReportExport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "common/WriteFolders.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/core/Version.h"
#include "platform/core/WritablePaths.h"
#include "platform/data/DataSet.h"
#include "platform/net/DesktopMail.h"
#include "platform/report/DataSetSheets.h"
#include "platform/report/DocumentOutput.h"
#include "platform/report/Output.h"
#include "platform/report/PageFile.h"
#include "platform/report/Report.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"
#include "reporting/NumberAsks.h"

namespace reporting {

// Turns a previewed report into a file and, for the mail button, passes that file to the mail
// client. SaveBTClick drives it: a target is chosen from the settings or the save dialog,
// WriteExport picks the writer for its kind, and the outcome is shown. Writers work on a temporary
// file first, so a failed export does not leave a half-made target. Page exports need prepared
// pages, while the spreadsheet, budget and SAP exports walk data sets. The order of the filter
// entries matters, since ChooseExport and WriteExport test their 1-based numbers.
const char* const kReportExportFilter = "QuickReport file(*.QRP)|*.QRP|"
                                        "HTML File (*.HTM)|*.HTM|"
                                        "RTF File (*.RTF)|*.RTF|"
                                        "Excel File (1) (xls)|*.xls|"
                                        "Excel File (2) (xlsx)|*.xlsx|"
                                        "Portable Document Format (*.PDF)|*.PDF|"
                                        "Budget Report Only (xls)|*.xls|"
                                        "Text File  (txt)|*.txt|"
                                        "Excel File (old export xls)|*.xls|"
                                        "Excel File (old export xlsx)|*.xlsx|"
                                        "RTF File (old rtf) (rtf)|*.rtf|"
                                        "SAP Format (csv)|*.csv|"
                                        "Coma separated (*.csv)|*.csv|"
                                        "Open Office Sheet (*.ods)|*.ods";

namespace report_export {

constexpr const char* kCaption = "PELVA '98";
constexpr const char* kDone = "Експортирането завърши успешно!";
constexpr const char* kSheetDone = "Експортирането приключи успешно!";
constexpr const char* kFailed = "Грешка при експортиране!";
constexpr const char* kPageFooter = "Page &P of &N";
constexpr const char* kMailFailed = "Възникна грешка при изпращане на съобщението!";

// The extension of the file's name (from its last "."), in lower case; empty when none.
std::string ExtensionOf(const std::string& fileName) {
    // Taking the file name first keeps a dot in a folder from counting: "a.b/report" has no
    // extension, while "Report.2024.PDF" gives ".pdf".
    const std::string name = std::filesystem::path(fileName).filename().string();
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : core::LowerCase(name.substr(dot));
}

// Successes are reported through here as well as failures.
void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

bool Flag(int a, int b, int c, int d) {
    return common::ReadBoolSetting(a, b, c, d);
}

// Writes through a temporary file in the target's folder, renamed over the target once
// `write` has finished; the temporary file is removed when it fails.
void WriteThroughTemporary(const std::string& path,
                           const std::function<void(const std::string& tmp)>& write) {
    const std::filesystem::path target(path);
    // A bare file name has no parent, so the current folder is used. Staying in the target's
    // folder keeps the rename within one file system, where it can replace the target in one step.
    const std::filesystem::path dir =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string tmpl = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(tmpl.data());
    if (fd < 0)
        throw core::Error("Файлът " + path + " не може да бъде създаден");
    // mkstemp creates the file for its owner only; the renamed file would otherwise stay
    // unreadable to other users.
    fchmod(fd, 0644);
    ::close(fd);
    try {
        write(tmpl);
        std::error_code ec;
        // The error code form lets a failed rename be reported with the target's path. The throw
        // still passes through the catch below, which removes the temporary file.
        std::filesystem::rename(tmpl, target, ec);
        if (ec)
            throw core::Error("Файлът " + path + " не може да бъде записан: " + ec.message());
    } catch (...) {
        std::remove(tmpl.c_str());
        throw;
    }
}

// Has `write` make the file in a private temporary one, then puts its bytes in place of the
// checked file (see core::WritableFile).
void WriteThroughChecked(const core::WritableFile& target,
                         const std::function<void(const std::string& tmp)>& write) {
    // Made in the temporary root, not beside the target, so only the file already checked is
    // written in the target's folder.
    std::string tmpl = core::TempRoot() + "/pelva-export-XXXXXX";
    const int fd = mkstemp(tmpl.data());
    if (fd < 0)
        throw core::Error("Файлът " + target.Path() + " не може да бъде създаден");
    ::close(fd);
    try {
        write(tmpl);
        // The result is read back in full before the target is touched, so a writer that fails
        // halfway leaves the target's content as it was.
        const auto bytes = core::ReadWholeFile(tmpl);
        if (!bytes)
            throw core::Error("Файлът " + target.Path() + " не може да бъде създаден");
        target.Write(*bytes);
    } catch (...) {
        std::remove(tmpl.c_str());
        throw;
    }
    // The bytes were copied and nothing was renamed, so the temporary file has to be removed after
    // success too.
    std::remove(tmpl.c_str());
}

// Only lengthens: "401" padded to 6 with '0' becomes "401000", and a text already that long is
// returned unchanged.
std::string PadRight(const std::string& text, int width, char fill) {
    std::string out = text;
    for (int n = core::Length(text); n < width; ++n)
        out += fill;
    return out;
}

std::string YearMonth(int year, int month) {
    // Two ints of up to 11 characters, the dot and the terminator just fit in 24. Year 2024 and
    // month 3 give "2024.03".
    char buf[24];
    std::snprintf(buf, sizeof buf, "%d.%02d", year, month);
    return buf;
}

void WriteAnsiLines(const std::string& path, const std::string& utf8) {
    const std::string ansi = core::Utf8ToCp1251(utf8);
    WriteThroughTemporary(path,
                          [&](const std::string& tmp) { core::WriteFileAtomically(tmp, ansi); });
}

// Label n of a band (counted among all its components), or null when it is not a label.
report::QRLabel* LabelOf(report::QRBand* band, std::size_t n) {
    // n is 0-based and counts every component of the band, so adding or reordering components in
    // the report's design changes which label is found.
    if (!band || n >= band->Printables().size())
        return nullptr;
    return dynamic_cast<report::QRLabel*>(band->Printables()[n]);
}

report::QRBand* BandOf(report::Report& qr, report::BandType type) {
    for (report::QRBand* b : qr.Bands())
        if (b->Type() == type)
            return b;
    return nullptr;
}

// The heading cells' formats by their count within one export.
class HeaderFormat {
public:
    // The starting style of each heading cell; Cell changes a copy, so one cell's settings do not
    // carry over to the next.
    HeaderFormat() {
        base_.FontSize = 14;
        base_.Bold = true;
    }
    // The style depends on how many non-blank cells came before, so cells must be passed in
    // heading order and one object must serve the whole heading.
    report::SheetCell Cell(std::string s) {
        report::SheetCell cell{s, base_};
        // A blank cell keeps the base style and does not advance the count. The empty first cell
        // of the title lines therefore does not shift the styles after it.
        if (core::Trim(s).empty() || s == "\t")
            return cell;
        // Texts such as "@1" are placeholders: they show as blanks, yet are counted and styled,
        // because the blank test above looked at the original text.
        if (s.front() == '@')
            cell.Text = "  ";
        report::CellStyle& st = cell.Style;
        using report::CellAlign;
        using report::CellBorder;
        // Counts 0 and 1 are the two title lines of BudgetSheet.
        if (n_ <= 1) {
            st.Align = CellAlign::Center;
            st.FontSize = s.find("200") != std::string::npos ? 10 : 14;
        } else if (n_ <= 4) {
            // Counts 2 to 4 are the placeholder and the first two column labels. They get no
            // bottom border, so they run into the cells beneath.
            st.FontSize = 10;
            st.WordWrap = true;
            st.Top = st.Left = st.Right = CellBorder::Medium;
            st.VerticalCenter = true;
        } else if (n_ <= 10) {
            st.FontSize = 10;
            st.WordWrap = false;
            st.VerticalCenter = true;
            st.Top = st.Bottom = CellBorder::Medium;
            // Counts 5 to 10 are two labels split into three cells each. For 5, 6 and 7, k is 0, 1
            // and 2: right-aligned with a left border, centred, then left-aligned, so the three
            // words read as one caption. Count 8 starts the second group the same way.
            const int k = (n_ - 5) % 3;
            st.Left = k == 0 ? CellBorder::Medium : CellBorder::None;
            st.Align = k == 0 ? CellAlign::Right : k == 1 ? CellAlign::Center : CellAlign::Left;
            // Only the last cell closes the frame on the right; the first group is closed by the
            // left border of the second.
            st.Right = n_ == 10 ? CellBorder::Medium : CellBorder::None;
        } else if (n_ <= 19) {
            // Counts 11 to 19 are the last heading line, three placeholders and six labels.
            st.Align = CellAlign::Center;
            st.Left = CellBorder::Medium;
        }
        ++n_;
        return cell;
    }

private:
    report::CellStyle base_;
    int n_ = 0;
};

// Called for the data set's current row through BudgetSheet's RowStyle. The row's RTP value
// selects the look, and a missing or null RTP gives the default style.
report::CellStyle CellFormat(data::DataSet& ds) {
    report::CellStyle st;
    data::Field* rtp = ds.FindField("RTP");
    if (!rtp || rtp->IsNull())
        return st;
    int kind = -1;
    try {
        // A value that cannot be read as a number costs the row its special format and does not
        // stop the export.
        kind = rtp->AsInteger();
    } catch (const core::Error&) {
        return st;
    }
    // Indexed by RTP, 0 to 3. The low byte of a colour is red: 0x0000CCFF is red FF, green CC and
    // blue 00.
    static constexpr struct {
        int size;
        bool bold;
        ui::Color fill;
    } kFormats[] = {
        {14, true, 0x0000CCFF}, // gold
        {12, true, 0x00C0C0C0}, // 25 % grey
        {10, true, 0x00003300}, // dark green
        {8, false, 0x00FFFFFF}, // white
    };
    // Must come before the table is indexed; other values keep the default style.
    if (kind < 0 || kind > 3)
        return st;
    st.FontSize = kFormats[kind].size;
    st.Bold = kFormats[kind].bold;
    st.Fill = kFormats[kind].fill;
    return st;
}

report::PdfInfo DocumentInfo(const ReportExportSource& source) {
    report::PdfInfo info;
    info.Title = source.QR ? source.QR->ReportTitle : std::string();
    info.Author = "Pelva v." + core::BuiltVersionText();
    // Works without an installed session too: the creator then stays empty.
    if (const common::ClientSession* s = common::InstalledSession())
        info.Creator = s->CurrentUserName;
    return info;
}

// Pages handed over by the source take precedence over those the report itself has prepared. With
// neither, the export ends in an error that SaveBTClick shows.
const report::PreparedPages& PagesOf(const ReportExportSource& source) {
    if (source.Pages)
        return *source.Pages;
    if (source.QR && source.QR->Prepared())
        return *source.QR->Prepared();
    throw core::Error("Справката няма подготвени страници");
}

data::DataSet& DataSetOf(const ReportExportSource& source) {
    if (!source.QR || !source.QR->DataSet())
        throw core::Error("Справката няма набор от данни");
    return *source.QR->DataSet();
}

data::DataSet& Needed(data::DataSet* ds, const char* name) {
    if (!ds)
        throw core::Error(std::string("Липсва набор от данни ") + name);
    return *ds;
}

// The input-resolution step of the pages' spreadsheet; the texts as they stand afterwards.
void AskInputResolution(report::XlsxOptions& options) {
    // These texts are the defaults offered, and the step changes them in place.
    std::string x = "96", y = "96";
    AskNumberRangeStep("Input resolution", x, y, false);
    // A text that is not a number throws here. WriteExport asks before it starts a writer, so no
    // file has been made by then.
    options.InputResolutionX = core::StrToInt(core::Trim(x));
    options.InputResolutionY = core::StrToInt(core::Trim(y));
}

} // namespace report_export

// fileType is the 1-based entry of kReportExportFilter. The tests run in order and many accept
// either the entry or the extension, so an early extension beats a later entry: entry 6 with
// "a.htm" gives Html. Moving a test can change the result for such mixed choices.
ExportKind ChooseExport(int fileType, const std::string& fileName, int sapExp) {
    using namespace report_export;
    const std::string ext = ExtensionOf(fileName);
    // With sapExp 834 a name such as "a.csv" gives the SAP turnover file, with 812 the profit
    // file, and with other values plain CSV.
    const auto sapOrCsv = [sapExp] {
        return sapExp == 834   ? ExportKind::SapTurnover
               : sapExp == 812 ? ExportKind::SapProfit
                               : ExportKind::Csv;
    };
    if (fileType == 1)
        return ExportKind::PageFile;
    // The prefix test accepts ".html" as well as ".htm".
    if (fileType == 2 || ext.starts_with(".htm"))
        return ExportKind::Html;
    if (fileType == 6 || ext == ".pdf")
        return ExportKind::Pdf;
    // Has to precede the ".xls" test near the end, which would turn the budget export into a
    // spreadsheet of the pages. The same holds for entries 9 and 10.
    if (fileType == 7)
        return ExportKind::Budget;
    if (fileType == 9 || fileType == 10)
        return ExportKind::DataSetXlsx;
    if (fileType == 11)
        return ExportKind::Rtf;
    if (fileType == 12 || ext == ".csv")
        return sapOrCsv();
    if (fileType == 13)
        return ExportKind::Csv;
    if (fileType == 14 || ext == ".ods")
        return ExportKind::Ods;
    if (fileType == 3 || ext == ".rtf")
        return ExportKind::Rtf;
    if (fileType == 4 || fileType == 5 || ext == ".xls" || ext == ".xlsx")
        return ExportKind::PagesXlsx;
    // Entry 8 ends here unless its extension matched above, and so does an unknown entry with an
    // unknown extension.
    return ExportKind::Text;
}

// Always returns three texts, cut at the first two blanks; the third keeps the remainder. "a b c
// d" gives "a", "b" and "c d", while "a" gives "a" and two empty texts. BudgetSheet relies on the
// fixed count for its columns.
std::vector<std::string> SplitThreeWords(const std::string& text) {
    std::string rest = core::Trim(text);
    std::vector<std::string> out;
    for (int i = 0; i < 2; ++i) {
        const std::size_t blank = rest.find(' ');
        if (blank == std::string::npos) {
            out.push_back(rest);
            rest.clear();
        } else {
            out.push_back(rest.substr(0, blank));
            rest = rest.substr(blank + 1);
        }
    }
    out.push_back(rest);
    return out;
}

report::DataSetSheet BudgetSheet(report::Report& qr) {
    using namespace report_export;
    if (!qr.DataSet())
        throw core::Error("Справката няма набор от данни");
    data::DataSet& ds = *qr.DataSet();
    report::DataSetSheet sheet;
    sheet.SheetName = "Budget";
    // Data cells get a thin frame on all four sides.
    sheet.DataStyle.Top = sheet.DataStyle.Left = sheet.DataStyle.Right = sheet.DataStyle.Bottom =
        report::CellBorder::Thin;
    // Columns follow the order of the components in the detail band, with their design widths.
    // Components that are not data texts, or whose field the data set lacks, give no column.
    if (report::QRBand* detail = BandOf(qr, report::BandType::Detail))
        for (report::QRPrintable* p : detail->Printables())
            if (auto* t = dynamic_cast<report::QRDBText*>(p); t && ds.FindField(t->DataField()))
                sheet.Columns.push_back({t->DataField(), static_cast<double>(t->Width()), true});
    // Without RTP the sheet is a plain table: no row styles, no heading built from labels, and the
    // column captions setting left at its default.
    if (!ds.FindField("RTP"))
        return sheet;
    sheet.RowStyle = CellFormat;
    // The heading lines below take the place of the automatic captions.
    sheet.ColumnCaptions = false;

    report::QRBand* title = BandOf(qr, report::BandType::Title);
    report::QRBand* header = BandOf(qr, report::BandType::ColumnHeader);
    HeaderFormat format;
    // Each line is added only when every label it names is there; the first missing label ends
    // the heading.
    auto line = [&](std::initializer_list<std::pair<report::QRBand*, std::size_t>> labels,
                    auto build) {
        // All captions are collected before a cell is formatted. A line that lacks a label thus
        // returns without adding cells and without advancing the shared format count.
        std::vector<std::string> captions;
        for (auto [band, n] : labels) {
            report::QRLabel* l = LabelOf(band, n);
            if (!l)
                return false;
            captions.push_back(l->Caption());
        }
        std::vector<report::SheetCell> cells;
        // The build function decides the order of the cells, which is also the order the format
        // counts them in.
        for (std::string& text : build(captions))
            cells.push_back(format.Cell(std::move(text)));
        sheet.Heading.push_back(std::move(cells));
        return true;
    };
    using Texts = std::vector<std::string>;
    // The && chain stops at the first line that fails. The lines added before it stay in the
    // sheet, so a partial heading is an accepted result.
    const bool ok =
        line({{title, 0}},
             [](const Texts& c) {
                 // The empty first text leaves the first column blank and moves the title to the
                 // second.
                 return Texts{"", " " + c[0]};
             }) &&
        line({{title, 1}, {title, 2}},
             [](const Texts& c) {
                 return Texts{"", " " + c[0] + "  " + c[1]};
             }) &&
        line({{header, 4}, {header, 5}, {header, 12}, {header, 13}},
             [](const Texts& c) {
                 // Nine cells: a placeholder, two labels and two labels split into three parts
                 // each. The leading blank of each text is part of the cell.
                 Texts cells{"@1", " " + c[0], " " + c[1]};
                 for (const std::string& label : {c[2], c[3]})
                     for (const std::string& part : SplitThreeWords(label))
                         cells.push_back(" " + part);
                 return cells;
             }) &&
        line({{header, 14}, {header, 15}, {header, 16}, {header, 17}, {header, 18}, {header, 19}},
             [](const Texts& c) {
                 // Three placeholders stand under the first three cells of the line above, so the
                 // six labels fall under its six split parts.
                 Texts cells{"@1", "@2", "@3"};
                 for (const std::string& label : c)
                     cells.push_back(" " + label);
                 return cells;
             });
    (void)ok;
    return sheet;
}

void WriteSapTurnoverFile(data::DataSet& CDS_OV, const std::string& sapCod, int year, int month,
                          const std::string& path) {
    using namespace report_export;
    std::string text;
    // The loop moves the data set's cursor, so the position is kept and put back afterwards.
    const data::DataSet::Bookmark mark = CDS_OV.GetBookmark();
    // One line per row, with Sm filled up with zeros to six characters: code X, Sm 401, debit 10,
    // credit 0 and March 2024 give "X;401000;10;0;2024.03;".
    for (CDS_OV.First(); !CDS_OV.Eof(); CDS_OV.Next())
        text += sapCod + ";" + PadRight(CDS_OV.FieldByName("Sm").AsString(), 6, '0') + ";" +
                CDS_OV.FieldByName("SEDayDt").AsString() + ";" +
                CDS_OV.FieldByName("SEDayKt").AsString() + ";" + YearMonth(year, month) + ";\r\n";
    // The bookmark may be negative or no longer valid; the cursor then stays where the loop left
    // it.
    if (mark >= 0 && CDS_OV.BookmarkValid(mark))
        CDS_OV.GotoBookmark(mark);
    // Written after the cursor is restored, so a failing write does not leave the data set at its
    // end.
    WriteAnsiLines(path, text);
}

void WriteSapProfitFile(data::DataSet& DostObTb, data::DataSet* SubTB, const std::string& sapCod,
                        const std::string& amountMask, int year, int month,
                        const std::string& path) {
    using namespace report_export;
    std::string text;
    const data::DataSet::Bookmark mark = DostObTb.GetBookmark();
    for (DostObTb.First(); !DostObTb.Eof(); DostObTb.Next()) {
        const double dt = DostObTb.FieldByName("SumDT").AsFloat();
        const double kt = DostObTb.FieldByName("SumKT").AsFloat();
        // The net amount goes to one side only. Debit 100 and credit 30 give diff -70, so d is 70
        // and c is 0; equal sums give 0 for both.
        const double diff = kt - dt;
        const double d = diff >= 0 ? 0 : -diff;
        const double c = diff >= 0 ? diff : 0;
        // SubTB is read at the row it stands on for each line, and this loop does not move it
        // itself. Without it the field is empty but its separator stays, so the columns keep their
        // places.
        const std::string alt = SubTB ? SubTB->FieldByName("MS_TextAlt").AsString() : "";
        // The two sums go out as the fields hold them, followed by the net debit and credit in the
        // caller's mask.
        text += sapCod + ";" + DostObTb.FieldByName("Barcode").AsString() + ";" +
                DostObTb.FieldByName("Smetka").AsString() + ";" + alt + ";" +
                DostObTb.FieldByName("SumDT").AsString() + ";" +
                DostObTb.FieldByName("SumKT").AsString() + ";" + core::FormatFloat(amountMask, d) +
                ";" + core::FormatFloat(amountMask, c) + ";" + YearMonth(year, month) + ";\r\n";
    }
    if (mark >= 0 && DostObTb.BookmarkValid(mark))
        DostObTb.GotoBookmark(mark);
    WriteAnsiLines(path, text);
}

namespace {

// Where and how a report is exported: the file, its kind, the dialog's type entry, and the file
// checked for writing when no dialog named it.
struct ExportTarget {
    std::string FileName;
    ExportKind Kind{};
    // Keeps the initial type when no dialog is shown; WriteExport looks at it for the page footer.
    int Entry = kReportExportInitialType;
    // Set only on the mail button's path without a dialog. Its presence makes WriteExport write
    // through the checked file.
    std::optional<core::WritableFile> Checked;
};

// The mail button with the firm's setting saves a PDF under the setting's name without a dialog
// (written only where this workstation allows); otherwise the save dialog names the file and
// its type. Nothing when cancelled or refused.
std::optional<ExportTarget> ChooseExportTarget(ReportExportSource& source, bool mailButton) {
    using namespace report_export;
    const common::ClientSession& session = common::CurrentSession();
    ExportTarget target;
    // The setting's name serves twice: as the file of the direct mail path and as the name the
    // dialog suggests.
    target.FileName = common::GetNastr(4, 802, 900, 9);
    if (Flag(4, 802, 900, 10) && !session.LastDocMailSuffix.empty())
        target.FileName += session.LastDocMailSuffix;
    // An empty name falls through to the dialog even when the setting is on.
    if (mailButton && Flag(4, 802, 900, 12) && !target.FileName.empty()) {
        target.Kind = ExportKind::Pdf;
        // ExtensionOf returns lower case, so a name ending in ".PDF" gets no second extension.
        if (ExtensionOf(target.FileName) != ".pdf")
            target.FileName += ".pdf";
        try {
            // The file is opened for writing before any export work, so a refusal is shown at once
            // and ends the export.
            target.Checked = common::OpenFileToWrite(target.FileName);
        } catch (const core::Error& e) {
            Warn(std::string(kFailed) + "\n" + e.Message());
            return std::nullopt;
        }
        return target;
    }
    ui::SaveFileRequest request;
    request.Title = "Запис на справката";
    request.Filter = kReportExportFilter;
    request.FilterIndex = kReportExportInitialType;
    request.DefaultExt = "QRP";
    request.FileName = target.FileName;
    if (!ui::SaveFileDialog(request))
        return std::nullopt;
    // The dialog returns the user's name and filter entry in the same request that carried the
    // suggestions.
    target.FileName = request.FileName;
    target.Entry = request.FilterIndex;
    target.Kind = ChooseExport(target.Entry, target.FileName, source.SAPExp);
    return target;
}

// Writes the export; the message to show when it is done (none for the mail button's page
// exports). Throws what the writers throw.
const char* WriteExport(ReportExportSource& source, ExportTarget& target, bool mailButton) {
    using namespace report_export;
    const common::ClientSession& session = common::CurrentSession();
    const std::string& fileName = target.FileName;
    const report::PdfInfo info = DocumentInfo(source);
    // Looked up only when a page writer calls it, so exports from a data set work without prepared
    // pages.
    auto pages = [&]() -> const report::PreparedPages& { return PagesOf(source); };
    // The single place that chooses between the two ways of writing; the SAP cases bypass it
    // because their functions write through a temporary file themselves.
    auto write = [&](const std::function<void(const std::string&)>& w) {
        if (target.Checked)
            WriteThroughChecked(*target.Checked, w);
        else
            WriteThroughTemporary(fileName, w);
    };
    // For the mail button the opening mail takes the place of a success message.
    const char* pageDone = mailButton ? nullptr : kDone;
    switch (target.Kind) {
    case ExportKind::PageFile:
        write([&](const std::string& tmp) { report::SavePageFile(pages(), tmp); });
        // Saving the page file gives no message with either button.
        return nullptr;
    case ExportKind::Html:
        write([&](const std::string& tmp) { report::SaveHtml(pages(), tmp, info); });
        return pageDone;
    case ExportKind::Pdf:
        write([&](const std::string& tmp) { report::SavePdf(pages(), tmp, info); });
        return pageDone;
    case ExportKind::Rtf:
        write([&](const std::string& tmp) { report::SaveRtf(pages(), tmp, info); });
        return pageDone;
    case ExportKind::Text:
        write([&](const std::string& tmp) { report::SaveText(pages(), tmp, true); });
        return pageDone;
    case ExportKind::Csv:
        write([&](const std::string& tmp) { report::SaveCsv(pages(), tmp, ';'); });
        return pageDone;
    case ExportKind::PagesXlsx: {
        report::XlsxOptions options;
        // Asked before the file is begun, so the user's answer is not awaited with a temporary
        // file open.
        AskInputResolution(options);
        // The report may be absent when the source brings its own pages; the option is then false.
        options.Landscape =
            source.QR && source.QR->Page.PageOrientation == report::Orientation::Landscape;
        write([&](const std::string& tmp) { report::SaveXlsx(pages(), tmp, options); });
        return pageDone;
    }
    case ExportKind::DataSetXlsx:
    case ExportKind::Ods: {
        data::DataSet& ds = DataSetOf(source);
        report::DataSetSheet sheet;
        const bool ods = target.Kind == ExportKind::Ods;
        sheet.FontName = ods ? "Arial" : "Calibri";
        // Entry 9 gets the page footer; entry 10 and the ODS sheet do not.
        if (target.Entry == 9)
            sheet.Footer = kPageFooter;
        write([&](const std::string& tmp) {
            if (ods)
                report::SaveDataSetOds(ds, sheet, tmp);
            else
                report::SaveDataSetXlsx(ds, sheet, tmp);
        });
        // Data set exports report success for the mail button too, unlike the page exports.
        return kSheetDone;
    }
    case ExportKind::Budget: {
        // BudgetSheet takes a reference, so a missing report has to be caught first.
        if (!source.QR)
            throw core::Error("Няма справка за експортиране");
        report::DataSetSheet sheet = BudgetSheet(*source.QR);
        sheet.Footer = kPageFooter;
        data::DataSet& ds = DataSetOf(source);
        write([&](const std::string& tmp) { report::SaveDataSetXlsx(ds, sheet, tmp); });
        return kSheetDone;
    }
    case ExportKind::SapTurnover:
        WriteSapTurnoverFile(Needed(source.CDS_OV, "CDS_OV"), common::GetNastr(4, 802, 900, 4),
                             source.EGod, source.EMes, fileName);
        return kDone;
    case ExportKind::SapProfit: {
        std::string mask = session.AmountMask;
        // A session without its own mask gets one built from its number of decimals.
        if (mask.empty())
            mask = core::BuildNumberMask(session.AmountDecimals);
        WriteSapProfitFile(Needed(source.DostObTb, "DostObTb"), source.SubTB,
                           common::GetNastr(4, 802, 900, 4), mask, source.EGod, source.EMes,
                           fileName);
        return kDone;
    }
    }
    return nullptr;
}

// The exported file handed to the desktop's mail client with the firm's subject and body.
void MailExport(const std::string& fileName) {
    const common::ClientSession& session = common::CurrentSession();
    net::DesktopMail mail;
    mail.Subject = common::GetNastr(4, 802, 900, 8);
    // The suffix only extends a subject; an empty one stays empty whatever the setting.
    if (!mail.Subject.empty() && report_export::Flag(4, 802, 900, 11) &&
        !session.LastDocMailSuffix.empty())
        mail.Subject += session.LastDocMailSuffix;
    mail.Attachment = fileName;
    // Without an address the user fills it in the mail client.
    if (!core::Trim(session.LastDocMailAddress).empty())
        mail.To = core::Trim(session.LastDocMailAddress);
    mail.Body = common::GetNastr(4, 802, 900, 14);
    // The export is already on disk by now. A mail failure is therefore only shown, and
    // SaveBTClick still returns the file name.
    try {
        net::OpenInMailClient(mail);
    } catch (const std::exception&) {
        ui::ShowPlainMessage(report_export::kMailFailed);
    }
}

} // namespace

std::optional<std::string> SaveBTClick(ReportExportSource& source, bool mailButton) {
    using namespace report_export;
    std::optional<ExportTarget> target = ChooseExportTarget(source, mailButton);
    if (!target || target->FileName.empty())
        return std::nullopt;

    // There is no writer of the old binary spreadsheet format: its types write XLSX.
    std::string note;
    // The kinds whose writers make XLSX; ODS and the other kinds keep the name as chosen.
    const bool spreadsheet = target->Kind == ExportKind::PagesXlsx ||
                             target->Kind == ExportKind::DataSetXlsx ||
                             target->Kind == ExportKind::Budget;
    if (spreadsheet && ExtensionOf(target->FileName) == ".xls") {
        // "report.xls" becomes "report.xlsx". The kind was settled earlier, so the new name does
        // not alter the choice of writer.
        target->FileName += "x";
        // The dialog asked about the name it showed, not about this one.
        std::error_code ec;
        // An error while checking counts as "does not exist", and the question is then skipped.
        if (std::filesystem::exists(target->FileName, ec) &&
            ui::AskYesNo("Файлът " + target->FileName + " съществува. Да бъде ли заменен?") !=
                ui::mrYes)
            return std::nullopt;
        // The leading line break joins the note to the success text; it is cut off when the note
        // is shown alone.
        note = "\nФайлът е записан във формат XLSX: " + target->FileName;
    }

    const char* done = nullptr;
    try {
        // A failure returns before the mail step, so an unfinished export is never attached.
        done = WriteExport(source, *target, mailButton);
    } catch (const std::exception& e) {
        Warn(std::string(kFailed) + "\n" + e.what());
        return std::nullopt;
    }
    // A null message means the writer wants no success box. The note on the changed name is then
    // shown alone, except for the mail button.
    if (done)
        Warn(done + note);
    else if (!note.empty() && !mailButton)
        Warn(note.substr(1));
    // Comes last, when the file stands complete under its final name.
    if (mailButton)
        MailExport(target->FileName);
    // The name really written, including an extension changed above, so the caller can find the
    // file.
    return target->FileName;
}

} // namespace reporting
