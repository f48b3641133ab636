// What every stock report shares: the subject and its account family, the subject preset kept
// per user, the language of article names, the no-data messages, and the layout options (firm
// captions, the column captions repeated from the second page).
#pragma once
#include <span>
#include <string>

#include "platform/ui/Graphics.h"

namespace reporting {
class ReportStepChain;
}

namespace ui {
class Form;
}
namespace report {
class Report;
class QRBand;
class QRLabel;
class QRPrintable;
class QRSysData;
} // namespace report

namespace stock {

// The code of the subject's account family sent to the stock operations (1 "M", 2 "S", 3 "GP")
// or, with forDvijMat, the account (1 "302", 2 "304", 3 "303"); subjects 4 and 5 the account of
// setting 6/30/311 key 11 or 21 (key 13 or 23 when that holds "_30"), either way.
std::string StockSubjectCode(int subject, bool forDvijMat);

// The 0-based preset of the subject step from the per-user value "matORstok" (0 when it is no
// number from 0 to 4), and its write-back after the stock lists' subject step.
int StockSubjectPreset();
void SaveStockSubject(int subject);

// "Избор на език" (or the title given) with "Български", "Английски", "Алтернативен"; false when
// it was not confirmed. Language 1..3.
bool AskStockLanguage(const std::string& title, int& language);

inline constexpr const char* kNoReportData = "Няма  данни за справката!";
inline constexpr const char* kNoReportDataCriteria =
    "Няма  данни за справката!\n(отговарящи на посочените критерии)";
inline constexpr const char* kNoData = "Няма  данни!";
inline constexpr const char* kStreamLoadFailed =
    "Възникна грешка при изтегляне на данните от TStream!";
// "Няма  данни за <long month name> <year> година".
std::string NoDataForMonth(int year, int month);
// A message in the program's box captioned "PELVA '98".
void ShowStockMessageBox(const std::string& text);
// The same as an error, for an answer a step asks again.
void ShowStockError(const std::string& text);
// The year and the month steps of a stock wizard on its chain: a year outside 1900-9999 or a
// month outside 1-12 is refused and asked again; an answer moves the chain to next and lists it.
void StockYearStep(reporting::ReportStepChain& chain, int& year, int next);
void StockMonthStep(reporting::ReportStepChain& chain, int& month, int next);
// Whether the catalogue of FBDATA holds the code; an empty code means all and is known.
bool KnownStockCode(const char* table, const std::string& code);

// The fonts of a stock layout: bold for the heads, the title bold at size 12.
struct StockLayoutFonts {
    ui::Font Bold;
    ui::Font Title;
};
inline StockLayoutFonts MakeStockLayoutFonts() {
    StockLayoutFonts f;
    f.Bold.Bold = true;
    f.Title = f.Bold;
    f.Title.Size = 12;
    return f;
}

// The handlers a stock layout takes: the firm captions (F_Text, the chief accountant's label,
// the telephone label, the product label) when it is created; with a continuation band, the
// column header goes off and the continuation band on from the second page, and every run
// starts again with the header.
struct StockLayoutOptions {
    std::string ChiefAccountantLabel;
    std::string TelephoneLabel;
    report::QRBand* ColumnHeader = nullptr;
    report::QRBand* Continuation = nullptr;
};
void ApplyStockLayoutOptions(report::Report& rep, const StockLayoutOptions& options);

// The page header of a stock layout across the printable width w, 40 high: the path on the first
// line with the page caption (pageText) and the page number at its right, the firm's name on the
// second.
void PlaceStockPageHeader(report::QRBand& header, report::QRLabel& path,
                          report::QRLabel& pageCaption, const std::string& pageText,
                          report::QRSysData& pageNo, report::QRLabel& firm, int w);

// The page footer of a stock layout across the printable width w, 22 high: the product label and
// the telephone at the left, "Printed" and the printing date and time at the right.
void PlaceStockPageFooter(report::QRBand& footer, report::QRLabel& logo, report::QRLabel& telephone,
                          report::QRLabel& printed, report::QRSysData& printDate, int w);

// The columns of a stock layout by their left edges: each runs to 2 points short of the next, the
// last to the printable width w.
struct StockColumns {
    std::span<const int> Left;

    int Width(int col, int w) const;
    // The component in the column at top, 16 high unless told.
    void Place(report::QRPrintable& p, int col, int w, int top = 1, int height = 16) const;
};

// The title of a stock layout at the top of its band, centred across the printable width w in
// the title font.
void PlaceStockTitle(report::QRLabel& title, const ui::Font& font, int w);

// The session's masks on the layout's components by Tag.
void ApplyStockMasks(ui::Form& layout);

// The preview window with the caption over the report, modal; the report's pages are prepared
// first. False (nothing shown) when the run fails, with its message.
bool PreviewStockReport(report::Report& rep, const std::string& caption);

} // namespace stock
