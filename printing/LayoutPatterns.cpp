// The shared parts of the document layouts.
#include "printing/LayoutPatterns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "common/AmountInWords.h"
#include "common/ClientSession.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/Table.h"
#include "platform/report/LayoutSession.h"
#include "platform/report/PageRenderer.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/MessageDialog.h"

namespace printing {

namespace {

template <class T> T* Named(report::Report& rep, std::string_view name) {
    return rep.FindAs<T>(name);
}

// Names without a matching label are passed over, so one list can serve layouts that name the same
// label differently.
void Caption(report::Report& rep, std::initializer_list<std::string_view> names,
             const std::string& text) {
    for (std::string_view n : names)
        if (auto* l = Named<report::QRCustomLabel>(rep, n))
            l->SetCaption(text);
}

// Gives CheckLayoutFields a name for its error message: the database table where there is one,
// otherwise the dataset's own name.
std::string TableNameOf(data::DataSet& ds) {
    if (auto* t = dynamic_cast<data::Table*>(&ds))
        return t->TableName();
    return ds.Name;
}

void Say(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

} // namespace

void SetProductLabels(report::Report& rep) {
    for (std::string_view n : {"PelvaLogo", "PelvaLogo1", "PelvaLogo2"})
        if (auto* l = Named<report::QRCustomLabel>(rep, n)) {
            l->SetColor(ui::clBlack);
            l->FontRef().FontColor = ui::clWhite;
        }
}

void SetFirmCaptions(report::Report& rep) {
    const common::ClientSession& s = common::CurrentSession();
    std::string firm = s.FirmText("f_text");
    // Just the firm's name has a substitute, taken from the layout session. The other session
    // texts are set as they are, so an empty one blanks its labels.
    if (firm.empty())
        firm = report::LayoutSession().FirmName;
    Caption(rep, {"F_Text", "F_Text1"}, firm);
    Caption(rep, {"Glav_Schet", "F_GlavSchet"}, s.FirmText("fschet_text"));
    Caption(rep, {"F_Boss"}, s.FirmText("fboss_text"));
    Caption(rep, {"TelefonL", "Tel", "Tel1", "Tel2", "Telefon"},
            report::LayoutSession().SupportPhone);
}

// A new MaskKind needs its own case here, because m starts as null and is dereferenced after the
// switch.
std::string SessionMask(MaskKind kind) {
    const common::ClientSession& s = common::CurrentSession();
    const std::string* m = nullptr;
    switch (kind) {
    case MaskKind::Amount:
        m = &s.AmountMask;
        break;
    case MaskKind::Quantity:
        m = &s.QuantityMask;
        break;
    case MaskKind::Price:
        m = &s.PriceMask;
        break;
    case MaskKind::Rate:
        m = &s.RateMask;
        break;
    }
    // An empty session mask falls back to one with grouped thousands and two decimals, whatever
    // the kind, so quantities and rates get two decimals too.
    return m->empty() ? std::string("#,##0.00") : *m;
}

void SetMasks(report::Report& rep, MaskKind kind, std::initializer_list<std::string_view> names) {
    // The mask is copied into the labels now; a later change of the session's mask does not reach
    // them until this is called again.
    const std::string mask = SessionMask(kind);
    for (std::string_view n : names)
        if (auto* l = Named<report::QRCustomLabel>(rep, n))
            l->SetMask(mask);
}

// Returns the one shared object by reference, so changing its folders redirects the later LoadLogo
// calls that read files.
LogoFolders& LogoPaths() {
    static LogoFolders f{core::ExecutableDir(), core::DataDir()};
    return f;
}

// The source decides between files tried in order and bytes held in the session. The result tells
// whether a picture was loaded, and a failed load does not leave this function as a std::exception
// from the two loaders.
bool LoadLogo(report::QRImage& image, LogoSource source) {
    auto fromFiles = [&](const std::string& dir, std::initializer_list<const char*> names) {
        for (const char* n : names) {
            const std::string path = core::IncludeTrailingPathDelimiter(dir) + n;
            if (!core::FileExists(path))
                continue;
            try {
                image.LoadFromFile(path);
                // Leaving at the first success makes the order of the names their priority. A file
                // that exists but cannot be loaded gives way to the next name, so a broken
                // FLogo.bmp still lets FLogo.jpg be tried.
                return true;
            } catch (const std::exception&) {
            }
        }
        return false;
    };
    auto fromBytes = [&](const std::string& bytes) {
        if (bytes.empty())
            return false;
        try {
            // The session keeps the picture's raw bytes in a string; they are copied into a byte
            // vector because the image loads from that type.
            image.LoadFromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    bool ok = false;
    switch (source) {
    case LogoSource::ProgramFile:
        ok = fromFiles(LogoPaths().Program, {"FLOGO.BMP"});
        break;
    case LogoSource::DbSysFLogo:
        ok = fromFiles(LogoPaths().DbSys, {"FLogo.bmp", "FLogo.jpg"});
        break;
    case LogoSource::DbSysLogo2:
        // The two spellings of the bitmap's extension are different files on a case-sensitive file
        // system, so both are tried before the JPEG.
        ok = fromFiles(LogoPaths().DbSys, {"Logo2.Bmp", "Logo2.bmp", "Logo2.jpg"});
        break;
    case LogoSource::ServerLogo1:
        ok = fromBytes(common::CurrentSession().Logo1);
        break;
    case LogoSource::ServerLogo2:
        ok = fromBytes(common::CurrentSession().Logo2);
        break;
    }
    // Drops the picture the image held before, so that a failed load does not print an earlier
    // logo.
    if (!ok)
        image.Clear();
    return ok;
}

// The returned function holds references, so the image and the keepOwn variable must outlive it.
// The flag is read when the function runs, not when it is made, so the caller may still change it
// after wiring.
std::function<void()> FirmLogoAtRun(report::QRImage& image, const bool& keepOwn) {
    return [&image, &keepOwn] {
        if (keepOwn)
            return;
        try {
            LoadLogo(image, LogoSource::DbSysFLogo);
        } catch (const std::exception&) {
        }
    };
}

void SetAmountInWords(report::QRCustomLabel& label, double total, bool prefix) {
    // A zero total leaves the label blank, without the prefix; the same happens below when the
    // conversion throws.
    if (total == 0) {
        label.SetCaption("");
        return;
    }
    std::string words;
    try {
        char buf[64];
        // The conversion takes text, so the amount is first rounded to two decimals: 12.5 is
        // passed as "12.50".
        std::snprintf(buf, sizeof buf, "%.2f", total);
        common::AmountInWords(buf, "1", words);
    } catch (const std::exception&) {
        label.SetCaption("");
        return;
    }
    label.SetCaption((prefix ? "СЛОВОМ: " : "") + words);
}

// A row's frame is 23 high for one line of text and grows by 23 with each further line; empty text
// still gets one line.
int RowRectHeight(const report::QRCustomLabel& cell, std::string_view text) {
    if (text.empty())
        return 23;
    const double line = report::MeasureText(cell.GetFont(), "Ay", 0).Height;
    const double h = report::MeasureText(cell.GetFont(), text, cell.Width()).Height;
    // The small deduction keeps measuring noise from adding a line. With a line of 14 and a text
    // of 42.1 the ratio is 3.007, which becomes 2.997 and rounds up to 3 lines, so 69 high;
    // without it the result would be 4 lines. A line height of zero is kept out of the division
    // and counts as one line.
    const int lines = line > 0 ? static_cast<int>(std::ceil(h / line - 0.01)) : 1;
    return 23 * std::max(1, lines);
}

// Puts f behind the handler already set, so several callers can add steps and they run in the
// order added. Assigning BeforePrint directly afterwards drops the whole chain. f also runs when
// an earlier handler has set print to false.
void AddRunStart(report::Report& rep, std::function<void(report::Report&)> f) {
    auto before = rep.BeforePrint;
    rep.BeforePrint = [before, f](report::Report& r, bool& print) {
        if (before)
            before(r, print);
        f(r);
    };
}

// Sets up the texts and footers of a document that runs over several pages. Parts left null in c
// are skipped. The handlers keep a reference to rep and plain pointers to the bands and labels, so
// these must live as long as the report may run; c itself is not kept.
void WireContinuation(report::Report& rep, const Continuation& c) {
    if (c.Phd) {
        report::QRCustomLabel* prod = c.ProdLB;
        // This replaces a handler the band already had, unlike the run start and the summary
        // below, which keep theirs.
        c.Phd->BeforePrint = [&rep, prod](report::QRBand&, bool& print) {
            // The band is left out on the first page; on page 3 its label names page 2.
            print = rep.PageNumber() > 1;
            if (print && prod)
                prod->SetCaption("Продължение от страница №" +
                                 std::to_string(rep.PageNumber() - 1));
        };
    }
    if (c.PCount)
        c.PCount->OnPrint = [&rep](report::QRPrintable&, std::string& value) {
            // The text is made at print time from the current page, so page 1 announces page 2.
            value = "Продължава на страница №" + std::to_string(rep.PageNumber() + 1);
        };
    report::QRBand* pft = c.PFt;
    report::QRBand* alt = c.PGFooter;
    // The summary swaps the two footers, and that state outlives the run. Resetting it at the
    // start lets a second run of the same report begin with the continuation footer again.
    AddRunStart(rep, [pft, alt](report::Report&) {
        if (pft)
            pft->SetEnabled(true);
        if (alt)
            alt->SetEnabled(false);
    });
    if (c.Summary) {
        auto after = c.Summary->AfterPrint;
        // Once the summary is done nothing continues, so the continuation footer gives way to
        // PGFooter. The swap follows the handler's call and does not look at printed, which is
        // just passed on to the earlier handler.
        c.Summary->AfterPrint = [after, pft, alt](report::QRBand& b, bool printed) {
            if (after)
                after(b, printed);
            if (pft)
                pft->SetEnabled(false);
            if (alt)
                alt->SetEnabled(true);
        };
    }
}

void ShowPreview(ui::Component& layout, report::Report& rep, PreviewForm form,
                 const std::string& historyKey, const std::string& caption) {
    // The shared form keeps the title the report already has, and so does an empty caption.
    if (form != PreviewForm::Shared && !caption.empty())
        rep.ReportTitle = caption;
    // The history text is replaced for the own form even when historyKey is empty; the other forms
    // leave it as it was.
    if (form == PreviewForm::Own)
        rep.PrintHistoryText = historyKey;
    report::OpenPreviewWindow(layout, rep);
}

// The rows drive the report, as its main dataset, and the head is added beside them. The tables
// are named and pointed at the database but not opened here, so the caller has to open them before
// PreviewLayout, which treats inactive rows as empty.
void BindPrintTables(report::Report& rep, data::Table& rows, const std::string& rowsName,
                     data::Table& head, const std::string& headName, std::string_view layoutClass) {
    head.Name = headName;
    rows.Name = rowsName;
    head.SetDatabaseName("Temp");
    rows.SetDatabaseName("Temp");
    rep.SetDataSet(&rows);
    rep.AddDataSet(&head);
    SetCataloguePaper(rep, layoutClass);
}

void SetCataloguePaper(report::Report& rep, std::string_view layoutClass) {
    static constexpr std::array<std::string_view, 11> kLandscape = {"TPrintOtsFaktSRow_2014",
                                                                    "TFmPrnSRBilla",
                                                                    "TfmSravnVedom",
                                                                    "TPremCodePfm",
                                                                    "TPrintOtsFaktSRow_2007",
                                                                    "TZUQZaiavka",
                                                                    "TPrintOtsFaktSRow_BARCODE",
                                                                    "TSabreluZaiavka",
                                                                    "TNuskFaktFm",
                                                                    "TValPKO_Rep",
                                                                    "TPrnPlatejno_Frm"};
    static constexpr std::array<std::string_view, 5> kLetter = {
        "TPrnCashFrm", "TPrnRamstorRazp", "TPrn_PackList", "TPrnOtchFrm", "TPrnBalansFrm"};
    static constexpr std::array<std::string_view, 3> kPixels = {
        "TPrintOtsFaktSRow", "TPrnInvoice_Frm", "TPrnMatrixSklRazp_Frm"};
    // Names are compared whole and by case, so "TPrintOtsFaktSRow" and "TPrintOtsFaktSRow_2014"
    // are separate entries with different paper.
    auto in = [&](auto& list) {
        for (std::string_view n : list)
            if (n == layoutClass)
                return true;
        return false;
    };
    // The common case is set first and the lists override it: a class in none of them gets A4
    // portrait in millimetres with margins of 10. Setting paper, orientation and units anew also
    // clears what an earlier call left.
    rep.Page.Paper = report::PaperSize::A4;
    rep.Page.PageOrientation = report::Orientation::Portrait;
    rep.ReportUnits = report::Units::MM;
    if (in(kLandscape))
        rep.Page.PageOrientation = report::Orientation::Landscape;
    rep.Page.LeftMargin = rep.Page.RightMargin = rep.Page.TopMargin = rep.Page.BottomMargin = 10;
    if (in(kLetter)) {
        rep.Page.Paper = report::PaperSize::Letter;
        rep.ReportUnits = report::Units::Inches;
        // Margins are plain numbers in the report's units, so a block that changes the units must
        // restate them; 0.4 inch is about the 10 mm used above.
        rep.Page.LeftMargin = rep.Page.RightMargin = 0.4;
        rep.Page.TopMargin = rep.Page.BottomMargin = 0.4;
    }
    // These classes are in neither list above, so they stay on A4 portrait and just their units
    // and margins change.
    if (in(kPixels)) {
        rep.ReportUnits = report::Units::Pixels;
        rep.Page.LeftMargin = rep.Page.RightMargin = 20;
        rep.Page.TopMargin = rep.Page.BottomMargin = 30;
    }
    rep.Options.FirstPageHeader = layoutClass != "TFmPrnFakt";
    rep.Options.LastPageFooter = true;
}

// PreviewLayout asks this when the rows are empty: a class listed here is still previewed, while
// others end with the message that there is no data.
bool PrintsOverNoRows(std::string_view layoutClass) {
    static constexpr std::array<std::string_view, 20> kOverNoRows = {
        "TfmRepValOtchet",       "TfmRepAVOtchet",  "TMag_otchetfm",
        "TPremCodePfm",          "TfmGar_Karta",    "TPrnCashFrm",
        "TPrnMatrixSklRazp_Frm", "TZUQZaiavka",     "TSabreluZaiavka",
        "TNuskFaktFm",           "TFRepPKO",        "TPrnPlatejno_Frm",
        "TPrnEFakturaProt_Frm",  "TPrnRamstorRazp", "TPrnMarshrutnaKarta_Frm",
        "TPrintOtsFaktSRow",     "TPrnOtchFrm",     "TPrnBalansFrm",
        "TPrn_PackList",         "TPrnInvoice_Frm"};
    for (std::string_view n : kOverNoRows)
        if (n == layoutClass)
            return true;
    return false;
}

// Finds a missing field before the run starts and throws at the first one, naming table and field.
// The pairs in extra cover fields that are not bound to a text of the layout. Datasets that are
// null or closed are not checked.
void CheckLayoutFields(report::Report& rep,
                       const std::vector<std::pair<data::DataSet*, std::string>>& extra) {
    auto check = [](data::DataSet& ds, const std::string& field) {
        if (!ds.FindField(field))
            throw core::Error("Таблицата " + TableNameOf(ds) + " няма поле " + field);
    };
    for (report::QRBand* b : rep.Bands())
        for (report::QRPrintable* p : b->Printables())
            if (auto* t = dynamic_cast<report::QRDBText*>(p)) {
                // A text without its own dataset is checked against the report's main one.
                data::DataSet* ds = t->DataSet() ? t->DataSet() : rep.DataSet();
                if (ds && ds->Active() && !t->DataField().empty())
                    check(*ds, t->DataField());
            }
    for (const auto& [ds, field] : extra)
        if (ds && ds->Active())
            check(*ds, field);
}

bool PreviewLayout(report::Report& rep, std::string_view layoutClass,
                   const std::vector<std::pair<data::DataSet*, std::string>>& extra,
                   const std::function<void()>& beforeRun) {
    try {
        CheckLayoutFields(rep, extra);
        data::DataSet* rows = rep.DataSet();
        // No dataset, a closed one and one without records count alike as empty.
        const bool empty = !rows || !rows->Active() || rows->RecordCount() == 0;
        if (empty && !PrintsOverNoRows(layoutClass)) {
            Say("Няма  данни");
            return false;
        }
        // Set on each run that gets this far, so a true left by an earlier empty run does not stay
        // once there are rows.
        rep.PrintIfEmpty = empty;
        // Goes back to the first record before beforeRun, so that the callback finds the rows at
        // their start.
        if (rows)
            rows->First();
        // Runs after the field and row checks, so a refused preview does not trigger its side
        // effects.
        if (beforeRun)
            beforeRun();
        rep.Preview();
        return true;
    } catch (const core::Error& e) {
        // Errors of the core type, from the checks, the callback or the preview, are shown to the
        // user and become false; other exceptions pass on to the caller.
        Say(e.what());
        return false;
    }
}

} // namespace printing
