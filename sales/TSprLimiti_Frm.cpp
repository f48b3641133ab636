// The print of the clients' credit limits.
#include "sales/TSprLimiti_Frm.h"

#include "platform/report/LayoutSession.h"
#include "platform/report/PreviewModel.h"

namespace sales {

// Sets up the whole layout in code: page, bands, fixed captions and field positions. F_Text and
// Telefon get only their places here, as their texts come from the layout session in FormCreate,
// which runs when OnCreate fires.
TSprLimiti_Frm::TSprLimiti_Frm(ui::Component* owner) : ui::Form(owner, "SprLimiti_Frm") {
    using report::BandType;
    Cust.Name = "Cust";
    QRep.SetDataSet(&Cust);
    QRep.ReportTitle = "Кредитни лимити";
    QRep.Page.Paper = report::PaperSize::Letter;
    QRep.Page.PageOrientation = report::Orientation::Portrait;

    ui::Font bold;
    bold.Bold = true;
    PageHeaderBand1.SetHeight(70);
    QRLabel1.SetCaption("Картотека кредитни лимити на клиенти");
    QRLabel1.SetBounds(0, 4, 640, 22);
    // A copy, so that size 12 stays with the title and the column captions, which take bold
    // further down, keep the default size.
    ui::Font title = bold;
    title.Size = 12;
    QRLabel1.SetFont(title);
    QRLabel2.SetCaption("(4.702).777 Картотека лимити по клиенти");
    QRLabel2.SetBounds(0, 30, 400, 16);
    F_Text.SetBounds(0, 50, 640, 16);

    ColumnHeaderBand1.SetHeight(22);
    ColumnHeaderBand1.FrameRef().Bottom = true;
    QRLabel3.SetCaption("Клиент  №");
    QRLabel3.SetBounds(0, 3, 90, 16);
    QRLabel3.SetFont(bold);
    QRLabel4.SetCaption("Наименование на клиента");
    QRLabel4.SetBounds(100, 3, 380, 16);
    QRLabel4.SetFont(bold);
    QRLabel5.SetCaption("Кредитен Лимит");
    QRLabel5.SetBounds(520, 3, 150, 16);
    QRLabel5.SetFont(bold);
    QRLabel5.SetAlignment(ui::TextAlignment::Right);

    // The fields start at the left edges of their captions in ColumnHeaderBand1 (0, 100 and 520),
    // and the limit is right-aligned to 520 + 150 = 670 in both bands. Move a caption and its
    // field together.
    DetailBand1.SetHeight(18);
    QRDBText1.SetDataSet(&Cust);
    QRDBText1.SetDataField("Cust");
    QRDBText1.SetBounds(0, 1, 90, 16);
    QRDBText2.SetDataSet(&Cust);
    QRDBText2.SetDataField("Text_Text");
    QRDBText2.SetBounds(100, 1, 410, 16);
    QRDBText3.SetDataSet(&Cust);
    QRDBText3.SetDataField("Limit");
    QRDBText3.SetBounds(520, 1, 150, 16);
    QRDBText3.SetAlignment(ui::TextAlignment::Right);
    QRDBText3.SetMask("0.00");

    PageFooterBand1.SetHeight(22);
    PelvaLogo.SetCaption(" Pelva v.98W ");
    PelvaLogo.SetBounds(0, 3, 90, 15);
    Telefon.SetBounds(100, 3, 500, 15);

    OnCreate = [this](ui::Component&) { FormCreate(); };
    QRep.OnPreview = [this](report::Report&) { QRepPreview(); };
}

// Reads the firm's name and the phone once, so the layout session must hold them before OnCreate
// fires.
void TSprLimiti_Frm::FormCreate() {
    F_Text.SetCaption(report::LayoutSession().FirmName);
    Telefon.SetCaption(report::LayoutSession().SupportPhone);
    PelvaLogo.SetColor(ui::clBlack);
    PelvaLogo.FontRef().FontColor = ui::clWhite;
}

void TSprLimiti_Frm::QRepPreview() {
    report::OpenPreviewWindow(*this, QRep);
}

} // namespace sales
