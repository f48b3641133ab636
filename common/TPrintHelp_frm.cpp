// The print layout of a pick list.
#include "common/TPrintHelp_frm.h"

#include "common/ClientSession.h"
#include "platform/report/PreviewModel.h"

namespace common {

TPrintHelp_frm::TPrintHelp_frm(ui::Component* owner) : ui::Form(owner, "PrintHelp_frm") {
    PrnCDS.Name = "PrnCDS";
    QRep.SetDataSet(&PrnCDS);
    QRep.ReportUnits = report::Units::MM;
    QRep.Page.Paper = report::PaperSize::A4;
    QRep.Page.PageOrientation = report::Orientation::Portrait;
    QRep.Options.FirstPageHeader = true;
    QRep.Options.LastPageFooter = true;
    QRep.PrintIfEmpty = true;
    QRep.OnPreview = [this](report::Report& r) { QRepPreview(r); };

    const int width = QRep.PrintableWidth();
    TitleBand1.SetHeight(34);
    ui::Font titleFont;
    titleFont.Name = "Times New Roman";
    titleFont.Size = 14;
    titleFont.Bold = true;
    HlpTitle.SetFont(titleFont);
    HlpTitle.SetAutoSize(false);
    HlpTitle.SetAlignment(ui::TextAlignment::Center);
    HlpTitle.SetBounds(0, 6, width, 24);

    PageHeaderBand1.SetHeight(24);
    F_Text.SetBounds(0, 4, width / 2, 17);
    F_Text.SetCaption(FirmText("f_text"));
    PathL.SetAutoSize(false);
    PathL.SetAlignment(ui::TextAlignment::Right);
    PathL.SetBounds(width / 2, 4, width / 2 - 70, 17);
    ui::Font pageFont;
    pageFont.Bold = true;
    pageFont.Italic = true;
    PageL.SetCaption("стр.");
    PageL.SetFont(pageFont);
    PageL.SetBounds(width - 60, 4, 30, 17);
    PageNo.SetData(report::SysDataKind::PageNumber);
    PageNo.SetFont(pageFont);
    PageNo.SetBounds(width - 28, 4, 28, 17);

    ColumnHeaderBand1.SetHeight(24);
    DetailBand1.SetHeight(16);
    SummaryBand1.SetHeight(8);

    PageFooterBand1.SetHeight(22);
    FooterLine.SetShape(report::ShapeKind::HorLine);
    FooterLine.SetPenColor(ui::clNavy);
    FooterLine.SetBounds(0, 0, width, 2);
    MakerL.SetCaption("Orvanteks Ltd.");
    MakerL.SetBounds(0, 4, 120, 16);
    ProductL.SetCaption("PELVA");
    ProductL.SetColor(ui::clBlack);
    ui::Font productFont;
    productFont.Bold = true;
    productFont.FontColor = ui::clWhite;
    ProductL.SetFont(productFont);
    ProductL.SetBounds(130, 4, 60, 16);
    PrintedL.SetCaption("Печат");
    PrintedL.SetBounds(width - 200, 4, 50, 16);
    PrintedAt.SetData(report::SysDataKind::DateTime);
    PrintedAt.SetBounds(width - 145, 4, 145, 16);
}

void TPrintHelp_frm::QRepPreview(report::Report& Sender) {
    report::OpenPreviewWindow(*this, Sender);
}

} // namespace common
