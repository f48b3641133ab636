// The print layout of a trade analysis level.
#include "analysis/accounts/shared/TIntrProd.h"

#include "common/ClientSession.h"
#include "platform/report/PreviewModel.h"

namespace analysis {

namespace {

// The constructor sets up the whole fixed part of the layout: bands, captions, fonts and the three
// money columns, with the report reading its rows from MemTable. Face and Put give each label its
// font and box, and Face builds on ColumnFont, so the fixed labels and the columns added by a
// print share one typeface. QRLabel7 and QRLabel5 get a place but no caption here. MemTable has no
// fields yet either: Suma, DDS and Obshto must be defined under these names before the report is
// prepared.
ui::Font Face(int size, bool bold, bool italic) {
    ui::Font f = TIntrProd::ColumnFont(bold);
    f.Size = size;
    f.Italic = italic;
    return f;
}

// Auto-size is turned off so that the given bounds hold whatever the text; a long text wraps
// inside its box.
void Put(report::QRCustomLabel& l, int x, int y, int w, int h, const ui::Font& font,
         ui::TextAlignment align = ui::TextAlignment::Left) {
    l.SetBounds(x, y, w, h);
    l.SetFont(font);
    l.SetAlignment(align);
    l.SetAutoSize(false);
    l.SetWordWrap(true);
}

} // namespace

ui::Font TIntrProd::ColumnFont(bool bold) {
    ui::Font f;
    f.Name = "DejaVu Serif";
    f.Size = 8;
    f.Bold = bold;
    return f;
}

TIntrProd::TIntrProd(ui::Component* owner) : ui::Form(owner, "IntrProd") {
    // The sum expressions below address the data by this name, so the two must change together.
    MemTable.Name = "MemTable";
    BalansQR.SetDataSet(&MemTable);
    BalansQR.ReportUnits = report::Units::MM;
    BalansQR.Page.Paper = report::PaperSize::A4;
    BalansQR.Page.PageOrientation = report::Orientation::Portrait;
    // Capturing this is sound because the report is a member of the form and does not outlive it.
    BalansQR.OnPreview = [this](report::Report& r) { BalansQRPreview(r); };
    const auto C = ui::TextAlignment::Center;
    const auto R = ui::TextAlignment::Right;

    PageHeaderBand1.SetHeight(26);
    PageHeaderBand1.FrameRef().Bottom = true;
    Put(F_Text, 7, 2, 400, 20, Face(12, true, true));
    F_Text.SetCaption(common::FirmText("f_text"));
    Put(QRLabel3, 636, 6, 24, 15, Face(8, true, true));
    QRLabel3.SetCaption("стр.");
    Put(QRSysData2, 664, 7, 37, 15, Face(8, true, true));
    QRSysData2.SetData(report::SysDataKind::PageNumber);

    QRBand1.SetHeight(122);
    Put(QRLabel4, 0, 7, 715, 33, Face(15, true, true), C);
    QRLabel4.SetCaption("СПРАВКА");
    Put(QRLabel7, 0, 41, 715, 32, Face(15, true, false), C);
    Put(QRLabel8, 2, 74, 711, 19, Face(11, true, true), C);
    QRLabel8.SetCaption("на");
    Put(QRLabel18, 2, 96, 248, 19, Face(11, true, true));
    QRLabel18.SetCaption("на");
    Put(QRLabel5, 254, 96, 461, 19, Face(11, true, true));
    QRLabel5.SetAutoStretch(true);

    QRBand2.SetHeight(27);
    // The columns step by 69 while the frames are 70 wide, so neighbouring frames share one pixel
    // of border: the first ends at 509 + 70 = 579 and the second starts at 578.
    const int xs[3] = {509, 578, 647};
    report::QRShape* frames[3] = {&QRShape9, &QRShape11, &QRShape12};
    report::QRLabel* captions[3] = {&QRLabel6, &QRLabel33, &QRLabel34};
    const char* texts[3] = {"Сума", "ДДС", "Общо"};
    report::QRDBText* values[3] = {&QRDBText1, &QRDBText2, &QRDBText3};
    const char* fields[3] = {"Suma", "DDS", "Obshto"};
    report::QRExpr* sums[3] = {&QRExpr1, &QRExpr2, &QRExpr3};
    // One index picks the frame, caption, value, field and sum of a column, so all these arrays
    // must keep the same order. The middle column is the bold one.
    for (int i = 0; i < 3; ++i) {
        frames[i]->SetShape(report::ShapeKind::Rectangle);
        frames[i]->SetBounds(xs[i], 1, 70, 25);
        Put(*captions[i], xs[i] + 1, 5, 68, 17, Face(i == 0 ? 10 : 8, i == 1, false), C);
        captions[i]->SetCaption(texts[i]);
        // One pixel narrower than the frames, so that neighbours do not touch.
        Put(*values[i], xs[i], 0, 69, 16, Face(8, i == 1, false), R);
        values[i]->SetDataSet(&MemTable);
        values[i]->SetDataField(fields[i]);
        // 999 marks an amount and 777, below, a sum of amounts; the account layouts use 99 and 77
        // for quantities.
        values[i]->SetTag(999);
        Put(*sums[i], xs[i], 5, 69, 16, Face(8, i == 1, false), R);
        // For the first column this gives SUM(MemTable.Suma), so a renamed field has to be changed
        // only in the fields array.
        sums[i]->SetExpression(std::string("SUM(MemTable.") + fields[i] + ")");
        sums[i]->SetTag(777);
    }

    QRBand3.SetHeight(17);
    // The frame on top of the detail band draws a line above each printed record.
    QRBand3.FrameRef().Top = true;

    SummaryBand1.SetHeight(40);
    SummaryBand1.FrameRef().Top = true;
    Put(QRLabel1, 5, 5, 57, 16, Face(8, true, false));
    QRLabel1.SetCaption("ВСИЧКО:");

    PageFooterBand1.SetHeight(36);
    PageFooterBand1.FrameRef().Top = true;
    Put(QRLabel22, 0, 6, 77, 17, Face(10, true, true));
    QRLabel22.SetCaption(" Pelva v.98W ");
    Put(QRLabel2, 84, 6, 94, 15, Face(8, true, false));
    QRLabel2.SetCaption("  Orvanteks  Ltd.  ");
    QRLabel2.SetColor(ui::clNavy);
    QRLabel2.FontRef().FontColor = ui::clWhite;
    Put(QRLabel25, 563, 6, 42, 14, Face(8, true, true));
    QRLabel25.SetCaption("Печат");
    Put(QRSysData3, 615, 6, 100, 15, Face(8, true, false));
    QRSysData3.SetData(report::SysDataKind::DateTime);
}

void TIntrProd::BalansQRPreview(report::Report& Sender) {
    report::OpenPreviewWindow(*this, Sender);
}

} // namespace analysis
