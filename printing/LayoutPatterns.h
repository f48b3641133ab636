// What every document layout does the same way: the product label, the firm captions, the
// session's number masks by kind, logos from their four sources, the amount in words, the row
// rectangle's height, the continuation texts of multi-page documents, the preview handler forms,
// the paper of each layout, the layouts that print over no rows, and the checks before a print.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/report/Report.h"

namespace data {
class DataSet;
class Table;
} // namespace data

namespace printing {

// Labels PelvaLogo, PelvaLogo1 and PelvaLogo2 of the report: white on black.
void SetProductLabels(report::Report& rep);

// F_Text (any case, F_Text1) the firm's name, Glav_Schet and F_GlavSchet the chief accountant,
// F_Boss the manager, TelefonL, Tel, Tel1, Tel2 and Telefon the support telephone text.
void SetFirmCaptions(report::Report& rep);

enum class MaskKind { Amount, Quantity, Price, Rate };
// The session's mask of that kind ("#,##0.00" when the session has none).
std::string SessionMask(MaskKind kind);
// Puts the session's mask of that kind on the named labels, texts and expressions of the report;
// names that the report does not have are passed over.
void SetMasks(report::Report& rep, MaskKind kind, std::initializer_list<std::string_view> names);

// Where logos are looked for: the program's folder ("FLOGO.BMP") and the folder of the system
// tables ("FLogo.bmp", "FLogo.jpg", "Logo2.bmp", "Logo2.jpg").
struct LogoFolders {
    std::string Program;
    std::string DbSys;
};
// The folders in use: the executable's folder and the data folder unless set.
LogoFolders& LogoPaths();

enum class LogoSource {
    ProgramFile, // FLOGO.BMP beside the program
    DbSysFLogo,  // FLogo.bmp, else FLogo.jpg, in the system tables' folder
    DbSysLogo2,  // Logo2.bmp, else Logo2.jpg, in the same folder
    ServerLogo1, // the session's logo 1 from the server
    ServerLogo2, // the session's logo 2
};
// Loads the picture; a missing or broken source leaves it empty (false), never an error.
bool LoadLogo(report::QRImage& image, LogoSource source);
// The order layouts' run start: the firm's logo from DbSysF unless the caller keeps its own
// (keepOwn read when the run starts); a logo that cannot be read leaves the picture empty.
std::function<void()> FirmLogoAtRun(report::QRImage& image, const bool& keepOwn);

// "СЛОВОМ: " (with prefix) and the words of the total in leva; empty for a zero total.
void SetAmountInWords(report::QRCustomLabel& label, double total, bool prefix = true);

// 23 for every line the text takes when it wraps at the cell's width in the cell's font.
int RowRectHeight(const report::QRCustomLabel& cell, std::string_view text);

// Starts the handlers of a run in order: each layout adds to the report's BeforePrint.
void AddRunStart(report::Report& rep, std::function<void(report::Report&)> f);

// Continuation texts: the page header phd prints from page 2 with prodLB "Продължение от
// страница №" and the page before; pCount in the footer pFt reads "Продължава на страница №"
// and the next page. After summary prints, pFt goes off and pgFooter (when given) on. Every
// run starts with pFt on and pgFooter off, so a print from the preview has the preview's footers.
struct Continuation {
    report::QRBand* Phd = nullptr;
    report::QRCustomLabel* ProdLB = nullptr;
    report::QRCustomLabel* PCount = nullptr;
    report::QRBand* PFt = nullptr;
    report::QRBand* PGFooter = nullptr;
    report::QRBand* Summary = nullptr;
};
void WireContinuation(report::Report& rep, const Continuation& c);

// The three forms of the preview handler: the shared window (S), the shared window created with
// a caption (C), a window of the layout's own with its print-history key (O).
enum class PreviewForm { Shared, Created, Own };
void ShowPreview(ui::Component& layout, report::Report& rep, PreviewForm form,
                 const std::string& historyKey = {}, const std::string& caption = {});

// Paper, orientation, units and margins of a layout by its class name.
void SetCataloguePaper(report::Report& rep, std::string_view layoutClass);
// The print tables of a layout, work tables of Temp named as the layout names them: the report
// runs over the rows with the head beside them, on the layout's catalogue paper.
void BindPrintTables(report::Report& rep, data::Table& rows, const std::string& rowsName,
                     data::Table& head, const std::string& headName, std::string_view layoutClass);
// Whether the layout prints its head and summary over no rows.
bool PrintsOverNoRows(std::string_view layoutClass);

// Every data text of the report and every name in extra (dataset, field) finds its field;
// else core::Error "Таблицата <table> няма поле <field>" (the table's name, or the dataset's).
void CheckLayoutFields(report::Report& rep,
                       const std::vector<std::pair<data::DataSet*, std::string>>& extra = {});

// The preview of a layout: the fields checked, then, over rows or for a layout that prints over
// none, beforeRun (what the layout's preview handler sets up for the pages: logos, widths) and
// the preview; else "Няма  данни" and no preview. A missing field or a failed run shows its
// message and nothing is previewed. True when the preview opened.
bool PreviewLayout(report::Report& rep, std::string_view layoutClass,
                   const std::vector<std::pair<data::DataSet*, std::string>>& extra = {},
                   const std::function<void()>& beforeRun = {});

} // namespace printing
