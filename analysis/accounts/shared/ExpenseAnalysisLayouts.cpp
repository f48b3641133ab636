// The layouts of the expenses analysis from their element tables.
#include "analysis/accounts/shared/ExpenseAnalysisLayouts.h"

#include "common/ClientSession.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/report/NumberMasks.h"
#include "platform/report/PreviewModel.h"

namespace analysis {

namespace {

using E = LayoutElement;
// Rows of the tables below read in order: kind, name, band number, left, top, width, height,
// content, font size and style, alignment, tag, enabled, typeface. Omitted trailing values take
// the defaults of LayoutElement.
constexpr auto C = ui::TextAlignment::Center;
constexpr auto R = ui::TextAlignment::Right;

// The frame's own elements: the page number, the chief accountant's caption and the footer.
const E kFrame[] = {
    {E::Label, "QRLabel3", 0, 665, 7, 36, 16, "стр.", 9, true, true},
    {E::Label, "QRLabel22", 5, 0, 3, 89, 19, " Pelva v.98W ", 11, true, true},
    {E::Label, "QRLabel2", 5, 92, 4, 140, 17, "  Orvanteks  Ltd.  ", 9, true},
    {E::Label, "QRLabel25", 5, 526, 3, 54, 16, "Печат", 9, true, true},
};

// "Обороти по дати": a row of amounts and, in a silver frame under it, a row of quantities.
const E kData[] = {
    {E::Label, "QRLabel15", 1, 307, 3, 120, 20, "Обороти по дати", 12, true, false, C},
    {E::Label, "PerLb", 1, 180, 24, 374, 16, "", 10, true, false, C},
    {E::Label, "QRLabel38", 1, 13, 40, 52, 16, "Сметка:", 10, true},
    {E::Data, "QRDBText5", 1, 68, 42, 45, 15, "Smetka", 8, false, false, ui::TextAlignment::Left, 0,
     true, "Arial"},
    {E::Data, "QRDBText6", 1, 117, 41, 400, 15, "ms_text", 8, false, false, ui::TextAlignment::Left,
     0, true, "Arial"},
    {E::Label, "Lb_Niva", 1, 351, 40, 32, 16, "", 10, false, false, C, 0, false},
    {E::Frame, "QRShape1", 2, 1, 1, 65, 39, ""},
    {E::Label, "QRLabel1", 2, 4, 12, 58, 17, "Дата", 10, true, false, C},
    {E::Frame, "QRShape3", 2, 65, 1, 224, 20, ""},
    {E::Label, "QRLabel5", 2, 67, 3, 220, 16, "Салдо в началото на периода", 10, true, false, C},
    {E::Frame, "QRShape6", 2, 288, 1, 224, 20, ""},
    {E::Label, "QRLabel8", 2, 290, 3, 220, 16, "Обороти за периода", 10, true, false, C},
    {E::Frame, "QRShape9", 2, 511, 1, 223, 20, ""},
    {E::Label, "QRLabel11", 2, 513, 3, 219, 16, "Салдо в края на периода", 10, true, false, C},
    {E::Frame, "QRShape4", 2, 65, 20, 112, 20, ""},
    {E::Label, "QRLabel6", 2, 67, 22, 108, 16, "Сума Дебит", 10, true, false, C},
    {E::Frame, "QRShape5", 2, 177, 20, 112, 20, ""},
    {E::Label, "QRLabel7", 2, 179, 22, 108, 16, "Сума Кредит", 10, true, false, C},
    {E::Frame, "QRShape7", 2, 288, 20, 112, 20, ""},
    {E::Label, "QRLabel9", 2, 290, 22, 108, 16, "Сума Дебит", 10, true, false, C},
    {E::Frame, "QRShape8", 2, 399, 20, 113, 20, ""},
    {E::Label, "QRLabel10", 2, 401, 22, 109, 16, "Сума Кредит", 10, true, false, C},
    {E::Frame, "QRShape10", 2, 511, 20, 112, 20, ""},
    {E::Label, "QRLabel12", 2, 513, 22, 108, 16, "Сума Дебит", 10, true, false, C},
    {E::Frame, "QRShape11", 2, 622, 20, 112, 20, ""},
    {E::Label, "QRLabel13", 2, 624, 22, 108, 16, "Сума Кредит", 10, true, false, C},
    {E::Silver, "QRShape12", 2, 65, 39, 112, 20, ""},
    {E::Label, "QRLabel16", 2, 67, 41, 108, 16, "Количество Dt", 10, true, false, C},
    {E::Silver, "QRShape13", 2, 176, 39, 112, 20, ""},
    {E::Label, "QRLabel17", 2, 178, 41, 108, 16, "Количество Kt", 10, true, false, C},
    {E::Silver, "QRShape14", 2, 287, 39, 112, 20, ""},
    {E::Label, "QRLabel18", 2, 289, 41, 108, 16, "Количество Dt", 10, true, false, C},
    {E::Silver, "QRShape15", 2, 398, 39, 112, 20, ""},
    {E::Label, "QRLabel19", 2, 400, 41, 108, 16, "Количество Kt", 10, true, false, C},
    {E::Silver, "QRShape16", 2, 509, 39, 112, 20, ""},
    {E::Label, "QRLabel20", 2, 511, 41, 108, 16, "Количество Dt", 10, true, false, C},
    {E::Silver, "QRShape17", 2, 620, 39, 112, 20, ""},
    {E::Label, "QRLabel21", 2, 622, 41, 108, 16, "Количество Kt", 10, true, false, C},
    {E::Data, "QRDBText1", 3, 3, 2, 62, 15, "DataSch", 8},
    {E::Data, "QRDBText3", 3, 66, 2, 110, 15, "DtNach", 8, false, false, R, 999},
    {E::Data, "QRDBText4", 3, 177, 2, 110, 15, "KtNach", 8, false, false, R, 999},
    {E::Data, "QRDBText7", 3, 288, 2, 110, 15, "SumDt", 8, false, false, R, 999},
    {E::Data, "QRDBText8", 3, 399, 2, 110, 15, "SumKt", 8, false, false, R, 999},
    {E::Data, "QRDBText9", 3, 510, 2, 110, 15, "DtEnd", 8, false, false, R, 999},
    {E::Data, "QRDBText10", 3, 621, 2, 110, 15, "KtEnd", 8, false, false, R, 999},
    {E::Silver, "QRShape2", 3, 0, 18, 733, 20, ""},
    {E::Data, "QRDBText2", 3, 66, 20, 110, 15, "KolDtNach", 8, false, false, R, 99},
    {E::Data, "QRDBText11", 3, 177, 20, 110, 15, "KolKtNach", 8, false, false, R, 99},
    {E::Data, "QRDBText13", 3, 288, 20, 110, 15, "KolDt", 8, false, false, R, 99},
    {E::Data, "QRDBText14", 3, 399, 20, 110, 15, "KolKt", 8, false, false, R, 99},
    {E::Data, "QRDBText15", 3, 510, 20, 110, 15, "KolDtEnd", 8, false, false, R, 99},
    {E::Data, "QRDBText16", 3, 621, 20, 110, 15, "KolKtEnd", 8, false, false, R, 99},
    {E::Label, "QRLabel14", 4, 4, 4, 40, 17, "Общо ", 10, true},
    {E::Sum, "QRExpr4", 4, 66, 4, 110, 16, "SUM(CDS_QR.DtNach)", 8, true, false, R, 777, false},
    {E::Sum, "QRExpr2", 4, 177, 4, 110, 16, "SUM(CDS_QR.KtNach)", 8, true, false, R, 777, false},
    {E::Sum, "QRExpr3", 4, 288, 4, 110, 16, "SUM(CDS_QR.SumDt)", 8, true, false, R, 777},
    {E::Sum, "QRExpr5", 4, 399, 4, 110, 16, "SUM(CDS_QR.SumKt)", 8, true, false, R, 777},
    {E::Sum, "QRExpr6", 4, 510, 4, 110, 16, "SUM(CDS_QR.DtEnd)", 8, true, false, R, 777, false},
    {E::Sum, "QRExpr7", 4, 621, 4, 110, 16, "SUM(CDS_QR.KtEnd)", 8, true, false, R, 777, false},
    {E::Frame, "QRShape18", 4, 0, 22, 734, 18, ""},
    {E::Label, "QRLabel36", 4, 4, 23, 52, 16, "Кол-во:", 10, true},
    {E::Sum, "QRExpr1", 4, 61, 23, 110, 15, "SUM(CDS_QR.KolDtNach)", 8, true, false, R, 77, false},
    {E::Sum, "QRExpr8", 4, 177, 23, 110, 15, "SUM(CDS_QR.KolKtNach)", 8, true, false, R, 77, false},
    {E::Sum, "QRExpr9", 4, 288, 23, 110, 15, "SUM(CDS_QR.KolDt)", 8, true, false, R, 77},
    {E::Sum, "QRExpr10", 4, 399, 23, 110, 15, "SUM(CDS_QR.KolKt)", 8, true, false, R, 77},
    {E::Sum, "QRExpr11", 4, 510, 23, 110, 15, "SUM(CDS_QR.KolDtEnd)", 8, true, false, R, 77, false},
    {E::Sum, "QRExpr12", 4, 621, 23, 110, 15, "SUM(CDS_QR.KolKtEnd)", 8, true, false, R, 77, false},
};

// "Анализ на разходите": the accounts (or analytic items) with their expenses.
const E kRazh[] = {
    {E::Label, "QRLabel15", 1, 292, 3, 149, 20, "Анализ на разходите", 12, true, false, C},
    {E::Label, "PerLb", 1, 180, 24, 374, 16, "", 10, true, false, C},
    {E::Label, "SmLb", 1, 100, 40, 534, 16, "", 10, true, false, C},
    {E::Frame, "QRShape1", 2, 1, 1, 119, 39, ""},
    {E::Label, "QRLabel1", 2, 3, 12, 115, 17, "Сметка", 10, true, false, C},
    {E::Frame, "QRShape2", 2, 119, 1, 439, 39, ""},
    {E::Label, "QRLabel4", 2, 125, 5, 417, 32, "Наименование на сметката", 10, true, false, C},
    {E::Frame, "QRShape6", 2, 557, 1, 176, 20, ""},
    {E::Label, "QRLabel8", 2, 559, 3, 172, 16, "Разход", 10, true, false, C},
    {E::Frame, "QRShape7", 2, 557, 20, 89, 20, ""},
    {E::Label, "QRLabel9", 2, 559, 22, 85, 16, "Сума Дебит", 10, true, false, C},
    {E::Frame, "QRShape8", 2, 645, 20, 88, 20, ""},
    {E::Label, "QRLabel10", 2, 647, 22, 84, 16, "Сума Кредит", 10, true, false, C},
    {E::Silver, "QRShape14", 2, 557, 39, 89, 20, ""},
    {E::Label, "QRLabel18", 2, 559, 41, 85, 16, "Количество", 10, true, false, C},
    {E::Silver, "QRShape15", 2, 645, 39, 88, 20, ""},
    {E::Label, "QRLabel19", 2, 647, 41, 84, 16, "Количество", 10, true, false, C},
    {E::Data, "QRDBText1", 3, 3, 2, 112, 15, "Smetka", 8},
    {E::Data, "QRDBText2", 3, 118, 2, 438, 15, "ms_text", 8},
    {E::Data, "QRDBText7", 3, 558, 2, 85, 15, "SumDt", 8, false, false, R, 999},
    {E::Data, "QRDBText8", 3, 646, 2, 85, 15, "SumKt", 8, false, false, R, 999},
    {E::Label, "QRLabel14", 4, 53, 4, 120, 17, "Общо за периода", 10, true},
    {E::Label, "QRLabel26", 4, 558, 4, 85, 16, "", 8, true, false, R},
    {E::Label, "QRLabel27", 4, 646, 4, 85, 16, "", 8, true, false, R},
    {E::Frame, "QRShape18", 4, 0, 22, 734, 18, ""},
    {E::Label, "QRLabel36", 4, 53, 23, 72, 16, "Количество:", 10, true, false,
     ui::TextAlignment::Left, 0, false},
    {E::Label, "QRLabel32", 4, 558, 23, 85, 15, "", 8, true, false, R, 0, false},
    {E::Label, "QRLabel33", 4, 646, 23, 85, 15, "", 8, true, false, R, 0, false},
};

} // namespace

// Builds a whole layout in a fixed order: data set and page, optional bands, band heights, the
// shared frame, the layout's own table, then the captions. Place needs its band to exist and Text
// needs its element to exist, so a step moved earlier makes them throw. The elements pointer must
// address at least count rows.
AccountLayoutFrame::AccountLayoutFrame(ui::Component* owner, std::string name,
                                       const LayoutFrameShape& shape, const LayoutElement* elements,
                                       std::size_t count)
    : ui::Form(owner, std::move(name)) {
    // The table sums, the group expression and the prefix in DropAbsentFields all spell the data
    // set as CDS_QR, so a change of this name has to be made in all of them.
    CDS_QR.Name = "CDS_QR";
    QRep.SetDataSet(&CDS_QR);
    QRep.ReportUnits = report::Units::MM;
    QRep.Page.Paper = report::PaperSize::A4;
    QRep.Page.PageOrientation =
        shape.landscape ? report::Orientation::Landscape : report::Orientation::Portrait;
    QRep.Page.TopMargin = QRep.Page.BottomMargin = 10;
    QRep.Page.LeftMargin = QRep.Page.RightMargin = shape.sideMargin;
    QRep.PrintIfEmpty = shape.printIfEmpty;
    // The handler captures this form's address, so the report may call it only while the form is
    // alive and at the same place.
    QRep.OnPreview = [this](report::Report& r) { QRepPreview(r); };
    // Without a group field, bands 6 and 7 are not made, and a table row that names one of them
    // makes Place throw.
    if (shape.groupField) {
        GroupHeaderBand1 = &Make<report::QRGroup>("GroupHeaderBand1", &QRep);
        GroupHeaderBand1->SetExpression(std::string("CDS_QR.") + shape.groupField);
        GroupHeaderBand1->FrameRef().Top = true;
        GroupFooterBand1 =
            &Make<report::QRBand>("GroupFooterBand1", &QRep, report::BandType::GroupFooter);
        GroupFooterBand1->FrameRef().Top = true;
        // Ties the footer to its header so that it closes the same group.
        GroupHeaderBand1->SetFooterBand(GroupFooterBand1);
    }
    // Entry 8 of the heights decides whether the child band exists at all. It hangs under the
    // title band and starts disabled, so a print that needs it must enable it.
    if (shape.heights[8] > 0) {
        ChildBand1 = &Make<report::QRChildBand>("ChildBand1", &QRep, &TitleBand1);
        ChildBand1->SetEnabled(false);
    }
    // Runs after the optional bands are made, because Band gives null for one that does not exist
    // yet and its height would be skipped silently.
    for (int i = 0; i < 9; ++i)
        if (report::QRBand* b = Band(i))
            b->SetHeight(shape.heights[i]);
    PageHeaderBand1.FrameRef().Bottom = true;
    // In a grouped layout the group footer already draws a line at its top, so the summary band
    // draws its own only when there are no groups.
    SummaryBand1.FrameRef().Top = !shape.groupField;
    PageFooterBand1.FrameRef().Top = true;
    // The page's right edge: the frame's own elements move with it on a landscape page.
    const int shift = shape.landscape ? 1047 - 734 : 0;
    // Goes in with an empty caption; the text is set near the end of the constructor, once the
    // element can be found by name.
    Place({E::Label, "F_Text", 0, 7, 3, 300, 20, "", 12, true, true});
    if (shape.path)
        Place({E::Label, "PathL", 0, 380 + shift, 7, 280, 17, shape.path, 9, true, true, R});
    // The caption and the name line below it share chiefTop, so moving that one value moves both
    // and keeps them 17 apart.
    Place({E::Label, "QRLabel37", 4, 359 + shift, shape.chiefTop, 220, 16,
           "ГЛАВЕН СЧЕТОВОДИТЕЛ:", 9, true});
    // The layout chooses this element's name because names must stay unique in the form: the
    // expenses table already uses QRLabel4 for a column heading, so that layout passes GLSchet
    // instead.
    Place({E::Label, shape.chiefLabel, 4, 359 + shift, shape.chiefTop + 17, 300, 17, "", 10, true});
    // Each row is taken by value, so the shift changes a copy and kFrame stays as it is for the
    // next layout built.
    for (LayoutElement e : kFrame) {
        // Only elements in the right half move. On a landscape page the shift is 1047 - 734 = 313,
        // so the page caption goes from 665 to 978, while the footer labels at 0 and 92 stay at
        // the left.
        if (e.x > 300)
            e.x += shift;
        Place(e);
    }
    // The page number and the print time have no LayoutElement kind, so they are made by hand and
    // need the shift and the font set here. The number starts at 703, just past its caption, which
    // ends at 665 + 36 = 701.
    auto& page = Make<report::QRSysData>("QRSysData2", &PageHeaderBand1);
    page.SetData(report::SysDataKind::PageNumber);
    page.SetBounds(703 + shift, 7, 27, 16);
    auto& printed = Make<report::QRSysData>("QRSysData3", &PageFooterBand1);
    printed.SetData(report::SysDataKind::DateTime);
    printed.SetBounds(582 + shift, 3, 150, 16);
    for (report::QRSysData* s : {&page, &printed}) {
        ui::Font f;
        f.Name = "Times New Roman";
        f.Size = 9;
        f.Bold = f.Italic = true;
        s->SetFont(f);
    }
    // The layout's own rows are placed without the shift, so a landscape table must give its final
    // coordinates. Its names must not repeat those of the frame, since later lookups go by name.
    for (std::size_t i = 0; i < count; ++i)
        Place(elements[i]);
    // Both firm texts are read once, while the form is built; a later change to them does not
    // reach a layout that already exists.
    Text("F_Text").SetCaption(common::FirmText("f_text"));
    Text(shape.chiefLabel).SetCaption(common::FirmText("fschet_text"));
    // The product's mark in white on the page's white.
    Text("QRLabel22").FontRef().FontColor = ui::clWhite;
}

// Maps the band number used in the tables and in shape.heights to a band: 0 page header, 1 title,
// 2 column header, 3 detail, 4 summary, 5 page footer, 6 group header, 7 group footer, 8 child.
// The array is rebuilt on each call, so it sees optional bands as soon as the constructor has made
// them. Null means a number out of range or a band this layout lacks.
report::QRBand* AccountLayoutFrame::Band(int i) {
    report::QRBand* bands[] = {&PageHeaderBand1, &TitleBand1,      &ColumnHeaderBand1,
                               &DetailBand1,     &SummaryBand1,    &PageFooterBand1,
                               GroupHeaderBand1, GroupFooterBand1, ChildBand1};
    return i >= 0 && i < 9 ? bands[i] : nullptr;
}

// Turns one table row into a report element on its band. A row for a band the layout lacks throws
// with the element's and the form's names, so a wrong table fails while the form is being built,
// not during printing.
void AccountLayoutFrame::Place(const LayoutElement& e) {
    report::QRBand* b = Band(e.band);
    if (!b)
        throw core::Error(std::string("Няма лента за ") + e.name + " в " + Name());
    report::QRBand& band = *b;
    // Rectangles take only bounds, fill and the enabled flag; their content, font, alignment and
    // tag are ignored, hence the early return.
    if (e.kind == E::Frame || e.kind == E::Silver) {
        auto& s = Make<report::QRShape>(e.name, &band);
        s.SetShape(report::ShapeKind::Rectangle);
        s.SetBounds(e.x, e.y, e.w, e.h);
        if (e.kind == E::Silver)
            s.SetBrushColor(ui::clSilver);
        s.SetEnabled(e.enabled);
        return;
    }
    report::QRCustomLabel* l = nullptr;
    if (e.kind == E::Label) {
        auto& x = Make<report::QRLabel>(e.name, &band);
        x.SetCaption(e.content);
        l = &x;
    } else if (e.kind == E::Data) {
        auto& x = Make<report::QRDBText>(e.name, &band);
        x.SetDataSet(&CDS_QR);
        x.SetDataField(e.content);
        l = &x;
    } else {
        // Any remaining kind is treated as a sum, so l is set on every path to the shared code
        // below. A new kind needs its own branch before this one.
        auto& x = Make<report::QRExpr>(e.name, &band);
        x.SetExpression(e.content);
        l = &x;
    }
    l->SetBounds(e.x, e.y, e.w, e.h);
    ui::Font f;
    f.Name = e.face;
    f.Size = e.size;
    f.Bold = e.bold;
    f.Italic = e.italic;
    l->SetFont(f);
    l->SetAlignment(e.align);
    l->SetWordWrap(true);
    l->SetTag(e.tag);
    // A disabled element still exists and can be enabled by name. In the dates table the balance
    // totals start this way and the turnover totals do not: a balance of 100 standing unchanged
    // over three dates would add up to 300.
    l->SetEnabled(e.enabled);
    // The group footer's sums are the group's own.
    if (e.band == 7)
        if (auto* sum = dynamic_cast<report::QRExpr*>(l))
            sum->SetResetAfterPrint(true);
}

// A missing name and an element that is not a text both end in the same error, because the cast
// gives null for either. Callers can therefore use the reference without a check.
report::QRCustomLabel& AccountLayoutFrame::Text(const std::string& name) const {
    auto* l = dynamic_cast<report::QRCustomLabel*>(FindComponent(name));
    if (!l)
        throw core::Error("Няма елемент " + name + " в " + Name());
    return *l;
}

// Like Text, but accepts any printable element, for callers that change only position, width or
// the enabled flag.
report::QRPrintable& AccountLayoutFrame::Item(const std::string& name) const {
    auto* p = dynamic_cast<report::QRPrintable*>(FindComponent(name));
    if (!p)
        throw core::Error("Няма елемент " + name + " в " + Name());
    return *p;
}

// The move is relative, so repeated calls add up, and a negative dx moves left. An unknown name
// throws after the names before it have already moved.
void AccountLayoutFrame::MoveRight(std::initializer_list<const char*> names, int dx) {
    for (const char* n : names) {
        report::QRPrintable& p = Item(n);
        p.SetLeft(p.Left() + dx);
    }
}

// The left edge stays and only the right one moves, so neighbours must be shifted separately.
// Widening the expenses name column, 439 wide at 119, by -50 leaves a gap of 50 unless the columns
// to its right go through MoveRight with -50.
void AccountLayoutFrame::Widen(std::initializer_list<const char*> names, int dw) {
    for (const char* n : names) {
        report::QRPrintable& p = Item(n);
        p.SetWidth(p.Width() + dw);
    }
}

void AccountLayoutFrame::Disable(std::initializer_list<const char*> names) {
    for (const char* n : names)
        Item(n).SetEnabled(false);
}

// Adapts a layout to the fields the level really has. It must run after CDS_QR has received its
// fields, or every bound text and sum is dropped, and the change is lasting because the field
// names and expressions are overwritten.
void AccountLayoutFrame::DropAbsentFields() {
    const std::string prefix = "SUM(CDS_QR.";
    for (int i = 0; i < ComponentCount(); ++i) {
        // Texts bound to another data set are left alone, and so are those with an empty field,
        // which includes the ones cleared by an earlier call.
        if (auto* t = dynamic_cast<report::QRDBText*>(Components(i))) {
            if (t->DataSet() == &CDS_QR && !t->DataField().empty() &&
                !CDS_QR.FindField(t->DataField())) {
                t->SetEnabled(false);
                t->SetDataField("");
            }
        } else if (auto* e = dynamic_cast<report::QRExpr*>(Components(i))) {
            const std::string& x = e->ExpressionText();
            // Only the exact form SUM(CDS_QR.field) is handled; other expressions stay untouched.
            // The size test comes first, so back() is never reached on an empty string, and it
            // also rules out an empty field name. For SUM(CDS_QR.KolDt) the prefix is 11 of 17
            // characters, and 17 - 11 - 1 = 5 leaves KolDt.
            if (x.size() <= prefix.size() + 1 || x.back() != ')' ||
                !core::SameText(x.substr(0, prefix.size()), prefix))
                continue;
            // The engine reads every sum of a run, printed or not.
            if (!CDS_QR.FindField(x.substr(prefix.size(), x.size() - prefix.size() - 1))) {
                e->SetEnabled(false);
                e->SetExpression("0");
            }
        }
    }
}

// Without an installed session nothing is changed and the elements keep the formats they have.
void AccountLayoutFrame::ApplyMasks() {
    if (const auto* s = common::InstalledSession()) {
        // The masks are matched by position: amount, quantity, price, rate, currency amount. Two
        // of them swapped would still compile and print numbers in the wrong format.
        const core::DisplayMasks masks{s->AmountMask, s->QuantityMask, s->PriceMask, s->RateMask,
                                       s->CurrencyAmountMask};
        report::ApplyReportNumberMasks(*this, masks, false);
    }
}

void AccountLayoutFrame::QRepPreview(report::Report& Sender) {
    report::OpenPreviewWindow(*this, Sender);
}

namespace {
// The six heights are for bands 0 to 5; the entries left out are zero, so neither layout here gets
// a child band. The detail height of 39 holds both lines of a date, as the silver frame starts at
// 18 and is 20 high.
const LayoutFrameShape kDataShape{{31, 59, 59, 39, 94, 23}, "Обороти по дати", "QRLabel4"};
const LayoutFrameShape kRazhShape{
    {31, 60, 59, 20, 94, 23}, "Анализ на разходите за период", "GLSchet"};
} // namespace

// The count is taken from the table itself, so rows can be added to kData without changing
// anything here.
TPrnIntData_Frm::TPrnIntData_Frm(ui::Component* owner)
    : AccountLayoutFrame(owner, "PrnIntData_Frm", kDataShape, kData, std::size(kData)) {}

// The totals of this layout are labels with empty captions, not sums over CDS_QR, so they stay
// blank until the print sets them through Text. The quantity totals are also disabled and have to
// be enabled first.
TPrnIntRazh_Frm::TPrnIntRazh_Frm(ui::Component* owner)
    : AccountLayoutFrame(owner, "PrnIntRazh_Frm", kRazhShape, kRazh, std::size(kRazh)) {}

} // namespace analysis
