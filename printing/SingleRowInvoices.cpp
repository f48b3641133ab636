// The single-row sales invoice layouts.
#include "printing/SingleRowInvoices.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "common/WorkSession.h"
#include "platform/core/Amount.h"
#include "platform/core/Text.h"
#include "platform/report/LayoutSession.h"
#include "platform/report/PageRenderer.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"
#include "printing/VatSummaryRows.h"

namespace printing {

namespace {

// The columns of the row band for a width of 754 pixels: left edges, the last one's right edge.
constexpr int kCols[] = {0, 28, 88, 338, 378, 443, 508, 578, 613, 673, 754};

// Column i's left edge and width for a printable width.
int InvoiceCol(int width, int i) {
    // Multiplies before dividing, so the integer division drops less than a pixel. For a width of
    // 807, edge 2 is 88 * 807 / 754 = 94 and edge 3 is 338 * 807 / 754 = 361. Edge 10 comes out as
    // the width itself.
    return kCols[i] * width / 754;
}
int InvoiceColW(int width, int i) {
    // The width is the difference of two scaled edges, so neighbouring columns meet without a gap
    // or an overlap: column 2 at a width of 807 gets 361 - 94 = 267. As it reads edge i + 1, i may
    // run from 0 to 9.
    return InvoiceCol(width, i + 1) - InvoiceCol(width, i);
}

// The logo takes the width and height of settings 1/703/789/5552 and 5555, its left edge moved
// by the change of width; sizes that are no number or out of reason change nothing.
void SizeLogoBySettings(report::QRImage& logo) {
    const double w = core::ParseAmount(FirmSettingText(1, 703, 789, 5552));
    const double h = core::ParseAmount(FirmSettingText(1, 703, 789, 5555));
    // Written as a negated condition so that a value that is not a number fails it too. The upper
    // limit also keeps the conversion to int below in range.
    if (!(w > 0 && h > 0 && w < 10000 && h < 10000))
        return;
    const int wi = static_cast<int>(std::trunc(w));
    const int hi = static_cast<int>(std::trunc(h));
    // Must come before SetWidth, as it needs the old width. A logo growing from 120 to 200 moves
    // 80 to the left and keeps its right edge.
    logo.SetLeft(logo.Left() - std::abs(logo.Width() - wi));
    logo.SetWidth(wi);
    logo.SetHeight(hi);
}

} // namespace

TSingleRowInvoice::TSingleRowInvoice(ui::Component* owner, std::string name,
                                     std::string layoutClass, int width)
    : ui::Form(owner, std::move(name)), HeadTb(common::WorkSession()), RPrn(common::WorkSession()),
      layoutClass_(std::move(layoutClass)) {
    // The expressions of the layouts address the tables by these names (RPrn.Text, HeadTb.PONo),
    // so they are part of the layout.
    HeadTb.Name = "HeadTb";
    RPrn.Name = "RPrn";
    HeadTb.SetDatabaseName("Temp");
    RPrn.SetDatabaseName("Temp");
    // RPrn drives the row band, one print of the band for each record; HeadTb is added beside it
    // for the fields of the title, summary and page header.
    QRep.SetDataSet(&RPrn);
    QRep.AddDataSet(&HeadTb);
    SetCataloguePaper(QRep, layoutClass_);
    BuildTitleBands(width);
    BuildColumnHeads(width);
    BuildRowBands(width);
    BuildSummaryBand(width);
    BuildPageBands(width);
    // Attached after the bands are built; the handler sizes Mat, Shape and the row itself anew for
    // each record.
    Row.BeforePrint = [this](report::QRBand&, bool& print) { RowBeforePrint(print); };
    // Acts on the fields that are in the band by now. A derived layout that adds its own fields to
    // the row has to see to them itself, since its members do not exist yet while this constructor
    // runs.
    ShrinkTexts(Row);
    ShrinkTexts(QRBand5);
}

// Title: the recipient on the left, the supplier on the right; the document's name, number and
// date under them.
void TSingleRowInvoice::BuildTitleBands(int width) {
    data::DataSet* h = &HeadTb;
    const int half = width / 2;
    Cap(PolHead, "ПОЛУЧАТЕЛ", 0, 4, 200, 16, true);
    Cap(IzpCap, "ИЗПЪЛНИТЕЛ", half, 4, 200, 16, true);
    Fld(Nm1, h, "Nm1", 0, 22, half - 10, LinesHeight(2));
    Nm1.FontRef().Bold = true;
    FitText(Nm1, 2);
    // 130 narrower than its half to stay clear of the logo: at a width of 754 the name ends at 377
    // + 247 = 624 and the logo starts at 634.
    Fld(Nm2, h, "Nm2", half, 22, half - 130, LinesHeight(2));
    Nm2.FontRef().Bold = true;
    FitText(Nm2, 2);
    constexpr int kCaptionW = 150;
    // PartyBlock returns where the block ends. Both sides are measured, because the line with the
    // archive number and the page goes below the longer one.
    const int y1 =
        PartyBlock(h, 0, 58, half - 10, kCaptionW,
                   {{Addr1Cap, Addr1, "Addr1", "Адрес", 3},
                    {DanN1Cap, DanN1, "DanN1", "ИН по ЗДДС"},
                    {Bul1Cap, BULSTAT1, "BULSTAT1", "Идентификационен код"},
                    {BankCode1Cap, BankCode1, "BankCode1", "Банков код / банкова сметка"},
                    {Bank1Cap, Bank1, "Bank1", "Банка", 2},
                    {MOL1Cap, MOL1, "MOL1", "Представл. от"}});
    const int y2 =
        PartyBlock(h, half, 58, half, kCaptionW,
                   {{Addr2Cap, Addr2, "Addr2", "Адрес", 3},
                    {DanN2Cap, DanN2, "DanN2", "ИН по ЗДДС"},
                    {Bul2Cap, BULSTAT2, "BULSTAT2", "Идентификационен код"},
                    {BankCode2Cap, BankCode2, "BankCode2", "Банков код / банкова сметка"},
                    {Bank2Cap, Bank2, "Bank2", "Банка", 2},
                    {MOL2Cap, MOL2, "MOL2", "Представл. от"}});
    const int y = std::max(y1, y2);
    // The last line sits at y + 4 and is 16 high, so the band keeps 6 pixels under it. The
    // landscape layouts make the band taller and count from the top of ARH.
    QRBand1.SetHeight(y + 26);
    Cap(ArhCap, "Арх. номер", 0, y + 4, 90);
    Fld(ARH, h, "ARH", 90, y + 4, 150);
    Cap(PageCap, "Страница №", width - 110, y + 4, 80);
    PageNo.SetData(report::SysDataKind::PageNumber);
    PageNo.SetBounds(width - 30, y + 4, 30, 16);
    Logo.SetBounds(width - 120, 20, 120, 24);
    Logo.SetStretch(true);
    // With stretching on, this fits the picture into the bounds without distorting it.
    Logo.SetKeepProportions(true);

    ChildBand1.SetHeight(48);
    ui::Font big;
    big.Size = 14;
    big.Bold = true;
    Fld(WidDoc, h, "WidDoc", 0, 2, 300, 24);
    WidDoc.SetFont(big);
    Cap(NoCap, "№ ", 300, 6, 20);
    Fld(NoDoc, h, "NoDoc", 320, 6, 110);
    NoDoc.FontRef().Bold = true;
    Cap(DateCap, "Дата", 440, 6, 40);
    Fld(DateDoc, h, "DateDoc", 480, 6, 90);
    Fld(Info, h, "Info", width - 120, 6, 120);
    Info.FontRef().Bold = true;
    // These three texts of the second line start blank and take no part in the row or page logic;
    // a print that has nothing to say there leaves them empty.
    Cap(PoProfN, "", 0, 28, 250);
    Cap(DogLabel, "", 260, 28, 250);
    Cap(ValutaTextL, "", 520, 28, width - 520);

    // Off by default, so it takes no room; TPrintOtsFaktSRow_BARCODE switches it by KrIzvFl before
    // its preview.
    KrIzvBnd.SetEnabled(false);
    KrIzvBnd.SetHeight(20);
    Cap(KrCap, "", 0, 2, width);
}

// The headings take their places from the same InvoiceCol edges as the row fields, so a change to
// kCols moves both together.
void TSingleRowInvoice::BuildColumnHeads(int width) {
    auto col = [width](int i) { return InvoiceCol(width, i); };
    auto colW = [width](int i) { return InvoiceColW(width, i); };
    QRBand3.SetHeight(34);
    QRBand3.FrameRef() = report::Frame{true, true, true, true};
    ui::Font small;
    small.Size = 7;
    small.Bold = true;
    // Each heading is set one pixel inside its column on both sides and wraps within it. The
    // default height fills the band; the two discount headings pass a lower top and a smaller
    // height.
    auto head = [&](report::QRLabel& l, const char* text, int i, int top = 2, int ht = 30) {
        Cap(l, text, col(i) + 1, top, colW(i) - 2, ht);
        l.SetFont(small);
        l.SetWordWrap(true);
        l.SetAlignment(ui::TextAlignment::Center);
    };
    head(HNo, "№ по ред", 0);
    head(HId, "Шифър", 1);
    head(HMat, "Наименование", 2);
    head(HMrka, "Мяр ка", 3);
    head(HKol, "Количе-ство", 4);
    head(HEdCena, "Ед. цена", 5);
    head(HSuma, "Стойност", 6);
    // Spans columns 7 and 8, from edge 7 to edge 9 (578 to 673 at a width of 754). It ends at 15,
    // and the headings for percent and value start under it at 17.
    Cap(HOts, "Търг. Отстъпка", col(7), 1, col(9) - col(7), 14);
    HOts.SetFont(small);
    HOts.SetAlignment(ui::TextAlignment::Center);
    head(HOtsPrc, "%", 7, 17, 14);
    head(HOtsSum, "стойност", 8, 17, 14);
    head(HObSum, "Сума", 9);
}

// The row band, its note band and the totals under the rows.
void TSingleRowInvoice::BuildRowBands(int width) {
    auto col = [width](int i) { return InvoiceCol(width, i); };
    auto colW = [width](int i) { return InvoiceColW(width, i); };
    data::DataSet* r = &RPrn;
    Row.SetHeight(23);
    // The rectangle draws the row's border and has the band's height. RowBeforePrint changes both
    // together, otherwise the border would not fit the row.
    Shape.SetBounds(0, 0, width, 23);
    Shape.SetShape(report::ShapeKind::Rectangle);
    Fld(No, r, "No", col(0) + 2, 3, colW(0) - 4);
    Fld(Id, r, "Id", col(1) + 2, 3, colW(1) - 4);
    // An expression on Text and not a bound field. The 2007 layout replaces the printed value
    // through Mat.OnPrint for the VAT summary rows.
    Expr(Mat, "RPrn.Text", col(2) + 2, 3, colW(2) - 4);
    Mat.SetWordWrap(true);
    // No stretching of its own: RowBeforePrint works out the height of the name and applies it to
    // the rectangle and the band as well.
    Mat.SetAutoStretch(false);
    Fld(mrka, r, "Mrka1", col(3) + 2, 3, colW(3) - 4);
    Fld(kol, r, "Kol1", col(4) + 2, 3, colW(4) - 4);
    Fld(edcena, r, "EdCena", col(5) + 2, 3, colW(5) - 4);
    Fld(suma, r, "Suma", col(6) + 2, 3, colW(6) - 4);
    Fld(OtsPrc, r, "OtsPrcSum", col(7) + 2, 3, colW(7) - 4);
    Fld(OtsSum, r, "OtsStoinost", col(8) + 2, 3, colW(8) - 4);
    Fld(obsum, r, "SUMBezDDS", col(9) + 2, 3, colW(9) - 4);
    // The masks stored in the layout; the session's replace them where a rule says so.
    for (report::QRDBText* f : {&kol, &edcena, &suma, &OtsSum, &obsum})
        f->SetMask("#,##0.00");
    // The percentage is aligned with the amounts but is left out of the masks above. The casts
    // give the list one common pointer type.
    for (report::QRCustomLabel* l :
         {static_cast<report::QRCustomLabel*>(&kol), static_cast<report::QRCustomLabel*>(&edcena),
          static_cast<report::QRCustomLabel*>(&suma), static_cast<report::QRCustomLabel*>(&OtsPrc),
          static_cast<report::QRCustomLabel*>(&OtsSum),
          static_cast<report::QRCustomLabel*>(&obsum)})
        RightAligned(*l);

    // Off until RowBeforePrint finds a note on the current record. When one follows, the row draws
    // its left, right and top sides and this band the rest, so the two print as one box.
    NoteBand.SetEnabled(false);
    NoteBand.SetHeight(20);
    NoteBand.FrameRef() = report::Frame{false, true, true, true};
    Fld(QRNote, r, "UID", col(2) + 2, 2, width - col(2) - 4);
    QRNote.SetWordWrap(true);
    // Unlike the name, the note grows on its own; nothing else on its band has to keep its height
    // except the guide lines of the 2007 layout.
    QRNote.SetAutoStretch(true);

    // A band of no height that prints nothing itself; it carries QRBand5, the totals, as its
    // footer after the rows.
    AllRows.SetHeight(0);
    AllRows.SetFooterBand(&QRBand5);
    QRBand5.SetHeight(20);
    Cap(TotCap, "Общо:", col(2) + 2, 2, 100, 16, true);
    // Each total stands under its own column, using the same edges as the row fields.
    Expr(sum, "sum(rprn.sumBezDDS)", col(9) + 2, 2, colW(9) - 4);
    Expr(SumOts, "sum(Rprn.OtsStoinost)", col(8) + 2, 2, colW(8) - 4);
    Expr(SumSuma, "sum(Rprn.Suma)", col(6) + 2, 2, colW(6) - 4);
    Expr(SumKol, "sum(Rprn.Kol1)", col(4) + 2, 2, colW(4) - 4);
    // The total of the quantities is laid out but starts switched off.
    SumKol.SetEnabled(false);
    for (report::QRExpr* e : {&sum, &SumOts, &SumSuma, &SumKol}) {
        RightAligned(*e);
        e->SetMask("#,##0.00");
    }
}

// Summary: totals on the right, payment, receiver and signatures on the left.
void TSingleRowInvoice::BuildSummaryBand(int width) {
    data::DataSet* h = &HeadTb;
    const int half = width / 2;
    QRBand2.SetHeight(200);
    // The right column is 290 wide, 180 for captions and 110 for amounts: at a width of 754 it
    // runs from 464 to 754.
    const int rx = width - 290;
    Cap(StoinCap, "Стойност на сделката", rx, 4, 180);
    Fld(SumaDoc, h, "Suma", rx + 180, 4, 110);
    Cap(DDSCap, "ДДС", rx, 22, 180);
    Fld(DDSDoc, h, "DDS", rx + 180, 22, 110);
    // A filled box behind the grand total. The caption is transparent and the value has the same
    // colour, so the box shows as one field; code that changes the colour has to change both VSS
    // and VS.
    VSS.SetBounds(rx, 40, 290, 22);
    VSS.SetBrushColor(ui::clSilver);
    Cap(AllCap, "ВСИЧКО", rx + 4, 43, 170, 16, true);
    AllCap.SetTransparent(true);
    // 106 wide instead of 110, so the amount ends 4 pixels inside the box.
    Fld(VS, h, "All", rx + 180, 43, 106);
    VS.SetColor(ui::clSilver);
    VS.FontRef().Bold = true;
    for (report::QRDBText* f : {&SumaDoc, &DDSDoc, &VS}) {
        RightAligned(*f);
        f->SetMask("#,##0.00");
    }
    Cap(NachPlCap, "Начин на плащане", 0, 4, 130);
    Fld(NachPl, h, "NachPl", 130, 4, 240);
    Cap(PolCap, "Получил:", 0, 22, 130);
    // The receiver may take two lines; the amount in words starts at 68 and leaves the room for
    // it.
    Fld(Poluchil, h, "Poluchil", 130, 22, 240);
    FitText(NachPl);
    FitText(Poluchil, 2);
    for (report::QRDBText* f : {&Slovom, &Creator, &MiastoSd, &SrokPl})
        FitText(*f);
    Fld(Slovom, h, "Slovom", 0, 68, width, 16);
    Cap(SastCap, "Съставил:", 0, 90, 80);
    Fld(Creator, h, "Creator", 80, 90, 200);
    Cap(SignCap, "Подпис: ..................", half, 90, 200);
    Cap(SrokCap, "Срок за плащане", 0, 110, 130);
    Fld(SrokPl, h, "SrokPl", 130, 110, 200);
    // The equivalent and the rate of a foreign currency are switched off here and take up no other
    // label's place when they are shown.
    Cap(LevL, "Левова равностойност:", half, 110, 250);
    LevL.SetEnabled(false);
    Cap(VKursL, "Валутен курс:", half, 128, 250);
    VKursL.SetEnabled(false);
    Cap(MiastoCap, "Място на сделката:", 0, 128, 130);
    Fld(MiastoSd, h, "MiastoSd", 130, 128, 200);
    Cap(PoluchenaCap, "Стоката (услугата) получена на:", 0, 146, 260);
    Cap(Telefon, "", 0, 166, width);
    Cap(RSvText, "", 0, 184, width);
    RSvText.SetEnabled(false);
    Cap(OldZadalj, "", half, 146, width - half - 110);
    OldZadalj.SetEnabled(false);
    PrintedOn.SetData(report::SysDataKind::Date);
    PrintedOn.SetBounds(width - 100, 146, 100, 16);
}

// The protocol texts, the page header and the page footer.
void TSingleRowInvoice::BuildPageBands(int width) {
    data::DataSet* h = &HeadTb;
    // Both bands of protocol text start off, so an ordinary invoice prints without the gap of 40
    // pixels each would leave.
    ProtoChild.SetEnabled(false);
    ProtoChild.SetHeight(40);
    Cap(ProtoText, "", 0, 2, width, 36);
    ProtChild2.SetEnabled(false);
    ProtChild2.SetHeight(40);
    Cap(ProtText2, "", 0, 2, width, 36);

    // Repeats the document's number and date at the same left edges as in ChildBand1 (320 and
    // 480), so they line up from page to page.
    PHD.SetHeight(40);
    Cap(PhdNoCap, "№ ", 300, 4, 20);
    Fld(PhdNoDoc, h, "NoDoc", 320, 4, 110);
    Cap(PhdDateCap, "Дата", 440, 4, 40);
    Fld(PhdDateDoc, h, "DateDoc", 480, 4, 90);
    Fld(PhdWidDoc, h, "WidDoc", 0, 4, 290);
    Cap(ProdLB, "", 0, 22, 400);

    PFt.SetHeight(22);
    Cap(PrintedCap, "Печат", 0, 4, 45);
    PrintedAt.SetData(report::SysDataKind::DateTime);
    PrintedAt.SetBounds(45, 4, 140, 16);
    Cap(Tel, "", 190, 4, 205);
    Cap(MakerL, "Изготвено с Pelva", 400, 4, 122);
    Cap(PelvaLogo, " Pelva v.98W ", 530, 4, 80);
    // Aligned right and ending at the printable edge. This is the label handed to WireContinuation
    // for the text on the continued pages.
    Cap(PCount, "", width - 220, 4, 220);
    PCount.SetAlignment(ui::TextAlignment::Right);
}

// Call this before PreviewDocument, which looks at the fields of RPrn. Both tables are closed
// before they are renamed, so a form can be used again for another document. The database was set
// once in the constructor.
void TSingleRowInvoice::OpenPrintTables(const std::string& headTable,
                                        const std::string& rowsTable) {
    HeadTb.Close();
    RPrn.Close();
    HeadTb.SetTableName(headTable);
    RPrn.SetTableName(rowsTable);
    HeadTb.Open();
    RPrn.Open();
    // A rows table without UID prints no notes.
    QRNote.SetDataField(RPrn.FindField("UID") ? "UID" : "");
}

// Names the field that holds the row's text along with the layout, and passes PreparePreview on as
// the step that adjusts the form for this run. If neither Text nor NameMat exists, Text is the one
// named.
bool TSingleRowInvoice::PreviewDocument() {
    // The name column: Text, or NameMat for rows that carry their name there.
    const bool nameMat = !RPrn.FindField("Text") && RPrn.FindField("NameMat");
    std::vector<std::pair<data::DataSet*, std::string>> extra = {
        {&RPrn, nameMat ? "NameMat" : "Text"}};
    return PreviewLayout(QRep, layoutClass_, extra, [this] { PreparePreview(); });
}

// The kinds the handlers tell apart are 22 (may carry a note), 23 (its quantity may be hidden) and
// 24 (its text runs across the columns). Rows without RowType give an empty kind and match none of
// them.
std::string TSingleRowInvoice::RowKind() {
    return FieldTextOrEmpty(RPrn, "RowType");
}

// Falls back to NameMat for tables that carry the name there.
std::string TSingleRowInvoice::RowText() {
    return FieldTextOrEmpty(RPrn, RPrn.FindField("text") ? "Text" : "NameMat");
}

// Three conditions must hold: kind 22, a UID column and a text in it. An empty UID prints no band,
// so no blank strip appears under the row.
bool TSingleRowInvoice::RowHasNote() {
    return RowKind() == "22" && RPrn.FindField("UID") && !FieldTextOrEmpty(RPrn, "UID").empty();
}

// Switches the five money columns together. The measure and the quantity are not among them, so a
// price-free document keeps both; the handlers switch those two on their own.
void TSingleRowInvoice::SetPriceColumns(bool on) {
    for (report::QRPrintable* p :
         std::initializer_list<report::QRPrintable*>{&edcena, &suma, &OtsPrc, &OtsSum, &obsum})
        p->SetEnabled(on);
}

// The controls keep their state from one record to the next, so each call sets it again. The order
// counts: the note and the columns are decided first, then the width of the name, then the height
// that follows from it, and last the border.
void TSingleRowInvoice::RowBeforePrint(bool& /*print*/) {
    // With ExitFl set the row prints as it was last laid out.
    if (ExitFl)
        return;
    NoteBand.SetEnabled(RowHasNote());
    bool t = false;
    // With NoDiscountFl set the columns are not touched at all, and t stays false, so a row of
    // kind 24 gets the same name width as the others.
    if (!NoDiscountFl) {
        try {
            t = RowKind() == "24";
            mrka.SetEnabled(!t);
            kol.SetEnabled(!t);
            SetPriceColumns(!t && !NoPrices);
        } catch (const std::exception&) {
        }
    }
    // At a width of 754 the name starts at 90. It gets 250 up to the measure here, 662 across to
    // the right edge of the last column for a row of kind 24, and otherwise its own 246.
    if (NoPrices || NoDiscountFl)
        Mat.SetWidth(mrka.Left() - Mat.Left());
    else if (t)
        Mat.SetWidth(obsum.Left() + obsum.Width() - Mat.Left());
    else
        Mat.SetWidth(OrgWidth);
    // Comes after the width is chosen, because the height needed for a wrapped text depends on it.
    Shape.SetHeight(RowRectHeight(Mat, FieldTextOrEmpty(RPrn, "Text")));
    // The name stands 3 pixels below the top and keeps 3 at the bottom, so a row of 23 leaves it
    // 17.
    Mat.SetHeight(Shape.Height() - 6);
    Row.SetHeight(Shape.Height());
    // The rectangle would draw a line between the row and its note. With a note it is switched off
    // and the band's own frame draws the left, right and top instead.
    const bool note = NoteBand.Enabled();
    Shape.SetEnabled(!note);
    Row.FrameRef().Left = Row.FrameRef().Right = Row.FrameRef().Top = note;
}

// ---------------------------------------------------------------- TPrintOtsFaktSRow

TPrintOtsFaktSRow::TPrintOtsFaktSRow(ui::Component* owner)
    : TSingleRowInvoice(owner, "PrintOtsFaktSRow", "TPrintOtsFaktSRow", 754) {
    NumBarcode.SetType(report::BarcodeType::GS1_128);
    NumBarcode.SetBounds(580, 26, 170, 20);
    NumBarcode.SetEnabled(false);
    // The portrait footer: the continuation text on a line of its own, clear of the labels.
    PFt.SetHeight(38);
    // Placed at 20, below the labels that end at that height, and right-aligned to the edge of
    // 754.
    PCount.SetBounds(754 - 300, 20, 300, 16);
    Cap(PoZLabel, "По заявка :", 0, 28, 80);
    // The order label and its expression are both laid out and both off; they are meant to be
    // shown together, as one is the caption of the other.
    PoZLabel.SetEnabled(false);
    Expr(PoZExpr, "HeadTb.PONo+' от '+HeadTb.DataDost", 80, 28, 250);
    PoZExpr.SetEnabled(false);
    // Decided when the band prints and not in the constructor, because An2 can be read just once
    // HeadTb is open.
    ChildBand1.BeforePrint = [this](report::QRBand&, bool&) {
        if (Flag(1, 703, 789, 4024)) {
            NumBarcode.SetEnabled(true);
            NumBarcode.SetText(FieldTextOrEmpty(HeadTb, "An2"));
        }
    };
    OnCreate = [this](ui::Component&) { FormCreate(); };
    QRep.OnPreview = [this](report::Report&) { QRepPreview(); };
    // The empty place is that of the second page footer, which the landscape layouts pass as
    // PGFooter and this one does not have.
    WireContinuation(QRep, {&PHD, &ProdLB, &PCount, &PFt, nullptr, &QRBand2});
}

// Runs when the form is created, after the constructor has placed the controls, and adapts the
// finished layout to the firm's settings.
void TPrintOtsFaktSRow::FormCreate() {
    SetProductLabels(QRep);
    SetFirmCaptions(QRep);
    NoDiscountFl = Flag(1, 703, 789, 907);
    // Has to be taken before the first row prints, since RowBeforePrint changes the width and
    // returns to this value. Here it is 246.
    OrgWidth = Mat.Width();
    // Replaces the fixed masks of the layout by the session's. Controls are listed by name as
    // text, so renaming one needs the same change here; the discount amounts are not listed and
    // keep theirs.
    SetMasks(QRep, MaskKind::Amount, {"obsum", "suma", "sum", "SumaDoc", "DDSDoc", "VS"});
    SetMasks(QRep, MaskKind::Quantity, {"kol"});
    SetMasks(QRep, MaskKind::Price, {"edcena"});
    if (Flag(1, 703, 789, 906)) {
        // The field and the box behind it change together, or a grey frame would remain around the
        // total.
        VS.SetColor(ui::clWhite);
        VSS.SetBrushColor(ui::clWhite);
    }
    if (Flag(1, 703, 789, 700)) {
        Nm2.SetLeft(Addr2Cap.Left());
        // Brings the logo's right edge to that of the supplier's address. It has to precede the
        // resizing, which moves the logo from where it then stands.
        Logo.SetLeft(Addr2.Left() + Addr2.Width() - Logo.Width());
        if (Flag(1, 703, 789, 5554))
            SizeLogoBySettings(Logo);
    }
}

// The last row of an earlier run may have left the name wider, so its own width is put back. The
// logo is looked for on the server first and in the database second; if reading it throws, the
// document is previewed all the same.
void TPrintOtsFaktSRow::PreparePreview() {
    Mat.SetWidth(OrgWidth);
    try {
        if (!LoadLogo(Logo, LogoSource::ServerLogo1))
            LoadLogo(Logo, LogoSource::DbSysFLogo);
    } catch (const std::exception&) {
    }
}

void TPrintOtsFaktSRow::QRepPreview() {
    ShowPreview(*this, QRep, PreviewForm::Own, PrnHStr);
}

// ---------------------------------------------------------------- TPrintOtsFaktSRow_2007

namespace {
// 277 mm (297 less two margins of 10) at 96 pixels per inch: 277 / 25.4 * 96 = 1046.9.
constexpr int k2007Width = 1047; // A4 landscape between margins of 10 mm
// The shared columns end here. The remaining 240 pixels hold what a landscape layout adds: in the
// 2007 layout 90 for the tax base, 50 for the rate and 100 for the VAT.
constexpr int k2007Columns = 807;

// The summary's right column and the page texts move to the landscape width.
void WidenToLandscape(TSingleRowInvoice& f) {
    // The base placed these for a width of 807, so they move by 240: the captions go from 517 to
    // 757 and the column ends at 1047. The move is relative, so this must run once per form; the
    // lines after it set fixed positions.
    for (report::QRPrintable* p : std::initializer_list<report::QRPrintable*>{
             &f.StoinCap, &f.SumaDoc, &f.DDSCap, &f.DDSDoc, &f.VSS, &f.AllCap, &f.VS})
        p->SetLeft(p->Left() + k2007Width - k2007Columns);
    f.PageCap.SetLeft(k2007Width - 110);
    f.PageNo.SetLeft(k2007Width - 30);
    f.Logo.SetLeft(k2007Width - 120);
    f.Info.SetLeft(k2007Width - 120);
    f.PCount.SetLeft(k2007Width - 220);
}

// The page footer of the landscape layouts (off until a setting turns it on): when printed,
// the support phone and the program's name.
void PlacePageFooter(report::QRBand& footer, report::QRLabel& printedCap,
                     report::QRSysData& printedAt, report::QRLabel& phone, report::QRLabel& name) {
    footer.SetEnabled(false);
    footer.SetHeight(22);
    Cap(printedCap, "Печат", 0, 4, 45);
    printedAt.SetData(report::SysDataKind::DateTime);
    printedAt.SetBounds(45, 4, 140, 16);
    // Left blank here; TPrintOtsFaktSRow_BARCODE fills it just before the footer prints.
    Cap(phone, "", 190, 4, 205);
    Cap(name, " Pelva v.98W ", 530, 4, 80);
}

} // namespace

TPrintOtsFaktSRow_2007::TPrintOtsFaktSRow_2007(ui::Component* owner)
    : TPrintOtsFaktSRow_2007(owner, "PrintOtsFaktSRow_2007", "TPrintOtsFaktSRow_2007") {}

// Shared by the 2007 and 2014 layouts, which differ in the names they pass. The base lays out the
// common columns for 807 pixels first; the body then adds the tax columns and widens the rest to
// the landscape page.
TPrintOtsFaktSRow_2007::TPrintOtsFaktSRow_2007(ui::Component* owner, std::string name,
                                               std::string layoutClass)
    : TSingleRowInvoice(owner, std::move(name), std::move(layoutClass), k2007Columns) {
    data::DataSet* h = &HeadTb;
    data::DataSet* r = &RPrn;
    const int x = k2007Columns;
    Shape.SetWidth(k2007Width);
    QRBand3.FrameRef().Right = true;
    HMat.SetCaption("Наименование на стоката / услугата");
    HEdCena.SetCaption("Ед. цена ");
    HObSum.SetCaption("Сума за плащане");
    ui::Font small;
    small.Size = 7;
    small.Bold = true;
    auto head = [&](report::QRLabel& l, const char* text, int left, int w) {
        Cap(l, text, left + 1, 2, w - 2, 30);
        l.SetFont(small);
        l.SetWordWrap(true);
        l.SetAlignment(ui::TextAlignment::Center);
    };
    head(HDanOsn, "Данъчна основа", x, 90);
    head(HDanStav, "Дан. Став ка", x + 90, 50);
    head(HDDSSuma, "Размер на ДДС", x + 140, 100);
    Fld(DanOsn, r, "DanOsnova", x + 2, 3, 86);
    // The sign is joined to the number in the expression, so a rate of 20 prints as 20%.
    Expr(DanStav, "RPrn.DDSPrc+'%'", x + 92, 3, 46);
    Fld(DDSSuma, r, "DDSSum", x + 142, 3, 94);
    DanOsn.SetMask("#,##0.00");
    DDSSuma.SetMask("#,##0.00");
    RightAligned(DanOsn);
    RightAligned(DanStav);
    RightAligned(DDSSuma);
    QRNote.SetWidth(k2007Width - QRNote.Left() - 2);
    // Needed a second time: the base did this before the three tax fields above were constructed.
    ShrinkTexts(Row);
    Expr(SumDanOsn, "sum(rprn.danosnova)", x + 2, 2, 86);
    Expr(SumDDS, "sum(rprn.ddssum)", x + 142, 2, 94);
    for (report::QRExpr* e : {&sum, &SumOts, &SumSuma, &SumKol, &SumDanOsn, &SumDDS}) {
        e->SetShrinkFloor(kFitFloor);
        // Each sum starts again from zero once it is printed, so a total is not carried into what
        // follows.
        e->SetResetAfterPrint(true);
        e->SetMask("#,##0.00");
        RightAligned(*e);
    }
    // One more line under the archive number for the country and the telephone, with the band
    // grown to hold it.
    const int yc = ARH.Top() + 20;
    QRBand1.SetHeight(yc + 22);
    Cap(CountryCap, "Държава:", 0, yc, 70);
    Fld(CuCountry, h, "CuCountry", 70, yc, 200);
    FitText(CuCountry);
    Cap(Tel1Cap, "Телефон:", 280, yc, 70);
    Fld(Tel1, h, "Tel1", 350, yc, 150);
    Expr(DataDostExpr, "'Дата на данъчното събитие: '+HeadTb.DataDost+' г.'", 600, 6, 300);
    // Takes the place of the plain Poluchil field at the same spot and adds the address. That is
    // why the field is switched off below; otherwise the two would print over each other.
    Expr(PoluchilExpr, "HeadTb.Poluchil +'          Адрес: '+HeadTb.PoluchilAddr", 130, 22, 500);
    FitText(PoluchilExpr, 2);
    Poluchil.SetEnabled(false);
    // The receiver with the address may take two lines; the deliverer comes under them.
    ShiftBelow(QRBand2, 60, 20);
    Cap(PredalCap, "Предал :", 0, 58, 130);
    Fld(Predal, h, "Predal", 130, 58, 240);
    FitText(Predal);
    // The summary's right column and the page texts move to the landscape width.
    WidenToLandscape(*this);
    PlacePageFooter(PGFooter, PgPrintedCap, PgPrintedAt, Tel2, PelvaLogo1);
    WireContinuation(QRep, {&PHD, &ProdLB, &PCount, &PFt, &PGFooter, &QRBand2});

    // The guide lines stand on the left edges of the value columns from the unit to the VAT
    // (the two discount columns count as one); a noted row's note ends before the first.
    report::QRShape* rl[] = {&RLine1, &RLine2, &RLine3, &RLine4, &RLine5,
                             &RLine6, &RLine7, &RLine8, &RLine9};
    // The same nine lines again on the note band, so the columns run on through a row's note.
    report::QRShape* nl[] = {&NLine1, &NLine2, &NLine3, &NLine4, &NLine5,
                             &NLine6, &NLine7, &NLine8, &NLine9};
    const report::QRPrintable* at[] = {&mrka,  &kol,    &edcena,  &suma,   &OtsPrc,
                                       &obsum, &DanOsn, &DanStav, &DDSSuma};
    // The three arrays go by the same index and must keep the same number of entries.
    for (std::size_t i = 0; i < std::size(at); ++i) {
        // A field starts 2 pixels inside its column and the line is 2 wide, so 3 to the left puts
        // the line across the edge: the measure at 363 gives 360. This x hides the outer one,
        // which is the start of the tax columns.
        const int x = at[i]->Left() - 3;
        for (report::QRShape* line : {rl[i], nl[i]}) {
            line->SetShape(report::ShapeKind::VertLine);
            line->SetEnabled(false);
        }
        rl[i]->SetBounds(x, 0, 2, Row.Height());
        nl[i]->SetBounds(x, 0, 2, NoteBand.Height());
    }
    NoteBand.BeforePrint = [this](report::QRBand&, bool&) { NoteBandBeforePrint(); };
    // RowBeforePrint switches off lines that cross a wide text, so which lines the print wanted is
    // noted at the start of each run and put back at its end. Without this, a line hidden by the
    // last row would be missing in the next run.
    AddRunStart(QRep, [this](report::Report&) {
        for (int i = 0; i < 9; ++i)
            rowLinesOn_[i] = RowLine(i)->Enabled();
    });
    QRep.AfterPrint = [this](report::Report&) {
        for (int i = 0; i < 9; ++i)
            RowLine(i)->SetEnabled(rowLinesOn_[i]);
    };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };

    // A VAT summary row is recognised by its marker text, and the legal basis from Osnovanie is
    // printed in its place. The record itself is not changed, so RowText still recognises it.
    Mat.OnPrint = [this](report::QRPrintable&, std::string& value) {
        if (RowText() == kVatSummaryText)
            value = FieldTextOrEmpty(RPrn, "Osnovanie");
    };
    OnCreate = [this](ui::Component&) { FormCreate(); };
    QRep.OnPreview = [this](report::Report&) { QRepPreview(); };
}

// Unlike the portrait and barcode layouts, this one sets no session masks, so the amounts keep
// those given when they were laid out.
void TPrintOtsFaktSRow_2007::FormCreate() {
    SetProductLabels(QRep);
    SetFirmCaptions(QRep);
    NoDiscountFl = Flag(1, 703, 789, 907);
    OrgWidth = Mat.Width();
    // Either of the two settings turns the grey total white.
    if (Flag(1, 703, 789, 906) || Flag(1, 703, 789, 4025)) {
        VS.SetColor(ui::clWhite);
        VSS.SetBrushColor(ui::clWhite);
    }
}

// Relies on RPrn being open, as it looks for RowType. Lines of 100 and 50 with a summary row of
// 150 under them total 150, where a plain sum would give 300.
void TPrintOtsFaktSRow_2007::PreparePreview() {
    // The column totals count the document's lines, not the VAT summary rows under them (a
    // print that set totals of its own keeps them).
    if (RPrn.FindField("RowType")) {
        // Compares the whole text, so the expression must stay letter for letter as the
        // constructor wrote it. Once replaced it no longer matches, and a second preview leaves it
        // as it is.
        if (SumDanOsn.ExpressionText() == "sum(rprn.danosnova)")
            SumDanOsn.SetExpression("sum(IF(rprn.RowType = 24, 0, rprn.danosnova))");
        if (SumDDS.ExpressionText() == "sum(rprn.ddssum)")
            SumDDS.SetExpression("sum(IF(rprn.RowType = 24, 0, rprn.ddssum))");
    }
    try {
        Mat.SetWidth(OrgWidth);
        // This setting takes precedence: the logo gets both sizes from the settings, and the
        // widening below is skipped.
        if (Flag(1, 703, 789, 5554)) {
            SizeLogoBySettings(Logo);
        } else if (Flag(1, 703, 789, 5553)) {
            const int c =
                static_cast<int>(std::trunc(core::ParseAmount(FirmSettingText(1, 703, 789, 5552))));
            // For a c of 130 the recipient side is untouched, the supplier's name gives up 50
            // pixels, and the logo grows by those 50 to the left with its right edge in place. A
            // value of 80 or less changes nothing.
            if (c > 80 && c < 10000) {
                Nm2.SetWidth(Nm2.Width() - (c - 80));
                Logo.SetLeft(Logo.Left() - (c - 80));
                Logo.SetWidth(Logo.Width() + (c - 80));
            }
        }
        if (!LoadLogo(Logo, LogoSource::ServerLogo1))
            LoadLogo(Logo, LogoSource::DbSysFLogo);
    } catch (const std::exception&) {
    }
}

void TPrintOtsFaktSRow_2007::QRepPreview() {
    ShowPreview(*this, QRep, PreviewForm::Own, HStr);
}

// The row lines by number, in the order of the columns. i must be 0 to 8; it is not checked.
report::QRShape* TPrintOtsFaktSRow_2007::RowLine(int i) {
    report::QRShape* lines[] = {&RLine1, &RLine2, &RLine3, &RLine4, &RLine5,
                                &RLine6, &RLine7, &RLine8, &RLine9};
    return lines[i];
}

// The form frees itself when it is closed, so a pointer to it must not be used afterwards.
void TPrintOtsFaktSRow_2007::FormClose(ui::CloseAction& action) {
    action = ui::CloseAction::Free;
}

// Acts just when PrnVuskel is set; otherwise the lines keep the height of the laid-out band.
void TPrintOtsFaktSRow_2007::NoteBandBeforePrint() {
    if (!PrnVuskel)
        return;
    // The lines reach 50 below the laid-out band, but never past the band as it prints (its
    // height grows with a long note), so they do not cross the next row.
    const double text =
        report::MeasureTextHeight(QRNote.GetFont(), FieldTextOrEmpty(RPrn, "UID"), QRNote.Width());
    // The growth is what the text needs beyond the laid-out note, and zero for a short one. On a
    // band of 20, a text 30.6 too tall gives 50 and the lines get min(70, 50) = 50; one 80 too
    // tall gives 100 and the lines stop at 70.
    const int printed =
        NoteBand.Height() + static_cast<int>(std::floor(std::max(0.0, text - QRNote.Height())));
    for (report::QRShape* line :
         {&NLine1, &NLine2, &NLine3, &NLine4, &NLine5, &NLine6, &NLine7, &NLine8, &NLine9})
        line->SetHeight(std::min(NoteBand.Height() + 50, printed));
}

// Goes from the kind of the record to the columns shown, then to the width and height of the name,
// then to the guide lines and the border. Each step uses what the one before has set, and each row
// sets its state anew, because the controls keep that of the previous record.
void TPrintOtsFaktSRow_2007::RowBeforePrint(bool& /*print*/) {
    if (ExitFl)
        return;
    const bool hasKind = RPrn.FindField("RowType") != nullptr;
    bool t = false;
    if (hasKind) {
        if (PrnVuskel) {
            // Keeps the note at a fixed width of 327 that ends 2 pixels before the first guide
            // line: with that line at 360 it starts at 31. The lower bound of 0 keeps it on the
            // page if the line stands further left.
            QRNote.SetAutoSize(false);
            QRNote.SetWidth(327);
            QRNote.SetLeft(std::max(0, RLine1.Left() - 2 - 327));
        }
        NoteBand.SetEnabled(RowHasNote());
        const std::string kind = RowKind();
        t = kind == "24";
        // A VAT summary row: its legal basis across the columns, then tax base, rate and VAT.
        const bool vat = t && RowText() == kVatSummaryText;
        // A summary row is no goods line, so it shows no number or code.
        No.SetEnabled(!vat);
        Id.SetEnabled(!vat);
        mrka.SetEnabled(!t);
        kol.SetEnabled(!t);
        SetPriceColumns(!t && !NoPrices);
        // Goods lines and VAT summary rows show the tax columns; other rows of kind 24 are text
        // alone. NoPrices hides them in either case.
        for (report::QRPrintable* p :
             std::initializer_list<report::QRPrintable*>{&DanOsn, &DanStav, &DDSSuma})
            p->SetEnabled((!t || vat) && !NoPrices);
        // Has to follow the switches above, which would turn both fields on again. The value
        // column stays, so a row of this kind with no quantity prints its amount without a zero
        // quantity and price.
        if (kind == "23" && RPrn.FindField("Kol1") && RPrn.FieldByName("Kol1").AsFloat() == 0) {
            kol.SetEnabled(false);
            edcena.SetEnabled(false);
        }
    } else {
        NoteBand.SetEnabled(false);
        // Without RowType there are no notes or special rows to tell apart, so just the money and
        // tax columns need switching off.
        if (NoPrices) {
            SetPriceColumns(false);
            for (report::QRPrintable* p :
                 std::initializer_list<report::QRPrintable*>{&DanOsn, &DanStav, &DDSSuma})
                p->SetEnabled(false);
        }
    }
    // NoPrices comes before the kind. At 807 pixels the name starts at 96 and gets 267 up to the
    // measure, 709 across to the end of the shared columns, or its own 263.
    if (NoPrices)
        Mat.SetWidth(mrka.Left() - Mat.Left());
    else if (t)
        Mat.SetWidth(obsum.Left() + obsum.Width() - Mat.Left());
    else
        Mat.SetWidth(OrgWidth);
    // Back to the base height first, because the previous row may have been taller; a row of kind
    // 24 stays at 23.
    Shape.SetHeight(23);
    if (!t)
        Shape.SetHeight(RowRectHeight(Mat, RowText()));
    Mat.SetHeight(Shape.Height() - 6);
    Row.SetHeight(Shape.Height());
    for (int i = 0; i < 9; ++i) {
        report::QRShape* line = RowLine(i);
        line->SetHeight(Row.Height());
        // A line is crossed if it falls strictly inside the wide text. With the name from 96 to
        // 805, the line at 360 goes out and the one before the tax base, at 806, stays.
        const bool crossed =
            t && line->Left() > Mat.Left() && line->Left() < Mat.Left() + Mat.Width();
        // A line the print left switched off stays off; the row can hide lines but not add them.
        line->SetEnabled(rowLinesOn_[i] && !crossed);
    }
    // As in the base, a row with a note swaps the closed rectangle for an open frame, so that the
    // row and its note share one border.
    const bool note = NoteBand.Enabled();
    Shape.SetEnabled(!note);
    Row.FrameRef().Left = Row.FrameRef().Right = Row.FrameRef().Top = note;
}

// ---------------------------------------------------------------- TPrintOtsFaktSRow_BARCODE

TPrintOtsFaktSRow_BARCODE::TPrintOtsFaktSRow_BARCODE(ui::Component* owner)
    : TSingleRowInvoice(owner, "PrintOtsFaktSRow_BARCODE", "TPrintOtsFaktSRow_BARCODE",
                        k2007Columns) {
    data::DataSet* h = &HeadTb;
    const int x = k2007Columns;
    // The row's rectangle reaches the full landscape width, though the bar code column takes just
    // the first 150 of the 240 pixels to the right of the shared columns.
    Shape.SetWidth(k2007Width);
    HId.SetCaption("Код Означение");
    Cap(HEAN, "EAN / баркод", x + 1, 2, 150, 30);
    HEAN.FontRef().Size = 7;
    HEAN.FontRef().Bold = true;
    HEAN.SetAlignment(ui::TextAlignment::Center);
    QRBand3.FrameRef().Right = true;
    Fld(EAN, &RPrn, "SKod", x + 2, 3, 146);
    // Set on the field itself, since the base treated the row's texts before this one was
    // constructed.
    EAN.SetShrinkFloor(kFitFloor);
    QRNote.SetWidth(k2007Width - QRNote.Left() - 2);
    // Adds a line for the banks below the archive number, two text lines high because both bank
    // names may wrap.
    const int yb = ARH.Top() + 20;
    QRBand1.SetHeight(yb + LinesHeight(2) + 4);
    Cap(BankCap, "Банка", 0, yb, 60);
    Fld(BankName, h, "Bank2", 60, yb, 250, LinesHeight(2));
    FitText(BankName, 2);
    Cap(BankDDS, "Банка ДДС", 320, yb, 80);
    Fld(DDSName, h, "DDSBank", 400, yb, 200, LinesHeight(2));
    FitText(DDSName, 2);
    Cap(BDDSCap, "ДДС сметка", 610, yb, 150);
    Fld(DDSIBAN, h, "DDSSM", 760, yb, k2007Width - 760);
    FitText(DDSIBAN);
    WidenToLandscape(*this);
    PlacePageFooter(PGFooter, PgPrintedCap, PgPrintedAt, Tel2, PelvaLogo1);
    // The support phone is read from the session each time the footer prints, so it need not be
    // known when the form is built.
    PGFooter.BeforePrint = [this](report::QRBand&, bool&) {
        Tel2.SetCaption(report::LayoutSession().SupportPhone);
    };
    WireContinuation(QRep, {&PHD, &ProdLB, &PCount, &PFt, &PGFooter, &QRBand2});
    OnCreate = [this](ui::Component&) { FormCreate(); };
    QRep.OnPreview = [this](report::Report&) { QRepPreview(); };
}

void TPrintOtsFaktSRow_BARCODE::FormCreate() {
    SetProductLabels(QRep);
    SetFirmCaptions(QRep);
    NoDiscountFl = Flag(1, 703, 789, 907);
    // Kept before any print, as in the other layouts; this layout's row handler leaves the width
    // alone.
    OrgWidth = Mat.Width();
    SetMasks(QRep, MaskKind::Amount, {"obsum", "suma", "sum", "SumaDoc", "DDSDoc", "VS"});
    SetMasks(QRep, MaskKind::Quantity, {"kol"});
    SetMasks(QRep, MaskKind::Price, {"edcena"});
    if (Flag(1, 703, 789, 906)) {
        VS.SetColor(ui::clWhite);
        VSS.SetBrushColor(ui::clWhite);
    }
}

void TPrintOtsFaktSRow_BARCODE::PreparePreview() {
    try {
        LoadLogo(Logo, LogoSource::DbSysFLogo);
        // KrIzvFl, KrIzvText and IbanFl have to be set on the form before the preview, as they are
        // read at this point.
        KrIzvBnd.SetEnabled(KrIzvFl);
        KrCap.SetCaption(KrIzvText);
        // With IbanFl the bank names give way to a single account. Its longer caption would run
        // into the value, so the value is moved behind it and given the room up to the right edge.
        for (report::QRPrintable* p :
             std::initializer_list<report::QRPrintable*>{&BankCap, &BankName, &BankDDS, &DDSName})
            p->SetEnabled(!IbanFl);
        if (IbanFl) {
            BDDSCap.SetCaption("BIC/IBAN ДДС сметка");
            ValueAfterCaption(BDDSCap, DDSIBAN, k2007Width);
        }
    } catch (const std::exception&) {
    }
}

void TPrintOtsFaktSRow_BARCODE::QRepPreview() {
    ShowPreview(*this, QRep, PreviewForm::Own);
}

// Just fits the height to the name: no kinds of row, hidden columns or notes here, so the note
// band stays off as the base left it. The rectangle is sized first, and the name and the band take
// their heights from it.
void TPrintOtsFaktSRow_BARCODE::RowBeforePrint(bool& /*print*/) {
    Shape.SetHeight(RowRectHeight(Mat, FieldTextOrEmpty(RPrn, "Text")));
    Mat.SetHeight(Shape.Height() - 6);
    Row.SetHeight(Shape.Height());
}

// Behaves as the 2007 layout throughout. The class name it passes is the one used to choose the
// paper and to run the preview, so the two layouts can be told apart there.
TPrintOtsFaktSRow_2014::TPrintOtsFaktSRow_2014(ui::Component* owner)
    : TPrintOtsFaktSRow_2007(owner, "PrintOtsFaktSRow_2014", "TPrintOtsFaktSRow_2014") {}

} // namespace printing
