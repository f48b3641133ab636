// The cash count's print: one report per page of the window, joined when foreign money was
// counted.
#include "cash/TPrnCashList_Frm.h"

#include "cash/SessionMasks.h"
#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/report/NumberMasks.h"
#include "reporting/TPreview_form.h"

namespace cash {

namespace {

// Prints a cash count as up to three reports, one per currency. The constructor builds the pages
// through one layout routine and registers a callback that picks the reports of the composite;
// Fill then copies the counts, stores the dollar and euro totals and sets the captions; Preview
// shows the leva report or the composite. The two stored totals decide both Preview's choice and
// the callback's, so Fill has to run before Preview: until then both are 0 and only the leva
// report is shown.
std::string ListAmount(double v) {
    return core::FormatFloat(SessionAmountMask(), v);
}

std::string FirmText(const char* key) {
    const auto* s = common::InstalledSession();
    if (!s)
        return {};
    // A missing key gives an empty text, as a missing session does, so the firm's line just stays
    // blank.
    const auto it = s->FirmData.find(key);
    return it == s->FirmData.end() ? std::string() : it->second;
}

} // namespace

TPrnCashList_Frm::TPrnCashList_Frm(ui::Component* owner) : ui::Form(owner, "PrnCashList_Frm") {
    // Only the leva page has coin columns and a coin total. Fill addresses the pages by index, so
    // 0, 1 and 2 have to stay leva, dollar and euro.
    BuildPage(Pages[0], QRep, Cash, "Касов опис лева", true);
    BuildPage(Pages[1], QuickRep1, Dolar, "Касов опис $", false);
    BuildPage(Pages[2], QuickRep2, Euro, "Касов опис €", false);
    QRCR.OnAddReports = [this](report::QRCompositeReport& c) {
        // The list is rebuilt from empty on each call; otherwise a second preview would add the
        // same reports again. The totals are read at that moment, not when the callback is set.
        c.Reports.clear();
        c.Reports.push_back(&QRep);
        if (dolarTotal_ > 0)
            c.Reports.push_back(&QuickRep1);
        if (euroTotal_ > 0)
            c.Reports.push_back(&QuickRep2);
    };
    FormCreate();
}

void TPrnCashList_Frm::BuildPage(Page& page, report::Report& qr, data::MemTable& ds,
                                 const char* title, bool coins) {
    // The report's name prefixes the names of its components and its table, which keeps them
    // distinct across the three pages.
    const std::string n = qr.Name();
    page.QR = &qr;
    qr.Page.Paper = report::PaperSize::A4;
    qr.Page.PageOrientation = report::Orientation::Portrait;
    qr.ReportUnits = report::Units::MM;
    qr.Page.TopMargin = qr.Page.BottomMargin = 10;
    qr.Page.LeftMargin = 15;
    qr.Page.RightMargin = 10;
    qr.Options.FirstPageHeader = true;
    qr.Options.LastPageFooter = true;
    // A count without rows still prints its page with headings and totals.
    qr.PrintIfEmpty = true;
    ds.Name = n + "Rows";
    qr.SetDataSet(&ds);
    // Read after the paper, orientation and margins are set, because the width depends on them and
    // the positions below are derived from it.
    const int w = qr.PrintableWidth();
    const auto label = [this, &n](const std::string& name, report::QRBand& band,
                                  const std::string& caption, int left, int top, int width,
                                  bool right = false) {
        auto& l = Make<report::QRLabel>(n + name, &band);
        l.SetCaption(caption);
        l.SetBounds(left, top, width, 16);
        l.SetShrinkFloor(5);
        if (right)
            l.SetAlignment(ui::TextAlignment::Right);
        return &l;
    };

    auto& header = Make<report::QRBand>(n + "Header", &qr, report::BandType::PageHeader);
    header.SetHeight(24);
    header.FrameRef().Bottom = true;
    page.F_text = label("F_text", header, "", 0, 4, w / 2);
    page.PathL = label("PathL", header, "", w / 2, 4, w / 2 - 80, true);
    label("PageCap", header, "стр.", w - 70, 4, 30, true);
    auto& pageNo = Make<report::QRSysData>(n + "PageNo", &header);
    pageNo.SetData(report::SysDataKind::PageNumber);
    pageNo.SetBounds(w - 36, 4, 36, 16);

    auto& titleBand = Make<report::QRBand>(n + "TitleBand", &qr, report::BandType::Title);
    titleBand.SetHeight(70);
    page.Title = label("Title", titleBand, title, 0, 6, w);
    page.Title->SetAlignment(ui::TextAlignment::Center);
    ui::Font big;
    big.Size = 14;
    big.Bold = true;
    page.Title->SetFont(big);
    // The label helper gives a height of 16, too low for the 14-point title, so the bounds are set
    // again with 24.
    page.Title->SetBounds(0, 6, w, 24);
    page.DateL = label("DateL", titleBand, "", 0, 32, w);
    page.DateL->SetAlignment(ui::TextAlignment::Center);
    // Six columns with coins, three without: a width of 720 gives columns of 120 or 240, each with
    // 4 left free as a gap.
    const int col = coins ? w / 6 : w / 3;
    const char* heads[] = {"Банкноти", "Брой", "Стойност", "Монети", "Брой", "Стойност"};
    for (int i = 0; i < (coins ? 6 : 3); ++i)
        label("Head" + std::to_string(i), titleBand, heads[i], i * col, 52, col - 4, i % 3 != 0);

    auto& detail = Make<report::QRBand>(n + "Detail", &qr, report::BandType::Detail);
    detail.SetHeight(18);
    const char* fields[] = {"BCap", "BKol", "BValue", "MCap", "MKol", "MValue"};
    // Uses the same column step and the same i % 3 test as the headings, so each value lines up
    // under its heading: columns 0 and 3 stay left-aligned and the others go right. The table
    // filled later needs fields with these names.
    for (int i = 0; i < (coins ? 6 : 3); ++i) {
        auto& t = Make<report::QRDBText>(n + fields[i], &detail);
        t.SetDataSet(&ds);
        t.SetDataField(fields[i]);
        t.SetBounds(i * col, 1, col - 4, 16);
        if (i % 3 != 0)
            t.SetAlignment(ui::TextAlignment::Right);
    }

    auto& summary = Make<report::QRBand>(n + "Summary", &qr, report::BandType::Summary);
    summary.SetHeight(110);
    summary.FrameRef().Top = true;
    page.Sum = label("ObSum", summary, "", 0, 6, w);
    // Coins stays null on the dollar and euro pages, so it may be used through Pages[0] only.
    if (coins)
        page.Coins = label("Parts", summary, "", 0, 26, w);
    label("KasierCap", summary, "КАСИЕР:", 0, 56, 80);
    page.Sastavil = label("Sastavil", summary, "", 0, 84, w);

    auto& footer = Make<report::QRBand>(n + "Footer", &qr, report::BandType::PageFooter);
    footer.SetHeight(20);
    label("Maker", footer, "Pelva", 0, 3, 150);
    auto& at = Make<report::QRSysData>(n + "PrintedAt", &footer);
    at.SetData(report::SysDataKind::DateTime);
    at.SetBounds(w / 2 - 70, 3, 140, 15);
    label("Printed", footer, "Печат", w - 90, 3, 90, true);
}

void TPrnCashList_Frm::FormCreate() {
    // Dereferences the labels that BuildPage stores, so this has to run after all three pages are
    // built.
    for (Page& p : Pages)
        p.F_text->SetCaption(FirmText("f_text"));
}

void TPrnCashList_Frm::Fill(data::MemTable& cash, data::MemTable& dolar, data::MemTable& euro,
                            const std::string& date) {
    // The reports are bound to the form's own tables, so the counts are copied into these instead
    // of binding the reports anew.
    Cash.CopyDataSet(cash, true);
    Dolar.CopyDataSet(dolar, true);
    Euro.CopyDataSet(euro, true);
    const auto sum = [](data::MemTable& ds, const char* field) {
        // An inactive table counts as 0, so a currency that was not counted adds no page.
        return ds.Active() ? ds.Sum(field) : 0.0;
    };
    const double bLeva = sum(Cash, "BS"), mLeva = sum(Cash, "MS");
    dolarTotal_ = sum(Dolar, "BS");
    euroTotal_ = sum(Euro, "BS");
    for (Page& p : Pages) {
        p.PathL->SetCaption("3.350.384");
        const auto* s = common::InstalledSession();
        p.Sastavil->SetCaption("Съставител: " + (s ? s->CurrentUserName : std::string()));
    }
    Pages[0].DateL->SetCaption("Към дата: " + date);
    // The grand total covers notes and coins together: 150 in notes and 3.20 in coins give 153.20,
    // while the Coins label below shows the two parts.
    Pages[0].Sum->SetCaption("Обща сума: " + ListAmount(bLeva + mLeva) + " лв.");
    Pages[0].Coins->SetCaption("Банкноти : " + ListAmount(bLeva) +
                               " лв.    Монети: " + ListAmount(mLeva) + " лв.");
    Pages[1].Sum->SetCaption("Обща сума: " + ListAmount(dolarTotal_) + " $");
    Pages[2].Sum->SetCaption("Обща сума: " + ListAmount(euroTotal_) + " €");
    // Puts each table back on its first row, so that the position left by copying or summing does
    // not matter.
    for (data::MemTable* ds : {&Cash, &Dolar, &Euro})
        ds->First();
    // The masks are applied after the contents are set; without a session the reports keep the
    // formats they have.
    if (const auto* s = common::InstalledSession()) {
        const core::DisplayMasks masks{s->AmountMask, s->QuantityMask, s->PriceMask, s->RateMask,
                                       s->CurrencyAmountMask};
        report::ApplyReportNumberMasks(*this, masks, s->LongCodesInReports);
    }
}

void TPrnCashList_Frm::Preview() {
    if (Composite())
        reporting::ShowPreviewModal(QRCR, "Касов опис");
    else
        reporting::ShowPreviewModal(QRep, "Касов опис");
}

} // namespace cash
