// The subject, language, messages and layout options every stock report shares.
#include "reports/stock/StockReportFrame.h"

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/Settings.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/report/LayoutSession.h"
#include "platform/report/NumberMasks.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TPreview_form.h"

namespace stock {

namespace {

// The account of subjects 4 and 5: key 11 (21), or key 13 (23) when that holds "_30".
std::string SettingsAccount(int firstKey) {
    // Trimmed before the comparison, so blanks stored around "_30" don't hide the marker.
    const std::string account = core::Trim(common::GetNastr(6, 30, 311, firstKey));
    // This is a single hop: the value of the second key is returned as found, even when it is
    // empty or "_30" again.
    if (account == "_30")
        return core::Trim(common::GetNastr(6, 30, 311, firstKey + 2));
    return account;
}

// Finds the label by its component name at run time. An empty name or a layout without such a
// label is passed over, so a layout may leave out any of these captions.
void SetCaption(report::Report& rep, const std::string& name, const std::string& text) {
    if (name.empty())
        return;
    if (auto* l = rep.FindAs<report::QRCustomLabel>(name))
        l->SetCaption(text);
}

} // namespace

// Subjects 1 to 3 give fixed codes, while 4 and 5 read the setting again at each call and ignore
// forDvijMat. A subject outside 1 to 5 gives an empty string, not an error.
std::string StockSubjectCode(int subject, bool forDvijMat) {
    switch (subject) {
    case 1:
        return forDvijMat ? "302" : "M";
    case 2:
        return forDvijMat ? "304" : "S";
    case 3:
        return forDvijMat ? "303" : "GP";
    case 4:
        return SettingsAccount(11);
    case 5:
        return SettingsAccount(21);
    default:
        return {};
    }
}

int StockSubjectPreset() {
    const auto n = core::TryStrToInt(core::Trim(common::ReadRegSetting("matORstok")));
    return n && *n >= 0 && *n <= 4 ? *n : 0;
}

// The stored number is one less than the subject: subject 3 is written as "2", and
// StockSubjectPreset then returns 2. The preset accepts 0 to 4, so subjects 1 to 5 survive the
// round trip and others come back as 0.
void SaveStockSubject(int subject) {
    common::WriteRegSetting("matORstok", std::to_string(subject - 1));
}

bool AskStockLanguage(const std::string& title, int& language) {
    // The dialog works on a copy, so a cancelled question leaves the caller's language as it was.
    // A value outside 1 to 3 starts at 1.
    int choice = language >= 1 && language <= 3 ? language : 1;
    if (!reporting::AskRadioChoice(title, "Български", "Английски", "Алтернативен", choice, ""))
        return false;
    language = choice >= 1 && choice <= 3 ? choice : 1;
    return true;
}

std::string NoDataForMonth(int year, int month) {
    const auto& names = core::ProcessFormatSettings().LongMonthNames;
    // Months count from 1 and the names from 0: month 3 reads names[2]. A month out of range
    // leaves the name empty instead of indexing outside the array.
    const std::string name = month >= 1 && month <= 12 ? names[month - 1] : std::string();
    return "Няма  данни за " + name + " " + std::to_string(year) + " година";
}

void ShowStockMessageBox(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtInformation, "PELVA '98", {ui::mbOK});
}

void ShowStockError(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtError, "PELVA '98", {ui::mbOK});
}

void StockYearStep(reporting::ReportStepChain& chain, int& year, int next) {
    const int r = reporting::AskYearStep(year, false);
    // The range is tested only on an OK, so an out-of-range year doesn't hold back the other
    // results, which go straight to the chain.
    if (r == reporting::kStepOk && (year < 1900 || year > 9999)) {
        ShowStockError("Невалидна година!");
        // Leaving before chain.Answer keeps the chain on this step, which is what makes the
        // question come up again.
        return;
    }
    if (chain.Answer(r, next))
        chain.Add("Година", std::to_string(year));
}

void StockMonthStep(reporting::ReportStepChain& chain, int& month, int next) {
    const int r = reporting::AskMonthStep(month, true);
    // The same order as in the year step: refuse a bad month first, and move the chain and list
    // the answer only afterwards.
    if (r == reporting::kStepOk && (month < 1 || month > 12)) {
        ShowStockError("Невалиден месец!");
        return;
    }
    if (chain.Answer(r, next))
        chain.Add("Месец", std::to_string(month));
}

bool KnownStockCode(const char* table, const std::string& code) {
    if (core::Trim(code).empty())
        return true;
    std::string name;
    // The name found is dropped; only whether the lookup succeeded matters here.
    return common::KartNoToName("FBDATA", table, "Text_Text", core::Trim(code), name, true);
}

void ApplyStockLayoutOptions(report::Report& rep, const StockLayoutOptions& options) {
    const common::ClientSession& s = common::CurrentSession();
    std::string firm = s.FirmText("f_text");
    if (firm.empty())
        firm = report::LayoutSession().FirmName;
    SetCaption(rep, "F_Text", firm);
    SetCaption(rep, options.ChiefAccountantLabel, s.FirmText("fschet_text"));
    SetCaption(rep, options.TelephoneLabel, report::LayoutSession().SupportPhone);
    if (auto* logo = rep.FindAs<report::QRCustomLabel>("PelvaLogo")) {
        logo->SetColor(ui::clBlack);
        logo->FontRef().FontColor = ui::clWhite;
    }
    // Both bands are needed for the swap. With either one missing the report's handlers stay
    // untouched.
    if (options.ColumnHeader && options.Continuation) {
        report::QRBand* header = options.ColumnHeader;
        report::QRBand* next = options.Continuation;
        next->SetEnabled(false);
        // The handler already set is kept and called after the bands are switched, so the layout's
        // own code still runs and sees the final state. The lambdas hold plain pointers to the
        // bands, which must live as long as the report can run.
        auto before = rep.BeforePrint;
        rep.BeforePrint = [before, header, next](report::Report& r, bool& print) {
            // Undoes the switch made by the previous run; otherwise a second run would print its
            // first page with the continuation band.
            header->SetEnabled(true);
            next->SetEnabled(false);
            if (before)
                before(r, print);
        };
        auto start = rep.OnStartPage;
        rep.OnStartPage = [start, header, next](report::Report& r) {
            if (r.PageNumber() >= 2) {
                header->SetEnabled(false);
                next->SetEnabled(true);
            }
            if (start)
                start(r);
        };
    }
}

// The page caption and number are measured back from the right edge. With w = 1000 the path ends
// at 880, the caption runs from 890 to 930 and the number from 932 to 1000.
void PlaceStockPageHeader(report::QRBand& header, report::QRLabel& path,
                          report::QRLabel& pageCaption, const std::string& pageText,
                          report::QRSysData& pageNo, report::QRLabel& firm, int w) {
    header.SetHeight(40);
    path.SetBounds(0, 2, w - 120, 16);
    pageCaption.SetCaption(pageText);
    pageCaption.SetBounds(w - 110, 2, 40, 16);
    pageNo.SetData(report::SysDataKind::PageNumber);
    pageNo.SetBounds(w - 68, 2, 68, 16);
    firm.SetBounds(0, 20, w, 16);
}

// With left edges 0, 80, 290 and w = 400, column 0 is 80 - 0 - 2 = 78 wide and the last one 400 -
// 290 = 110. The column isn't checked: it must lie between 0 and one less than the number of
// edges.
int StockColumns::Width(int col, int w) const {
    const auto i = static_cast<std::size_t>(col);
    return i + 1 == Left.size() ? w - Left[i] : Left[i + 1] - Left[i] - 2;
}

void StockColumns::Place(report::QRPrintable& p, int col, int w, int top, int height) const {
    p.SetBounds(Left[static_cast<std::size_t>(col)], top, Width(col, w), height);
}

void PlaceStockTitle(report::QRLabel& title, const ui::Font& font, int w) {
    title.SetFont(font);
    title.SetAlignment(ui::TextAlignment::Center);
    title.SetBounds(0, 2, w, 22);
}

// The left pair ends at 400 and the right pair starts at w - 200, so they overlap when w is below
// 600.
void PlaceStockPageFooter(report::QRBand& footer, report::QRLabel& logo, report::QRLabel& telephone,
                          report::QRLabel& printed, report::QRSysData& printDate, int w) {
    footer.SetHeight(22);
    logo.SetCaption(" Pelva v.98W ");
    logo.SetBounds(0, 3, 90, 16);
    telephone.SetBounds(100, 3, 300, 16);
    printed.SetCaption("Печат");
    printed.SetBounds(w - 200, 3, 60, 16);
    printDate.SetData(report::SysDataKind::DateTime);
    printDate.SetBounds(w - 138, 3, 138, 16);
}

// Works on components that already exist and have their Tag, so call it once the layout is built.
void ApplyStockMasks(ui::Form& layout) {
    const common::ClientSession& s = common::CurrentSession();
    core::DisplayMasks masks;
    masks.AmountMask = s.AmountMask;
    masks.QuantityMask = s.QuantityMask;
    masks.PriceMask = s.PriceMask;
    masks.RateMask = s.RateMask;
    masks.CurrencyAmountMask = s.CurrencyAmountMask;
    report::ApplyReportNumberMasks(layout, masks, s.LongCodesInReports);
}

bool PreviewStockReport(report::Report& rep, const std::string& caption) {
    // The caption is captured by value because the handler stays in the report after this call
    // returns.
    rep.OnPreview = [caption](report::Report& r) { reporting::ShowPreviewModal(r, caption); };
    try {
        rep.Preview();
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
    return true;
}

} // namespace stock
