// The page header, title and page footer of the firm's list reports.
#include "reporting/ReportFrame.h"

#include "common/ClientSession.h"

namespace reporting {

void PlacePageHeader(report::QRBand& band, report::QRLabel& firm, report::QRLabel& path,
                     const std::string& pathText, report::QRSysData& pageNo, int width) {
    band.SetHeight(26);
    band.FrameRef().Bottom = true;
    firm.SetBounds(0, 4, width / 2, 18);
    path.SetCaption(pathText);
    path.SetAlignment(ui::TextAlignment::Right);
    path.SetBounds(width / 2, 4, width / 2 - 80, 18);
    auto& page = band.Owner()->Make<report::QRLabel>("PageCap", &band);
    page.SetCaption("стр.");
    page.SetBounds(width - 70, 4, 30, 18);
    pageNo.SetData(report::SysDataKind::PageNumber);
    pageNo.SetBounds(width - 36, 4, 36, 18);
}

void PlaceTitle(report::QRLabel& title, const std::string& text, report::QRLabel& period,
                int width) {
    ui::Font font;
    font.Size = 14;
    font.Bold = true;
    title.SetFont(font);
    title.SetAutoSize(false);
    title.SetAlignment(ui::TextAlignment::Center);
    title.SetCaption(text);
    title.SetBounds(0, 4, width, 24);
    period.SetAutoSize(false);
    period.SetAlignment(ui::TextAlignment::Center);
    period.SetBounds(0, 32, width, 18);
}

void PlacePageFooter(report::QRBand& band, report::QRLabel& maker, report::QRSysData& printedAt,
                     report::QRLabel& product, int width) {
    band.SetHeight(20);
    maker.SetCaption("Pelva");
    maker.SetBounds(0, 3, 150, 15);
    printedAt.SetData(report::SysDataKind::DateTime);
    printedAt.SetBounds(width / 2 - 70, 3, 140, 15);
    product.SetCaption("Печат");
    product.SetAlignment(ui::TextAlignment::Right);
    product.SetBounds(width - 90, 3, 90, 15);
    ui::Font font;
    font.FontColor = ui::clWhite;
    product.SetFont(font);
    product.SetColor(ui::clBlack);
}

void PlaceColumnCaptions(report::QRBand& band, const std::vector<ColumnCaption>& captions,
                         bool wordWrap) {
    int n = 0;
    for (const auto& c : captions) {
        auto& cap = band.Owner()->Make<report::QRLabel>("ColCap" + std::to_string(++n), &band);
        cap.SetCaption(c.Caption);
        cap.SetAlignment(ui::TextAlignment::Center);
        if (wordWrap)
            cap.SetWordWrap(true);
        cap.SetBounds(c.Left + 2, c.Top, c.Width - 4, c.Height);
        cap.SetShrinkFloor(5);
    }
}

void PlaceColumnNumbers(report::QRBand& band, const std::vector<ReportColumn>& columns) {
    band.SetHeight(20);
    band.FrameRef().Top = true;
    band.FrameRef().Bottom = true;
    int n = 0;
    for (const auto& c : columns) {
        ++n;
        auto& cap = band.Owner()->Make<report::QRLabel>("NumCap" + std::to_string(n), &band);
        cap.SetCaption("[ " + std::to_string(n) + " ]");
        cap.SetAlignment(ui::TextAlignment::Center);
        cap.SetBounds(c.Left + 2, 2, c.Width - 4, 16);
    }
}

void SetLandscapeListPage(report::Report& r) {
    r.Page.Paper = report::PaperSize::A4;
    r.Page.PageOrientation = report::Orientation::Landscape;
    r.ReportUnits = report::Units::MM;
    r.Page.TopMargin = 10;
    r.Page.BottomMargin = 10;
    r.Page.LeftMargin = 15;
    r.Page.RightMargin = 10;
    r.Options.FirstPageHeader = true;
    r.Options.LastPageFooter = true;
}

void PlaceGroupHeader(report::QRGroup& group, const std::string& expression, report::QRBand& footer,
                      const std::string& capName, const std::string& caption, int captionLeft,
                      int captionWidth, report::QRLabel& text, int width) {
    group.SetExpression(expression);
    group.SetFooterBand(&footer);
    group.SetHeight(22);
    auto& cap = group.Owner()->Make<report::QRLabel>(capName, &group);
    cap.SetCaption(caption);
    cap.SetBounds(captionLeft, 3, captionWidth, 16);
    const int left = captionLeft + captionWidth + 4;
    text.SetBounds(left, 3, width - left, 16);
    text.SetShrinkFloor(5);
}

std::vector<report::QRLabel*> PlaceTotalsRow(report::QRBand& band, const std::string& caption,
                                             const std::string& prefix,
                                             const std::vector<TotalColumn>& columns, int width) {
    band.SetHeight(20);
    auto& cap = band.Owner()->Make<report::QRLabel>(prefix + "Cap", &band);
    cap.SetCaption(caption);
    cap.SetAlignment(ui::TextAlignment::Right);
    cap.SetBounds(0, 2, (columns.empty() ? width : columns.front().Left) - 4, 16);
    std::vector<report::QRLabel*> amounts;
    for (const auto& c : columns) {
        auto& l = band.Owner()->Make<report::QRLabel>(prefix + c.Name, &band);
        l.SetAlignment(ui::TextAlignment::Right);
        l.SetShrinkFloor(5);
        l.SetBounds(c.Left + 2, 2, width - 4, 16);
        amounts.push_back(&l);
    }
    return amounts;
}

void ShowFirmName(report::QRLabel& label) {
    const auto* s = common::InstalledSession();
    if (!s)
        return;
    const auto it = s->FirmData.find("f_text");
    label.SetCaption(it == s->FirmData.end() ? std::string() : it->second);
}

} // namespace reporting
