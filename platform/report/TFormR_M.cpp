// The base report layout: bands and labels as the derived forms address them.
#include "platform/report/TFormR_M.h"

#include "platform/report/LayoutSession.h"
#include "platform/report/PreviewModel.h"

namespace report {

// Lays out everything that does not depend on the session: page setup, fixed captions and boxes.
// The firm's name and the phone are filled in later by FormCreate, which is bound to OnCreate at
// the end.
TFormR_M::TFormR_M(ui::Component* owner, std::string name) : ui::Form(owner, std::move(name)) {
    SetCaption("FormR_M");
    SetClientWidth(1152);
    SetClientHeight(379);

    R833.Page.Paper = PaperSize::A4;
    R833.Page.PageOrientation = Orientation::Landscape;
    R833.ReportUnits = Units::MM;
    R833.Page.TopMargin = 22;
    R833.Page.BottomMargin = 10;
    R833.Page.LeftMargin = 10;
    R833.Page.RightMargin = 20;
    R833.Options.FirstPageHeader = true;
    R833.Options.LastPageFooter = true;
    R833.PrintIfEmpty = false;
    R833.InitialZoom = PreviewZoom::Fit;
    R833.OnPreview = [this](Report& r) { R833Preview(r); };

    // The boxes at the right edge are placed from this width, so paper, orientation, units and
    // margins are set before it is read.
    const int width = R833.PrintableWidth();

    QRBand2.SetHeight(31);
    QRBand2.FrameRef().Bottom = true;
    ui::Font firm;
    firm.Size = 14; // 19 pixels high
    F_Text.SetFont(firm);
    F_Text.SetBounds(0, 4, 480, 23);
    QRSysData2.SetData(SysDataKind::PageNumber);
    QRSysData2.SetAlignment(ui::TextAlignment::Right);
    QRSysData2.SetBounds(width - 40, 10, 40, 17);
    QRLabel3.SetCaption("стр.");
    QRLabel3.SetAlignment(ui::TextAlignment::Right);
    QRLabel3.SetBounds(width - 74, 10, 30, 17);
    PathL.SetAlignment(ui::TextAlignment::Right);
    // The header's right side is packed from the edge: the number takes the last 40 pixels,
    // QRLabel3 ends 4 before it, and PathL ends 4 before QRLabel3. PathL starts at width - 474 and
    // F_Text ends at 480, so the two stay apart only while width is at least 954.
    PathL.SetBounds(width - 78 - 396, 10, 396, 17);
    Label1.SetCaption("Pelva");
    Label1.SetBounds(8, 0, 40, 13);
    Label1.SetVisible(false);

    QRBand1.SetHeight(88);
    Frame frame;
    frame.Top = frame.Bottom = frame.Left = frame.Right = true;
    frame.Width = 2;
    QRBand1.SetFrame(frame);
    ui::Font title;
    title.Size = 16; // 21 pixels high
    title.Bold = true;
    QRL.SetFont(title);
    // With automatic sizing off, the box keeps the full printable width, so a title set later is
    // still centred on the band.
    QRL.SetAutoSize(false);
    QRL.SetAlignment(ui::TextAlignment::Center);
    QRL.SetBounds(0, 10, width, 28);
    QRLabel5.SetCaption("Година:");
    QRLabel5.SetBounds(12, 56, 56, 17);
    Year.SetBounds(72, 56, 60, 17);
    QRLabel6.SetCaption("Месец:");
    QRLabel6.SetBounds(160, 56, 50, 17);
    Mon.SetBounds(214, 56, 60, 17);

    PageFooterBand1.SetHeight(20);
    PelvaLogo.SetCaption(" Pelva v.98W ");
    PelvaLogo.SetBounds(0, 3, 90, 15);
    Telefon.SetBounds(100, 3, 400, 15);
    QRLabel7.SetCaption("Печат");
    QRLabel7.SetAlignment(ui::TextAlignment::Right);
    // Ends at width - 134, which leaves 9 pixels before the date and time.
    QRLabel7.SetBounds(width - 200, 3, 66, 15);
    QRSysData1.SetData(SysDataKind::DateTime);
    QRSysData1.SetAlignment(ui::TextAlignment::Right);
    QRSysData1.SetBounds(width - 125, 3, 125, 15);

    OnCreate = ui::Bind(this, &TFormR_M::FormCreate);
}

void TFormR_M::FormCreate(ui::Component&) {
    F_Text.SetCaption(LayoutSession().FirmName);
    Telefon.SetCaption(LayoutSession().SupportPhone);
    // The mark prints as white letters on a black box; the two colours need to change together.
    PelvaLogo.SetColor(ui::clBlack);
    PelvaLogo.FontRef().FontColor = ui::clWhite;
}

void TFormR_M::R833Preview(Report& sender) {
    OpenPreviewWindow(*this, sender);
}

} // namespace report
