// The report of running service contracts.
#include "contracts/TSprUslDog_Frm.h"

#include "platform/report/LayoutSession.h"
#include "platform/report/PreviewModel.h"

namespace contracts {

TSprUslDog_Frm::TSprUslDog_Frm(ui::Component* owner) : ui::Form(owner, "SprUslDog_Frm") {
    Dog.Name = "Dog";
    QRep.SetDataSet(&Dog);
    QRep.ReportTitle = "Договори по услуги";
    QRep.Page.Paper = report::PaperSize::A4;
    QRep.Page.PageOrientation = report::Orientation::Portrait;

    ui::Font bold;
    bold.Bold = true;
    ui::Font title = bold;
    title.Size = 12;
    PageHeaderBand1.SetHeight(50);
    QRLabel1.SetCaption("Договори по услуги");
    QRLabel1.SetBounds(0, 4, 640, 22);
    QRLabel1.SetFont(title);
    F_Text.SetBounds(0, 30, 640, 16);

    ColumnHeaderBand1.SetHeight(22);
    ColumnHeaderBand1.FrameRef().Bottom = true;
    const struct {
        report::QRLabel* label;
        const char* caption;
        int left, width;
        bool right;
    } heads[] = {
        {&QRLabel2, "№ дог.", 0, 60, false},    {&QRLabel3, "Дата", 64, 70, false},
        {&QRLabel4, "Клиент", 138, 180, false}, {&QRLabel5, "Обект", 322, 150, false},
        {&QRLabel6, "Звено", 476, 110, false},  {&QRLabel7, "Сума", 590, 80, true},
    };
    for (const auto& h : heads) {
        h.label->SetCaption(h.caption);
        h.label->SetBounds(h.left, 3, h.width, 16);
        h.label->SetFont(bold);
        if (h.right)
            h.label->SetAlignment(ui::TextAlignment::Right);
    }

    DetailBand1.SetHeight(18);
    const struct {
        report::QRDBText* text;
        const char* field;
        int left, width;
    } cells[] = {
        {&DbID, "ID", 0, 60},
        {&DbData, "DATA", 64, 70},
        {&DbKlient, "NKlient", 138, 180},
        {&DbText, "TEXT_TEXT", 322, 150},
        {&DbZveno, "NZveno", 476, 110},
        {&DbSuma, "SUMA", 590, 80},
    };
    for (const auto& c : cells) {
        c.text->SetDataSet(&Dog);
        c.text->SetDataField(c.field);
        c.text->SetBounds(c.left, 1, c.width, 16);
    }
    DbSuma.SetAlignment(ui::TextAlignment::Right);
    DbSuma.SetMask("0.00");

    OnCreate = [this](ui::Component&) { F_Text.SetCaption(report::LayoutSession().FirmName); };
    QRep.OnPreview = [this](report::Report&) { QRepPreview(); };
}

void TSprUslDog_Frm::QRepPreview() {
    report::OpenPreviewWindow(*this, QRep);
}

} // namespace contracts
