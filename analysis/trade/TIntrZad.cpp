// The debts analysis print layout.
#include "analysis/trade/TIntrZad.h"

#include "analysis/accounts/shared/TIntrProd.h"
#include "common/ClientSession.h"
#include "platform/report/PreviewModel.h"

namespace analysis {

namespace {

// Builds on the column font of TIntrProd, so a change to that font also reaches this layout,
// except for size and italic, which are set here.
ui::Font ZadFace(int size, bool bold, bool italic) {
    ui::Font f = TIntrProd::ColumnFont(bold);
    f.Size = size;
    f.Italic = italic;
    return f;
}

// Gives a label a fixed, wrapping box. Call it before adjusting FontRef or AutoStretch, since it
// sets the whole font again.
void ZadPut(report::QRCustomLabel& l, int x, int y, int w, int h, const ui::Font& font,
            ui::TextAlignment align = ui::TextAlignment::Left) {
    l.SetBounds(x, y, w, h);
    l.SetFont(font);
    l.SetAlignment(align);
    l.SetAutoSize(false);
    l.SetWordWrap(true);
}

} // namespace

TIntrZad::TIntrZad(ui::Component* owner) : ui::Form(owner, "IntrZad") {
    BalansQR.ReportUnits = report::Units::MM;
    BalansQR.Page.Paper = report::PaperSize::A4;
    BalansQR.Page.PageOrientation = report::Orientation::Portrait;
    // The handler captures the form, which owns BalansQR as a member, so the pointer holds for as
    // long as the report can call it.
    BalansQR.OnPreview = [this](report::Report& r) { BalansQRPreview(r); };
    const auto C = ui::TextAlignment::Center;

    PageHeaderBand1.SetHeight(26);
    PageHeaderBand1.FrameRef().Bottom = true;
    ZadPut(QRLabel22, 2, 4, 60, 18, ZadFace(11, true, true));
    QRLabel22.SetCaption("Pelva");
    QRLabel22.FontRef().FontColor = ui::clNavy;
    ZadPut(F_Text, 70, 2, 400, 20, ZadFace(12, true, true));
    F_Text.SetCaption(common::FirmText("f_text"));
    ZadPut(QRLabel3, 636, 6, 24, 15, ZadFace(8, true, true));
    QRLabel3.SetCaption("стр.");
    ZadPut(QRSysData2, 664, 7, 37, 15, ZadFace(8, true, true));
    QRSysData2.SetData(report::SysDataKind::PageNumber);

    // The height must hold five stacked rows: the last starts at 98 and is 17 high, ending at 115
    // of 118. Another row needs a taller band.
    QRBand1.SetHeight(118);
    ZadPut(QRLabel4, 0, 4, 715, 30, ZadFace(15, true, true), C);
    QRLabel4.SetCaption("СПРАВКА");
    QRLabel4.FontRef().FontColor = ui::clNavy;
    ZadPut(QRLabel18, 0, 36, 715, 19, ZadFace(11, true, true), C);
    QRLabel18.SetCaption("на");
    // This label, QRLabel5 and QRLabel6 get position and font only; their texts come from the
    // print.
    ZadPut(QRLabel7, 0, 56, 715, 19, ZadFace(11, true, false), C);
    ZadPut(QRLabel5, 2, 78, 711, 19, ZadFace(10, true, true));
    QRLabel5.SetAutoStretch(true);
    ZadPut(QRLabel6, 2, 98, 711, 17, ZadFace(10, true, true));

    QRBand2.SetHeight(26);
    QRBand3.SetHeight(17);
    QRBand3.FrameRef().Top = true;
    SummaryBand1.SetHeight(40);
    SummaryBand1.FrameRef().Top = true;
    // Ends at 20 + 16 = 36, inside the 40 of the summary band.
    ZadPut(QRLabel1, 5, 20, 57, 16, ZadFace(8, true, false));
    QRLabel1.SetCaption("ВСИЧКО:");

    PageFooterBand1.SetHeight(26);
    PageFooterBand1.FrameRef().Top = true;
    ZadPut(QRLabel25, 563, 6, 42, 14, ZadFace(8, true, true));
    QRLabel25.SetCaption("Печат");
    // Its right edge, 615 + 100 = 715, lines up with that of the centred title rows.
    ZadPut(QRSysData3, 615, 6, 100, 15, ZadFace(8, true, false));
    QRSysData3.SetData(report::SysDataKind::DateTime);
}

// Reached through the OnPreview handler set in the constructor; passes this form along with the
// report to the preview window.
void TIntrZad::BalansQRPreview(report::Report& Sender) {
    report::OpenPreviewWindow(*this, Sender);
}

} // namespace analysis
