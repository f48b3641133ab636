// The print layout of a stock availability level.
#include "analysis/trade/TIntrNal.h"

#include "analysis/accounts/shared/TIntrProd.h"
#include "common/ClientSession.h"
#include "platform/report/PreviewModel.h"

namespace analysis {

namespace {

// Starts from the column font shared through TIntrProd, so apart from size and italic every
// attribute here follows that font.
ui::Font NalFace(int size, bool bold, bool italic) {
    ui::Font f = TIntrProd::ColumnFont(bold);
    f.Size = size;
    f.Italic = italic;
    return f;
}

// Bounds stay as given because auto-size is off; a text wider than w wraps inside the box. The
// font is replaced whole, so colour or stretch settings belong after this call.
void NalPut(report::QRCustomLabel& l, int x, int y, int w, int h, const ui::Font& font,
            ui::TextAlignment align = ui::TextAlignment::Left) {
    l.SetBounds(x, y, w, h);
    l.SetFont(font);
    l.SetAlignment(align);
    l.SetAutoSize(false);
    l.SetWordWrap(true);
}

} // namespace

TIntrNal::TIntrNal(ui::Component* owner) : ui::Form(owner, "IntrNal") {
    // The label bounds below are not millimetres: A4 portrait is 210 mm wide, while the title
    // lines span 715.
    BalansQR.ReportUnits = report::Units::MM;
    BalansQR.Page.Paper = report::PaperSize::A4;
    BalansQR.Page.PageOrientation = report::Orientation::Portrait;
    BalansQR.OnPreview = [this](report::Report& r) { report::OpenPreviewWindow(*this, r); };
    const auto C = ui::TextAlignment::Center;

    PageHeaderBand1.SetHeight(26);
    PageHeaderBand1.FrameRef().Bottom = true;
    NalPut(F_Text, 7, 2, 400, 20, NalFace(12, true, true));
    F_Text.SetCaption(common::FirmText("f_text"));
    NalPut(QRLabel3, 636, 6, 24, 15, NalFace(8, true, true));
    QRLabel3.SetCaption("стр.");
    NalPut(QRSysData2, 664, 7, 37, 15, NalFace(8, true, true));
    QRSysData2.SetData(report::SysDataKind::PageNumber);

    QRBand1.SetHeight(100);
    NalPut(QRLabel4, 0, 7, 715, 33, NalFace(15, true, true), C);
    QRLabel4.SetCaption("СПРАВКА");
    QRLabel4.FontRef().FontColor = ui::clNavy;
    // No caption is set here for this label or for QRLabel5, so both stay without text until the
    // print supplies it.
    NalPut(QRLabel7, 0, 41, 715, 28, NalFace(13, true, false), C);
    NalPut(QRLabel18, 2, 74, 248, 19, NalFace(11, true, true));
    QRLabel18.SetCaption("на");
    // Shares its row with QRLabel18: that one ends at 2 + 248 = 250, this one starts at 254 and
    // ends at 254 + 461 = 715, the right edge of the title.
    NalPut(QRLabel5, 254, 74, 461, 19, NalFace(11, true, true));
    QRLabel5.SetAutoStretch(true);

    // Only the heights and the rule are fixed here; the column labels are added by the print.
    QRBand2.SetHeight(40);
    QRBand3.SetHeight(17);
    QRBand3.FrameRef().Top = true;
    SummaryBand1.SetHeight(40);
    SummaryBand1.FrameRef().Top = true;
    NalPut(QRLabel1, 5, 22, 57, 16, NalFace(8, true, false));
    QRLabel1.SetCaption("ВСИЧКО:");
}

} // namespace analysis
