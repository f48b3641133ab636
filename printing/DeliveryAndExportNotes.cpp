// The Kaufland delivery note and the English export invoice.
#include "printing/DeliveryAndExportNotes.h"

#include "common/WorkSession.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"

namespace printing {

namespace {

// Two report layouts are built in code, each in its form's constructor: bands and printables get
// their bounds, fonts, field bindings and expressions there, with no stored form behind them.
// Column edges are shared by the heading and cell helpers, so one list of numbers keeps a table's
// titles and fields in line. After construction a caller opens the head and row tables with
// OpenPrintTables, fills the captions left blank here, and then calls PreviewDocument. The first
// layout holds two alternative band sets on one report, while the second expects its rows to be
// rewritten before the preview.
constexpr int kNoteWidth = 718;   // A4 portrait between margins of 10 mm
// At 96 pixels to the inch the 210 mm of A4 are 794 pixels, and two margins of 20 leave 754. The
// same scale gives kNoteWidth: 190 mm are 718 pixels.
constexpr int kExportWidth = 754; // A4 portrait between margins of 20 pixels

// Lays one heading between each two neighbouring edges, so edges must hold one number more than
// texts; a shorter list would be read past its end. The label is inset by one pixel on each side:
// edges 25 and 90 give left 26 and width 63.
void NoteHeadings(ui::Component& form, report::QRBand& band,
                  std::initializer_list<const char*> texts, std::initializer_list<int> edges) {
    band.SetHeight(34);
    band.FrameRef() = report::Frame{true, true, true, true};
    const int* e = edges.begin();
    for (const char* t : texts) {
        // The number in the name is the count of printables already in the band. In an empty band
        // the labels become _H0, _H1 and so on, and PrepareRows of the English invoice finds
        // Columns_H3 and Columns_H4 by these names, so the order of the texts matters.
        auto& l = form.Make<report::QRLabel>(
            band.Name() + "_H" + std::to_string(band.Printables().size()), &band);
        Cap(l, t, e[0] + 1, 2, e[1] - e[0] - 2, 30);
        l.FontRef().Size = 7;
        l.FontRef().Bold = true;
        l.SetWordWrap(true);
        l.SetAlignment(ui::TextAlignment::Center);
        ++e;
    }
}

// Binds the fields to the columns by position, again with one edge more than cells. The inset is
// two pixels on each side: edges 120 and 420 give left 122 and width 296. Printables placed by
// hand in the same table follow this sum.
void NoteCells(data::DataSet* ds,
               std::initializer_list<std::pair<report::QRDBText*, const char*>> cells,
               std::initializer_list<int> edges) {
    const int* e = edges.begin();
    for (const auto& [f, name] : cells) {
        Fld(*f, ds, name, e[0] + 2, 3, e[1] - e[0] - 4);
        ++e;
    }
}

} // namespace

// ---------------------------------------------------------------- Kaufland

TPrnSklKaufland_Frm::TPrnSklKaufland_Frm(ui::Component* owner)
    : ui::Form(owner, "PrnSklKaufland_Frm"), HeadTb(common::WorkSession()),
      RPrn(common::WorkSession()) {
    BindPrintTables(QRep, RPrn, "RPrn", HeadTb, "HeadTb", "TPrnSklKaufland_Frm");
    data::DataSet* h = &HeadTb;
    data::DataSet* r = &RPrn;
    QRBand1.SetHeight(130);
    Fld(WidDoc, h, "WidDoc", 0, 0, 300, 24);
    WidDoc.FontRef().Size = 14;
    WidDoc.FontRef().Bold = true;
    Captions(*this, QRBand1,
             {{"№ ", 310, 4, 20},
              {"Дата", 450, 4, 40},
              {"Номер в Kaufland:", 0, 34, 140},
              {"Филиал", 0, 56, 100},
              {"Доставчик", 360, 56, 100}});
    Fld(NoDoc, h, "NoDoc", 330, 4, 110);
    Fld(DateDoc, h, "DateDoc", 490, 4, 90);
    Fld(Zip, h, "Zip", 140, 34, 200);
    Fld(Nm1, h, "Nm1", 0, 74, 350);
    Fld(Address_Text, h, "Addr1", 0, 92, 350);
    Cap(DostNum, "", 360, 34, 358);
    DostNum.SetEnabled(false);
    Fld(Nm2, h, "Nm2", 360, 74, 358);
    Fld(Addr2, h, "Addr2", 360, 92, 358);
    Logo.SetBounds(kNoteWidth - 120, 26, 120, 26);
    Logo.SetStretch(true);
    Logo.SetKeepProportions(true);

    // Eleven edges for ten columns, used for both the headings and the cells of this band set.
    // Moving a column means changing the number here and the bounds of the printables placed by
    // hand, such as KolSum.
    const std::initializer_list<int> edges = {0,   25,  90,  290, 330,       390,
                                              480, 570, 620, 660, kNoteWidth};
    NoteHeadings(*this, NormalHead,
                 {"№ по ред", "", "Наименование на продукта", "ОМЕ", "Кол-во в ОМЕ", "Баркод",
                  "Арт. № на доставчика  / партида", "Кол-во в ДЕ", "ДЕ", "Срок на год ност"},
                 edges);
    // Lies exactly over the second heading, which is made with an empty text above: edges 25 and
    // 90 give the same 26 and 63. As a member it can be reached by name without counting labels.
    Cap(ArtNomKauf, " Арт. № Kaufland", 26, 2, 63, 30);
    ArtNomKauf.FontRef().Size = 7;
    ArtNomKauf.FontRef().Bold = true;
    ArtNomKauf.SetWordWrap(true);
    ArtNomKauf.SetAlignment(ui::TextAlignment::Center);
    KrIzvBnd.SetHeight(60);
    Cap(KrCap, "", 0, 2, 400);
    QRMemo1.SetBounds(0, 20, kNoteWidth, 36);
    // The memo and its band are switched off separately, so whoever fills the statement has to
    // enable both.
    QRMemo1.SetEnabled(false);
    KrIzvBnd.SetEnabled(false);
    Row.SetHeight(23);
    Shape.SetBounds(0, 0, kNoteWidth, 23);
    NoteCells(r,
              {{&No, "No"},
               {&IDKauf, "Id"},
               {&Mat, "Text"},
               {&Mrka1, "Mrka1"},
               {&Kol1, "Kol1"},
               {&skod, "skod"},
               {&DostKod, "DostKod"},
               {&Kol2, "Kol2"},
               {&Mrka2, "Mrka2"},
               {&OtsGrp, "OtsGrp"}},
              edges);
    Mat.SetWordWrap(true);
    for (report::QRDBText* f : {&skod, &DostKod, &Mrka2, &OtsGrp})
        f->FontRef().Size = 7;
    for (report::QRDBText* f : {&Kol1, &Kol2}) {
        f->SetAlignment(ui::TextAlignment::Right);
        f->SetMask("#,##0.00");
    }
    NormalSummary.SetHeight(80);
    Captions(*this, NormalSummary,
             {{"Общо доставени единици", 90, 4, 200},
              {"Предал:", 0, 40, 100},
              {"Приел:", 360, 40, 100},
              {"подпис и печат", 360, 60, 150}});
    // Stands under the Kol2 column: edges 570 and 620 give left 572 and width 46.
    Expr(KolSum, "sum(Rprn.Kol2)", 572, 4, 46);
    Expr(Kol1Sum, "sum(Rprn.Kol1)", 392, 4, 86);
    for (report::QRExpr* e : {&KolSum, &Kol1Sum}) {
        e->SetAlignment(ui::TextAlignment::Right);
        e->SetMask("#,##0.00");
    }

    const std::initializer_list<int> kEdges = {0, 25, 120, 420, 500, 600, kNoteWidth};
    NoteHeadings(*this, KarfurHead,
                 {"№", "Карфур номер", "Наименование на продукта", "Бройки в стек (кашон)",
                  "Брой кашони", "ОБЩО"},
                 kEdges);
    KarfurRow.SetHeight(20);
    // The first three columns alone come from the helper. The other three are set by hand because
    // KKoef is an expression, which NoteCells does not take; they keep its inset, as 420 and 500
    // give 422 and 76.
    NoteCells(r, {{&KNo, "No"}, {&KId, "Id"}, {&KText, "Text"}}, {0, 25, 120, 420});
    Expr(KKoef, "RPrn.Koef", 422, 3, 76);
    // Here Kol2, the number of cartons, comes before Kol1, the total, which is the reverse of
    // their order in the other band set.
    Fld(KKol2, r, "Kol2", 502, 3, 96);
    Fld(KKol1, r, "Kol1", 602, 3, 114);
    KarfurSummary.SetHeight(170);
    Captions(*this, KarfurSummary,
             {{"ОБЩО", 420, 4, 80},
              {"О Б О Р О Т Е Н       А М Б А Л А Ж", 0, 30, 400},
              {"1. ..............................", 0, 48, 300},
              {"2. ..............................", 0, 64, 300},
              {"3. ..............................", 0, 80, 300},
              {"4. ..............................", 0, 96, 300},
              {"5. ..............................", 0, 112, 300},
              {"Декларирам, че доставените продукти са произведени съгласно изискванията на "
               "Българското законодателство.",
               0, 140, kNoteWidth}});
    Expr(KKol2Sum, "sum(Rprn.Kol2)", 502, 4, 96);
    Expr(KKol1Sum, "sum(Rprn.Kol1)", 602, 4, 114);
    // The element type is written out because the list mixes expressions and database texts;
    // pointers of different types would not deduce a common one.
    for (report::QRCustomLabel* l : std::initializer_list<report::QRCustomLabel*>{
             &KKoef, &KKol2, &KKol1, &KKol2Sum, &KKol1Sum}) {
        l->SetAlignment(ui::TextAlignment::Right);
        l->SetMask("#,##0.00");
    }
    // Both sets have a column header, a detail and a summary band on the same report. One set has
    // to be off from the start, or each row would be laid out in both.
    UseCarrefourBands(false);

    PHD.SetHeight(36);
    Captions(*this, PHD, {{"№ ", 310, 2, 20}});
    Fld(PhdNoDoc, h, "NoDoc", 330, 2, 110);
    Cap(ProdLB, "", 0, 18, 400);
    PFt.SetHeight(22);
    Cap(MakerL, "Изготвено с Pelva", 0, 4, 120);
    Cap(PelvaLogo, " Pelva v.98W ", 130, 4, 80);
    WireContinuation(QRep, {&PHD, &ProdLB, nullptr, nullptr, nullptr, nullptr});

    // The height depends on the text of the current row, so it is worked out anew before each row
    // is printed.
    Row.BeforePrint = [this](report::QRBand&, bool&) { RowHeight(); };
    KarfurRow.BeforePrint = [this](report::QRBand&, bool&) { RowHeight(); };
    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    // HStr is read when the preview opens and not when the form is built, so it can still be set
    // after construction.
    QRep.OnPreview = [this](report::Report&) { ShowPreview(*this, QRep, PreviewForm::Own, HStr); };
}

// Turns the two sets in opposite directions in one call, so they are not left on or off together.
void TPrnSklKaufland_Frm::UseCarrefourBands(bool on) {
    for (report::QRBand* b : {&NormalHead, &Row, &NormalSummary})
        b->SetEnabled(!on);
    for (report::QRBand* b : {&KarfurHead, &KarfurRow, &KarfurSummary})
        b->SetEnabled(on);
}

// Runs through OnCreate, after the constructor has laid out the bands: it needs the final width of
// Mat, and its quantity masks come after the constructor's "#,##0.00" on the same printables.
void TPrnSklKaufland_Frm::FormCreate() {
    SetProductLabels(QRep);
    NoDiscountFl = Flag(1, 703, 789, 907);
    OrgWidth = Mat.Width();
    SetMasks(QRep, MaskKind::Quantity, {"Kol1", "Kol2", "KolSum"});
}

// The frame is sized first from the text of the row, then the text and the band follow it. The 6
// pixels are the top offset of 3 that NoteCells gives Mat and the same below it: a frame of 23
// leaves 17 for the text. When the measuring throws, the row prints with the heights it had
// before.
void TPrnSklKaufland_Frm::RowHeight() {
    try {
        Shape.SetHeight(RowRectHeight(Mat, FieldTextOrEmpty(RPrn, "Text")));
        Mat.SetHeight(Shape.Height() - 6);
        Row.SetHeight(Shape.Height());
    } catch (const std::exception&) {
    }
}

void TPrnSklKaufland_Frm::OpenPrintTables(const std::string& headTable,
                                          const std::string& rowsTable) {
    ReopenPrintTables(HeadTb, RPrn, headTable, rowsTable);
}

bool TPrnSklKaufland_Frm::PreviewDocument() {
    return PreviewLayout(QRep, "TPrnSklKaufland_Frm", {{&RPrn, "Text"}}, [this] {
        // The server's logo comes first, and the one kept in the database is tried when LoadLogo
        // returns false. An exception ends the attempt without trying the second source, and the
        // note is still previewed without a logo.
        try {
            if (!LoadLogo(Logo, LogoSource::ServerLogo1))
                LoadLogo(Logo, LogoSource::DbSysFLogo);
        } catch (const std::exception&) {
        }
    });
}

// ---------------------------------------------------------------- export invoice

TPrnInvoice_Frm::TPrnInvoice_Frm(ui::Component* owner)
    : ui::Form(owner, "PrnInvoice_Frm"), HeadTb(common::WorkSession()),
      RPrn(common::WorkSession()) {
    BindPrintTables(QRep, RPrn, "RPrn", HeadTb, "HeadTb", "TPrnInvoice_Frm");
    data::DataSet* h = &HeadTb;
    data::DataSet* r = &RPrn;
    QRBand1.SetHeight(250);
    Captions(*this, QRBand1,
             {{"Seller:", 0, 0, 100},
              {"Consignee:", 0, 96, 100},
              {"Transport:", 0, 190, 100},
              {"Delivery:", 0, 208, 100},
              {"Destination:", 0, 226, 100},
              {"Payment:", 400, 190, 100},
              {"Currency:", 400, 208, 100},
              {"Place:", 400, 226, 100}},
             true);
    Fld(SellerName, h, "Nm2", 0, 18, 380);
    Fld(SellerAddr, h, "Addr2", 0, 36, 380);
    // The captions left empty in this constructor have no field behind them. PrepareHead,
    // PrepareHeaderTexts, PrepareBank and EnglishInvoiceCheck fill them, and one they pass over
    // prints blank.
    Cap(SCity, "", 0, 54, 380);
    Cap(SCountry, "", 0, 72, 380);
    Cap(QRLabel5, "INVOICE No and date", 400, 0, 354, 16, true);
    Expr(InvoiceNo, "HeadTb.NoDoc+' / '+HeadTb.DateDoc", 400, 18, 354);
    Cap(QRLabel2, "Buyer:", 400, 96, 354, 16, true);
    Fld(BuyerName, h, "Nm1", 400, 114, 354);
    Fld(BuyerAddr, h, "Addr1", 400, 132, 354);
    Cap(BCity, "", 400, 150, 354);
    Cap(BCountry, "", 400, 168, 354);
    Cap(Consignee, "", 0, 114, 380);
    Cap(CAddr, "", 0, 132, 380);
    Cap(CCity, "", 0, 150, 380);
    Cap(CCountry, "", 0, 168, 380);
    Cap(TransportCap, "", 100, 190, 280);
    Cap(UslDost, "", 100, 208, 280);
    Cap(DestinationCap, "", 100, 226, 280);
    Cap(PaymentType, "", 500, 190, 254);
    Cap(Valuta, "", 500, 208, 254);
    Cap(MiastoSd, "", 500, 226, 120);
    Cap(MiastoSD1, "", 624, 226, 130);

    QRBand2.SetHeight(22);
    Expr(PageNoExpr, "'Page No. ' + PAGENUMBER", kExportWidth - 120, 2, 120);
    // Page 1 already carries the title band with the invoice number, so the page line starts with
    // page 2.
    QRBand2.BeforePrint = [this](report::QRBand&, bool& print) { print = QRep.PageNumber() > 1; };

    const std::initializer_list<int> edges = {0, 90, 330, 420, 490, 560, 650, kExportWidth};
    NoteHeadings(*this, this->Columns,
                 {"marks and numbers", "DESCRIPTION", "CUSTOMSTARIF", "quantity", "bruto",
                  "unit price", "value"},
                 edges);
    Row.SetHeight(20);
    NoteCells(r,
              {{&DostKod, "DostKod"},
               {&Text, "Text"},
               {&SKod, "SKod"},
               {&Kol1, "Kol1"},
               {&Kol2, "Kol2"},
               {&EdCena, "EdCena"},
               {&SumBezDDS, "SumBezDDS"}},
              edges);
    SKod.FontRef().Size = 7;
    for (report::QRDBText* f : {&Kol1, &Kol2, &EdCena, &SumBezDDS}) {
        f->SetAlignment(ui::TextAlignment::Right);
        f->SetMask("#,##0.00");
    }
    // The group has no height and gets no expression here, so it takes in all the rows as one
    // group. It exists for its footer: Totals prints after the last row and ahead of the summary
    // band with the bank details.
    AllRows.SetHeight(0);
    AllRows.SetFooterBand(&Totals);
    Totals.SetHeight(40);
    Captions(*this, Totals, {{"TOTAL:", 330, 2, 80}, {"VAT:", 330, 20, 80}}, true);
    Expr(TotalKol1, "sum(Rprn.Kol1)", 422, 2, 66);
    Expr(TotalKol2, "sum(Rprn.Kol2)", 492, 2, 66);
    Expr(TotalValue, "sum(rprn.sumbezdds)", 652, 2, 100);
    Expr(Vat, "sum(rprn.ddssum)", 562, 20, 86);
    // The VAT and the net value added up: rows with 100 net and 20 VAT in all give 120. Vat beside
    // it shows the 20 alone.
    Expr(WithVat, "sum(rprn.ddssum)+Sum(sumbezdds)", 652, 20, 100);
    for (report::QRExpr* e : {&TotalKol1, &TotalKol2, &TotalValue, &Vat, &WithVat}) {
        e->SetAlignment(ui::TextAlignment::Right);
        e->SetMask("#,##0.00");
    }
    BankDetail_BND.SetHeight(150);
    Cap(BankDetailL, "", 0, 4, kExportWidth, 16);
    Cap(ExtCondition, "", 0, 22, kExportWidth);
    Cap(PaymentInstr, "", 0, 40, kExportWidth, 16, true);
    Cap(BBankName, "", 0, 58, kExportWidth);
    Cap(Bic, "", 0, 76, 300);
    Cap(IBAN, "", 300, 76, kExportWidth - 300);
    Cap(CoreBank, "", 0, 94, kExportWidth);
    Cap(CoreAcc, "", 0, 112, kExportWidth);
    Cap(Payment, "", 0, 130, kExportWidth);
    WeightChild.SetHeight(80);
    Captions(*this, WeightChild,
             {{"Gross Weight:", 0, 4, 110},
              {"place:", 0, 30, 60},
              {"signature:", 400, 30, 90},
              {"BRUTO :", 0, 56, 70},
              {"Pallets :", 400, 56, 70}});
    // Relies on PrepareRows having written each row's weight into Kol2. That method replaces the
    // expression with a sum of Kol1 under one of its settings.
    Expr(GrossWeight, "sum(Rprn.Kol2)+'KG'", 110, 4, 150);
    Cap(KolBrutto, "", 70, 56, 200);
    Cap(PaletiBr, "", 470, 56, 200);
    Cap(USR, "", 490, 30, 260);
    QRep.OnPreview = [this](report::Report&) { ShowPreview(*this, QRep, PreviewForm::Own); };
}

void TPrnInvoice_Frm::OpenPrintTables(const std::string& headTable, const std::string& rowsTable) {
    ReopenPrintTables(HeadTb, RPrn, headTable, rowsTable);
}

bool TPrnInvoice_Frm::PreviewDocument() {
    return PreviewLayout(QRep, "TPrnInvoice_Frm");
}

} // namespace printing
