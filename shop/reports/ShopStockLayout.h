// What the shop stock layouts share: the page header, the title with the year and the month, the
// page footer with the firm's captions, and the column captions they keep.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include "reports/stock/StockReportFrame.h"

namespace shop {

// The head every shop stock layout has: its rows, the page header and the title band with the
// year and the month.
class ShopStockLayoutHead : public ui::Form {
public:
    ShopStockLayoutHead(ui::Component* owner, const std::string& name) : ui::Form(owner, name) {}

    // The rows of Mag_Nal.
    data::MemTable Temp;

    report::Report QRep{this, "QRep"};
    report::QRBand PageHeader{this, "PageHeader", &QRep, report::BandType::PageHeader};
    report::QRLabel PathL{this, "PathL", &PageHeader};
    report::QRLabel PageL{this, "PageL", &PageHeader};
    report::QRSysData PageNo{this, "PageNo", &PageHeader};
    report::QRLabel F_Text{this, "F_Text", &PageHeader};

    report::QRBand TitleBand{this, "TitleBand", &QRep, report::BandType::Title};
    report::QRLabel TitleL{this, "TitleL", &TitleBand};
    report::QRLabel YearL{this, "YearL", &TitleBand};
    report::QRLabel YearV{this, "YearV", &TitleBand};
    report::QRLabel MonthL{this, "MonthL", &TitleBand};
    report::QRLabel MonthV{this, "MonthV", &TitleBand};
};

// The bands of a layout whose members carry the shop stock layouts' names (PageHeader, PathL,
// TitleL, YearL, ..., PageFooter, PelvaLogo, Tel): the title over the printable width w, the
// year and month labels under it, the footer, and the firm's name and accountant.
template <class Layout>
void PlaceShopStockFrame(Layout& l, const std::string& title, int titleHeight, int w) {
    const auto fonts = stock::MakeStockLayoutFonts();
    stock::PlaceStockPageHeader(l.PageHeader, l.PathL, l.PageL, "Стр.", l.PageNo, l.F_Text, w);
    l.TitleBand.SetHeight(titleHeight);
    l.TitleL.SetCaption(title);
    stock::PlaceStockTitle(l.TitleL, fonts.Title, w);
    l.YearL.SetCaption("Година :");
    l.YearL.SetBounds(0, 30, 70, 16);
    l.YearV.SetBounds(72, 30, 60, 16);
    l.MonthL.SetCaption("Месец :");
    l.MonthL.SetBounds(140, 30, 60, 16);
    l.MonthV.SetBounds(202, 30, 120, 16);
    stock::PlaceStockPageFooter(l.PageFooter, l.PelvaLogo, l.Tel, l.PrintedL, l.PrintDate, w);
    stock::StockLayoutOptions options;
    options.ChiefAccountantLabel = "F_Schet";
    options.TelephoneLabel = "Tel";
    stock::ApplyStockLayoutOptions(l.QRep, options);
}

// A bold column caption "Head<n>" on the band, kept in captions.
report::QRLabel& AddShopStockCaption(ui::Component* owner,
                                     std::vector<std::unique_ptr<report::QRLabel>>& captions,
                                     report::QRBand& band, const std::string& text);

// Right-aligned text.
void AlignShopStockRight(report::QRCustomLabel& label);

} // namespace shop
