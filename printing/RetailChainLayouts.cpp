// The layouts of the retail chains.
#include "printing/RetailChainLayouts.h"

#include <algorithm>
#include <cmath>

#include "common/WorkSession.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"

namespace printing {

namespace {

// These widths fit 96 units to the inch: 190 mm / 25.4 x 96 is 718, and 277 mm across a landscape
// page gives 1047. They serve as the last column edge of the tables, so a table ends at the right
// margin.
constexpr int kChainWidth = 718; // A4 portrait between margins of 10 mm
constexpr int kChainLandscape = 1047;
constexpr int kChainLetter = 739; // Letter portrait between margins of 0.4 inch

void RightNumber(report::QRCustomLabel& l) {
    l.SetAlignment(ui::TextAlignment::Right);
}

// Column headings at the given left edges (the last entry is the right edge of the last).
void ChainHeadings(ui::Component& form, report::QRBand& band,
                   std::initializer_list<const char*> texts, std::initializer_list<int> edges,
                   int height = 34) {
    // The lists run in parallel, and each heading reads its own edge and the next, so edges needs
    // at least one entry more than texts; a shorter list would be read past its end. Edges 0 and
    // 70 with the height 34 give a label at 1, 68 wide and 30 high.
    band.SetHeight(height);
    band.FrameRef() = report::Frame{true, true, true, true};
    const int* e = edges.begin();
    for (const char* t : texts) {
        // The number in the name is the count of items already on the band, so names differ as
        // long as nothing is removed. On an empty band, label i is also column i, which
        // BuildColumnHeads relies on.
        auto& l = form.Make<report::QRLabel>(
            band.Name() + "_H" + std::to_string(band.Printables().size()), &band);
        Cap(l, t, e[0] + 1, 2, e[1] - e[0] - 2, height - 4);
        l.FontRef().Size = 7;
        l.FontRef().Bold = true;
        l.SetWordWrap(true);
        l.SetAlignment(ui::TextAlignment::Center);
        ++e;
    }
}

// Data fields of a detail band in the columns between the edges; a value too long for its
// column shrinks, then wraps, and the row grows with it.
void ChainCells(report::QRBand& band, data::DataSet* ds,
                std::initializer_list<std::pair<report::QRDBText*, const char*>> cells,
                std::initializer_list<int> edges) {
    band.SetHeight(20);
    band.FrameRef().Bottom = true;
    // As in ChainHeadings, each cell needs its edge and the one after it: a column from 70 to 140
    // gets a field at 72, 66 wide, leaving 2 free on both sides. Spare edges at the end are
    // ignored, so a table may have a heading with no cell under it.
    const int* e = edges.begin();
    for (const auto& [f, name] : cells) {
        Fld(*f, ds, name, e[0] + 2, 2, e[1] - e[0] - 4);
        StretchText(*f);
        ++e;
    }
}

// A fixed caption owned by the form, for a party's block.
report::QRLabel& BlockCaption(ui::Component& form, report::QRBand& band, const std::string& name) {
    // The label is made through the form, so the reference returned here stays usable after the
    // call. Auto size is off so that the text does not change the width the block gives it.
    auto& l = form.Make<report::QRLabel>(name, &band);
    l.SetAutoSize(false);
    return l;
}

// A caption set by the print that may take `lines` lines of its width.
void FitCaption(report::QRLabel& l, int lines = 1) {
    l.SetAutoSize(false);
    FitText(l, lines);
}

} // namespace

// ---------------------------------------------------------------- Metro invoice

TFmPrnFaktMetro::TFmPrnFaktMetro(ui::Component* owner) : ui::Form(owner, "FmPrnFaktMetro") {
    // Report expressions find the data sets by these names: KrExpr below reads tbPrintF.Kr_PoFakt
    // and tbPrintF.Kr_Data, so renaming the set means changing the expression too.
    tbPrintF.Name = "tbPrintF";
    tbSUD.Name = "tbSUD";
    // The rows drive the report, one Detail band for each; the head table is added beside them so
    // that the title, the summary and the expressions can use its fields.
    QRep.SetDataSet(&tbSUD);
    QRep.AddDataSet(&tbPrintF);
    SetCataloguePaper(QRep, "TFmPrnFaktMetro");
    data::DataSet* h = &tbPrintF;
    Title.SetHeight(170);
    Fld(WidDoc, h, "WidDoc", 0, 0, 300, 24);
    WidDoc.FontRef().Size = 14;
    WidDoc.FontRef().Bold = true;
    Captions(*this, Title,
             {{"Номер на документа:", 0, 30, 140},
              {"Дата:", 300, 30, 50},
              {"Идентификационен код", 0, 90, 160},
              {"Данъчен номер", 0, 108, 160},
              {"МОЛ", 0, 126, 160},
              {"Идентификационен код", 360, 90, 160},
              {"Данъчен номер", 360, 108, 160},
              {"МОЛ", 360, 126, 160}});
    Fld(NoDoc, h, "NoDoc", 140, 30, 150);
    Fld(DateDoc, h, "DateDoc", 350, 30, 100);
    Fld(Info, h, "Info", kChainWidth - 120, 4, 120);
    Fld(Nm1, h, "Nm1", 0, 60, 350, 18);
    Fld(Nm2, h, "Nm2", 360, 60, 358, 18);
    FitText(Nm1, 2);
    FitText(Nm2, 2);
    Fld(BULSTAT1, h, "BULSTAT1", 160, 90, 190);
    Fld(DanN1, h, "DanN1", 160, 108, 190);
    Fld(MOL1, h, "MOL1", 160, 126, 190);
    Fld(BULSTAT2, h, "BULSTAT2", 520, 90, 198);
    Fld(DanN2, h, "DanN2", 520, 108, 198);
    Fld(MOL2, h, "MOL2", 520, 126, 198);
    // The expression and DataDan share the line at 148, and both start switched off. Nothing in
    // this constructor turns them on; the code that fills the layout has to do that for the
    // documents that need them.
    Expr(KrExpr, "'(По фактура №'+tbPrintF.Kr_PoFakt +' от '+ tbPrintF.Kr_Data+')'", 0, 148, 400);
    KrExpr.SetEnabled(false);
    Cap(DataDan, "", 400, 148, 300);
    DataDan.SetEnabled(false);
    // Five order lines of 18 starting at 170 end at 260, which is why the title grows before they
    // are placed.
    Title.SetHeight(262);
    const std::pair<report::QRDBText*, report::QRDBText*> orderLines[] = {
        {&Text1, &Zip1}, {&Text2, &Zip2}, {&Text3, &Zip3}, {&Text4, &Zip4}, {&Text5, &Zip5}};
    int y = 170;
    // The component's own name serves as the column name, so Text1 shows the column Text1 and Zip1
    // the column Zip1. Renaming one of these components would bind it to another column.
    for (auto [text, zip] : orderLines) {
        Fld(*text, h, text->Name(), 0, y, 250);
        Fld(*zip, h, zip->Name(), 250, y, 300);
        y += 18;
    }
    // The fourth line is switched off but keeps its place, so the fifth does not move up.
    Text4.SetEnabled(false);
    Zip4.SetEnabled(false);
    // The persons, the order data's captions and values take two lines each; the names two more
    // on top.
    for (report::QRDBText* f : {&MOL1, &MOL2})
        FitText(*f, 2);
    for (auto [text, zip] : orderLines) {
        FitText(*text, 2);
        FitText(*zip, 2);
    }
    // Works from the bottom up because the limits are the positions before any shift. The line at
    // 242 is moved by all four passes and ends at 298, the one at 188 by the last pass only and
    // ends at 202. Going from the top down would bring moved lines past later limits and shift
    // them again.
    for (int i = 4; i >= 1; --i)
        ShiftBelow(Title, 170 + 18 * i, 14);
    // The last order line has nothing below it to push down, so the band itself gets the room for
    // its second line.
    Title.SetHeight(Title.Height() + 14);
    // Opens room under the persons at 126, then under the names at 60. What lies below the persons
    // moves by both steps: KrExpr goes from 148 to 176, while the identification lines at 90 move
    // to 104.
    ShiftBelow(Title, 144, 14);
    ShiftBelow(Title, 90, 14);
    ShrinkTexts(Title);
    // The figures' columns fit seven digits and the decimals on one line.
    const std::initializer_list<int> metroEdges = {0,   70,  140, 320, 360,
                                                   428, 504, 580, 656, kChainWidth};
    // Nine headings and nine cells share the same ten edges, which keeps the figures under their
    // headings. Changing one edge moves both; adding a column takes an entry in all three lists.
    ChainHeadings(*this, Columns,
                  {"Арт. ном. METRO", "Арт. ном. дост.", "Наименование на артикула", "МЕ",
                   "Кол-во /МЕ/", "Ед. цена МЕ", "Ед. цена", "Общо", "Тип оп."},
                  metroEdges);
    ChainCells(Detail, &tbSUD,
               {{&Code_Metro, "Code_Metro"},
                {&Id, "Id"},
                {&Text, "Text"},
                {&ME, "ME"},
                {&Kol_Metro, "Kol_Metro"},
                {&EdCena_Metro, "EdCena_Metro"},
                {&EdCena, "EdCena"},
                {&Suma, "Suma"},
                {&TipOp, "TipOp"}},
               metroEdges);
    for (report::QRDBText* f : {&Kol_Metro, &EdCena_Metro, &EdCena, &Suma}) {
        RightNumber(*f);
        f->SetMask("#,##0.00");
    }
    Captions(*this, Summary, {{"Данъчна основа", 400, 4, 180}, {"Сума за плащане:", 400, 40, 180}});
    Cap(ddscap, "Размер на ДДС 20%", 400, 22, 180);
    // The head table has a Suma column of its own. It is bound to SumaDoc because the member Suma
    // is already the row's cell from tbSUD.
    Fld(SumaDoc, h, "Suma", 580, 4, 138);
    Fld(DDSDoc, h, "DDS", 580, 22, 138);
    Fld(AllDoc, h, "All", 580, 40, 138);
    for (report::QRDBText* f : {&SumaDoc, &DDSDoc, &AllDoc}) {
        RightNumber(*f);
        f->SetMask("#,##0.00");
    }
    // The left side as blocks of lines: the recipient's, the amount in words, then the persons
    // and the bank; names, addresses and persons take two lines.
    auto caption = [this](const char* name) -> report::QRLabel& {
        // The prefix keeps the captions of this block apart from other components of the form with
        // similar names.
        return BlockCaption(*this, Summary, std::string("Summary_") + name);
    };
    // PartyBlock returns the bottom of the lines it placed, and the next block starts 4 below it,
    // so a block that grows pushes the later ones down. The width of 390 keeps this first block
    // clear of the totals, whose captions start at 400.
    y = PartyBlock(h, 0, 4, 390, 140,
                   {{caption("NachPl"), NachPl, "NachPl", "Начин на плащане"},
                    {caption("Poluchil"), Poluchil, "Poluchil", "Получил:", 2},
                    {caption("Addr"), PoluchilAddr, "PoluchilAddr", "Адрес", 2},
                    {caption("Pass"), PoluchilPass, "PoluchilPass", "Паспорт", 2}});
    y = PartyBlock(h, 0, y + 4, kChainWidth, 60,
                   {{caption("Slovom"), Slovom, "Slovom", "Словом", 2}});
    y = PartyBlock(h, 0, y + 4, 590, 190,
                   {{caption("Creator"), Creator, "Creator", "Съставил:", 2},
                    {caption("Bank"), Bank2, "Bank2", "Банка"},
                    {caption("BankCode"), BankCode2, "BankCode2", "Банков код/Банкова сметка"}});
    Captions(*this, Summary, {{"Печат", 0, y + 8, 60}});
    // The height follows the last block instead of being fixed: with y at 200 the stamp caption
    // stands at 208 and the band ends at 228.
    Summary.SetHeight(y + 28);
    ShrinkTexts(Summary);
    QRep.OnPreview = [this](report::Report&) { ShowPreview(*this, QRep, PreviewForm::Shared); };
}

// The layout name here is the same text the constructor gives SetCataloguePaper; change the two
// together so that paper and preview speak of one layout.
bool TFmPrnFaktMetro::PreviewDocument() {
    return PreviewLayout(QRep, "TFmPrnFaktMetro");
}

// ---------------------------------------------------------------- Metro goods receipt

TPrnStokovaMetro::TPrnStokovaMetro(ui::Component* owner) : ui::Form(owner, "PrnStokovaMetro") {
    tbPrintF.Name = "tbPrintF";
    tbSUD.Name = "tbSUD";
    QRep.SetDataSet(&tbSUD);
    QRep.AddDataSet(&tbPrintF);
    SetCataloguePaper(QRep, "TPrnStokovaMetro");
    data::DataSet* h = &tbPrintF;
    Title.SetHeight(150);
    Captions(*this, Title,
             {{"СТОКОВА РАЗПИСКА", 250, 0, 250},
              {"Получател", 0, 30, 200},
              {"Доставчик", 360, 30, 200},
              {"№", 0, 80, 20},
              {"Дата", 200, 80, 40},
              {"Номер на превозното средство:", 0, 100, 256},
              {"Номер на транспортен документ:", 0, 116, 256},
              {"Номер на сертификат за качество:", 0, 132, 256}},
             true);
    Fld(Nm1, h, "Nm1", 0, 48, 350);
    Fld(City1, h, "City1", 0, 64, 190);
    Fld(Nm2, h, "Nm2", 360, 48, 358);
    // The telephone captions of both blocks; the Metro print may turn them into other captions.
    Cap(QRLabel8, "Телефон", 200, 64, 150);
    Cap(QRLabel16, "Телефон", 360, 64, 358);
    Fld(NoDoc, h, "NoDoc", 20, 80, 170);
    Fld(DateDoc, h, "DateDoc", 240, 80, 100);
    Fld(Zip6, h, "Zip6", 260, 100, 300);
    Fld(Zip7, h, "Zip7", 260, 116, 300);
    Fld(Zip8, h, "Zip8", 260, 132, 300);
    // The names take two lines; what is under them moves down.
    FitText(Nm1, 2);
    FitText(Nm2, 2);
    // City1 and the telephone captions go from 64 to 78, and the number and date from 80 to 94,
    // while the party headings and names above stay where they are.
    ShiftBelow(Title, 64, 14);
    ShrinkTexts(Title);
    const std::initializer_list<int> edges = {0,   30,  95,  160, 330,        365,
                                              440, 515, 570, 610, kChainWidth};
    ChainHeadings(*this, Columns,
                  {"№ ред", "Арт. ном. METRO", "Арт. ном. дост.", "Наименование на артикула", "МЕ",
                   "Поръчано количество", "Доставено количество", "Разлика", "Тип оп.",
                   "партида / ср.годност"},
                  edges);
    data::DataSet* r = &tbSUD;
    // The cells are placed by hand with the same spacing ChainCells uses, 2 in from the left edge
    // and 4 narrower than the column: Text lies in 160 to 330, so it stands at 162 and is 166
    // wide. ChainCells cannot serve here because the difference column, 515 to 570, is printed
    // empty and has no field.
    Fld(Nomer, r, "Nomer", 2, 2, 26);
    Fld(Code_Metro, r, "Code_Metro", 32, 2, 61);
    Fld(Id, r, "Id", 97, 2, 61);
    Fld(Text, r, "Text", 162, 2, 166);
    Fld(ME, r, "ME", 332, 2, 31);
    // Both quantity columns, ordered and delivered, show Kol_Metro.
    Fld(Ordered, r, "Kol_Metro", 367, 2, 71);
    Fld(Delivered, r, "Kol_Metro", 442, 2, 71);
    Fld(TipOP, r, "TipOP", 572, 2, 36);
    Fld(Partida, r, "Partida", 612, 2, 104);
    RightNumber(Ordered);
    RightNumber(Delivered);
    Detail.SetHeight(20);
    // A second line belonging to the same row: ENG_Text starts at 162 under the article's name and
    // Godnost at 612 under Partida.
    DetailChild.SetHeight(18);
    Fld(ENG_Text, r, "ENG_Text", 162, 1, 300);
    Fld(Godnost, r, "Godnost", 612, 1, 104);
    // Runs after the fields of both bands are placed, since it takes whatever the bands hold at
    // that moment. The cast is unchecked, so these two bands may hold text items only; a line or
    // picture added to them would need to be skipped here.
    for (report::QRBand* b :
         {static_cast<report::QRBand*>(&Detail), static_cast<report::QRBand*>(&DetailChild)})
        for (report::QRPrintable* p : b->Printables())
            StretchText(*static_cast<report::QRCustomLabel*>(p));
    Summary.SetHeight(120);
    Captions(*this, Summary,
             {{"ПРЕДАЛ:", 0, 40, 100},
              {"ПРИЕЛ:", 360, 40, 100},
              {"Име,фамилия: ...........................................", 0, 60, 340},
              {"Име,фамилия: ...........................................", 360, 60, 340},
              {"Словом", 0, 20, 60},
              {"Печат", 0, 100, 60}});
    // The totals stand under the two quantity columns with the same left edge and width. They have
    // no field behind them: the text is supplied by the OnPrint handler below.
    Cap(PK1, "", 367, 2, 71);
    Cap(PK2, "", 442, 2, 71);
    RightNumber(PK1);
    RightNumber(PK2);
    Cap(Slovom, "", 60, 20, 600);

    // KL is the running total of the quantities. It must start from 0 on each run: rows of 2 and
    // 3.5 give 5.5, and a second run without the reset would show 11.
    QRep.BeforePrint = [this](report::Report&, bool&) { KL = 0; };
    // Adds the current row just before its band prints, so by the time the summary is reached KL
    // covers the printed rows. A table without the column contributes an empty text instead of a
    // null dereference.
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        data::Field* f = tbSUD.FindField("KOL_METRO");
        KL += core::ParseAmount(f ? f->AsString() : std::string());
    };
    // One handler serves both totals, so they print the same figure. It is formatted at print time
    // because KL is complete only after the last row. The value replaces what is printed, not the
    // stored caption.
    for (report::QRLabel* l : {&PK1, &PK2})
        l->OnPrint = [this](report::QRPrintable&, std::string& value) {
            value = core::FormatFloat(SessionMask(MaskKind::Quantity), KL);
            Slovom.SetCaption("");
        };
    QRep.OnPreview = [this](report::Report&) {
        KL = 0;
        ShowPreview(*this, QRep, PreviewForm::Shared);
    };
}

bool TPrnStokovaMetro::PreviewDocument() {
    return PreviewLayout(QRep, "TPrnStokovaMetro");
}

// ---------------------------------------------------------------- Billa invoice

TFmPrnFaktBilla::TFmPrnFaktBilla(ui::Component* owner) : ui::Form(owner, "FmPrnFaktBilla") {
    // The rows are this form's only data set. The parties, numbers, dates and totals are plain
    // labels, which keep the texts given here until they are set for a document.
    RowCDS.Name = "RowCDS";
    PrnFaktBillaQR.SetDataSet(&RowCDS);
    SetCataloguePaper(PrnFaktBillaQR, "TFmPrnFaktBilla");
    Title.SetHeight(262);
    Captions(*this, Title,
             {{"АДРЕС ЗА ФАКТУРИРАНЕ", 0, 0, 250},
              {"ДОСТАВЧИК", 360, 0, 230},
              {"ПОЛУЧАТЕЛ НА СТОКАТА", 0, 134, 250}},
             true);
    Cap(ArhN, "", 450, 200, 150);
    Captions(*this, Title, {{"Арх. номер", 360, 200, 90}});
    Cap(BillaName, "", 0, 18, 350);
    Cap(BillaAddr, "", 0, 34, 350);
    Cap(BillaGrad, "", 0, 50, 350);
    Cap(BillaTel, "", 0, 66, 350);
    Cap(BillaDanN, "Номер от НДР ", 0, 82, 350);
    Cap(BillaBulstat, "Идентификационен код ", 0, 98, 350);
    Cap(BillaMOL, "Представл. от ", 0, 114, 350);
    Cap(BillaNL, "Билла No.:", 0, 152, 350);
    Cap(BillaFilNoL, "Билла филиал No.: ", 0, 168, 350);
    Cap(BillaFilUlNoL, "ул. ", 0, 184, 350);
    Cap(BillaFilPKNo, "ПК ", 0, 200, 190);
    Cap(QRLabel13, "тел.: ", 190, 200, 160);
    Cap(DostName, "", 360, 18, 358);
    Cap(DostAddr, "", 360, 34, 358);
    Cap(DostGrad, "", 360, 50, 358);
    Cap(DostTel, "", 360, 66, 358);
    Cap(DostDanN, "Номер от НДР ", 360, 82, 358);
    Cap(DostBulstat, "Идентификационен код ", 360, 98, 358);
    Cap(DostMOL, "Представл. от ", 360, 114, 358);
    Cap(PorachkaL, "ПОРЪЧКА ОТ БИЛЛА No.: ", 360, 152, 358);
    Cap(DataL, "ДАТА ЗА ДОСТАВКА ВЪВ ФИЛИАЛА: ", 360, 168, 358);
    Cap(NomerSR, "", 360, 184, 358);
    Cap(Info, "", kChainWidth - 120, 0, 120);
    Cap(WidDocL, "", 0, 222, 300, 16, true);
    Cap(NDoc, "", 300, 222, 150);
    Cap(Data, "", 450, 222, 200);
    Cap(DataDanS, "", 0, 242, 450);
    // Takes part in the layout but stays hidden until it is switched on for a document.
    DataDanS.SetEnabled(false);
    // The names, the addresses and the branch's street take two lines; what is under them moves
    // down.
    for (report::QRLabel* l : {&BillaName, &BillaAddr, &DostName, &DostAddr, &BillaFilUlNoL})
        FitCaption(*l, 2);
    for (report::QRLabel* l :
         {&BillaGrad,   &BillaTel,     &BillaDanN, &BillaBulstat, &BillaMOL, &BillaNL,
          &BillaFilNoL, &BillaFilPKNo, &QRLabel13, &DostGrad,     &DostTel,  &DostDanN,
          &DostBulstat, &DostMOL,      &PorachkaL, &DataL,        &NomerSR,  &ArhN,
          &Info,        &NDoc,         &Data,      &DataDanS})
        FitCaption(*l);
    // The limits are the original positions, so the shifts go from the bottom up: under the
    // branch's street, the addresses, then the names. The city at 50 ends at 78 and the postal
    // code at 200 ends at 242. Starting from the top would bring the street from 184 to 212, and
    // the shift at 200 would then wrongly move it too.
    ShiftBelow(Title, 200, 14);
    ShiftBelow(Title, 50, 14);
    ShiftBelow(Title, 34, 14);
    ShrinkTexts(Title);
    // The quantities' columns fit six digits and the decimals on one line.
    const std::initializer_list<int> edges = {0,   30,  100, 170, 330,        375,
                                              435, 495, 555, 625, kChainWidth};
    // Ten headings and ten cells on eleven edges, again shared so that both follow a changed
    // width.
    ChainHeadings(*this, Columns,
                  {"№ по ред", "Артикулен номер на Билла", "Артикулен номер на доставчик",
                   "Обозначение на артикула", "Един. Мяр- ка", "ДЕ", "ПЕ", "ПЕ/ДЕ", "Цена за ПЕ",
                   "Сума"},
                  edges);
    ChainCells(Detail, &RowCDS,
               {{&Nomer, "Nomer"},
                {&Billa_Id, "Billa_Id"},
                {&Id, "Id"},
                {&Text, "Text"},
                {&Mrka, "Mrka"},
                {&DE, "DE"},
                {&PE, "PE"},
                {&PE_DE, "PE_DE"},
                {&EdCena, "EdCena"},
                {&Suma, "Suma"}},
               edges);
    for (report::QRDBText* f : {&DE, &PE, &PE_DE, &EdCena, &Suma}) {
        RightNumber(*f);
        f->SetMask("#,##0.00");
    }
    Summary.SetHeight(250);
    Captions(*this, Summary,
             {{"НЕТО:", 450, 4, 130},
              {"ДДС 20%:", 450, 22, 130},
              {"ОБЩА СТОЙНОСТ:", 450, 40, 130},
              {"[лв]", 690, 4, 28},
              {"Стоката получена на:", 0, 4, 150},
              {"Начин на плащане", 0, 22, 150},
              {"Срок за плащане", 0, 40, 150},
              {"Място на сделката", 0, 58, 150},
              {"Съставил", 0, 100, 80},
              {"Получател: ...........................................", 360, 100, 358},
              {"От:", 360, 118, 40},
              {"Лична карта номер:", 360, 136, 150},
              {"Пълномощно номер:", 360, 154, 150},
              {"/подпис, печат/", 360, 172, 150},
              {"Означение: ДЕ = Доставни Единици, ПЕ = Продажни Единици", 0, 210, 450},
              {"Подпис на лице отговорно за стоп. операция", 0, 172, 330},
              {"Подпис на лице отговорно за стоп. операция", 360, 190, 358}});
    // The totals, the payment lines and the amount in words are empty labels, not bound fields; a
    // label that is not set for the document prints blank.
    Cap(Neto, "", 580, 4, 110);
    Cap(DDS, "", 580, 22, 110);
    Cap(Obshto, "", 580, 40, 110);
    for (report::QRLabel* l : {&Neto, &DDS, &Obshto})
        RightNumber(*l);
    Cap(NachPl, "", 150, 22, 200);
    Cap(SrokPl, "", 150, 40, 200);
    Cap(Slovom, "", 0, 76, kChainWidth);
    Cap(creator, "", 80, 100, 250);
    Cap(BKodSmetkaL, "Банков код / банкова сметка: ", 0, 136, 350);
    Cap(BankaL, "Банка:  ", 0, 154, 350);
    Cap(PelvaLogo, " Pelva v.98W ", 0, 230, 80);
    // The amount in words takes two lines; what is under it moves down.
    FitCaption(Slovom, 2);
    for (report::QRLabel* l :
         {&NachPl, &SrokPl, &creator, &BKodSmetkaL, &BankaL, &Neto, &DDS, &Obshto})
        FitCaption(*l);
    // The amount in words stands at 76, so the limit of 90 moves just what is below it: the
    // creator line goes from 100 to 114, while the totals and payment lines above keep their
    // places.
    ShiftBelow(Summary, 90, 14);
    ShrinkTexts(Summary);
    // The product labels are set when the form's OnCreate event runs, after the labels have been
    // placed here.
    OnCreate = [this](ui::Component&) { SetProductLabels(PrnFaktBillaQR); };
    PrnFaktBillaQR.OnPreview = [this](report::Report&) {
        ShowPreview(*this, PrnFaktBillaQR, PreviewForm::Shared);
    };
}

bool TFmPrnFaktBilla::PreviewDocument() {
    return PreviewLayout(PrnFaktBillaQR, "TFmPrnFaktBilla");
}

// ---------------------------------------------------------------- Billa goods receipt

TFmPrnSRBilla::TFmPrnSRBilla(ui::Component* owner) : ui::Form(owner, "FmPrnSRBilla") {
    RowCDS.Name = "RowCDS";
    PrnSRBillaQR.SetDataSet(&RowCDS);
    SetCataloguePaper(PrnSRBillaQR, "TFmPrnSRBilla");
    // A landscape page: the buyer's side is 500 wide from the left margin, and the supplier's runs
    // from 520 to 1047.
    Title.SetHeight(270);
    Cap(WidDocL, "СТОКОВА РАЗПИСКА", 400, 0, 300, 20, true);
    Cap(NDoc, "", 400, 24, 200);
    Cap(Data, "", 600, 24, 200);
    Cap(ArhN, "", 850, 24, 197);
    Cap(BillaName, "", 0, 48, 500);
    Cap(BillaAddr, "", 0, 64, 500);
    Cap(BillaGrad, "", 0, 80, 500);
    Cap(BillaTel, "", 0, 96, 500);
    Cap(BillaNL, "Билла No.:", 0, 112, 500);
    Cap(FilialNom, "Билла филиал No.: ", 0, 128, 500);
    Cap(FilialAdres, "ул. ", 0, 144, 500);
    Cap(FilialPK, "ПК ", 0, 160, 500);
    Cap(DostName, "", 520, 48, 527);
    Cap(DostAddr, "", 520, 64, 527);
    Cap(DostGrad, "", 520, 80, 527);
    Cap(DostTel, "", 520, 96, 527);
    Cap(PorachkaL, "ПОРЪЧКА ОТ БИЛЛА No.: ", 520, 112, 527);
    Cap(DataL, "ДАТА ЗА ДОСТАВКА ВЪВ ФИЛИАЛА: ", 520, 128, 527);
    Captions(*this, Title,
             {{"Ветеринарен регистрационен №", 0, 184, 220},
              {"Номер на превозното средство: _______________", 0, 202, 400},
              {"Температура на доставката:      _______________", 0, 218, 400},
              {"Търговски вид на стоката:         _______________", 0, 234, 400},
              {"Състояние на амбалажа:            _______________", 0, 250, 400},
              {"Документи и етикети:                _______________", 500, 202, 400}});
    Cap(VetNom, "", 220, 184, 200);
    // The quantities' columns fit six digits and the decimals on one line.
    const std::initializer_list<int> edges = {
        0, 80, 160, 370, 420, 490, 560, 630, 740, 820, 900, 970, kChainLandscape};
    // Twelve headings on thirteen edges, but eleven cells below: the last column, from 970 to
    // 1047, has no field and is printed empty to be filled in by hand. ChainCells stops after its
    // last cell, so the spare edge does no harm.
    ChainHeadings(*this, Columns,
                  {"Арт. Номер Билла", "Арт. номер доставчик", "Обозначение на артикула",
                   "Един. Мярка", "Доставни Единици", "Продажни Единици", "ПЕ/ДЕ", "Щрих код",
                   "Партиден №", "Годност до:", "Страна на произход", "Поръчано от Билла ДЕ"},
                  edges);
    ChainCells(Detail, &RowCDS,
               {{&Billa_Id, "Billa_Id"},
                {&Id, "Id"},
                {&Text, "Text"},
                {&Mrka, "Mrka"},
                {&DE, "DE"},
                {&PE, "PE"},
                {&PE_DE, "PE_DE"},
                {&SKod, "SKod"},
                {&Partida, "Partida"},
                {&Godnost, "Godnost"},
                {&Proizhod, "Proizhod"}},
               edges);
    for (report::QRDBText* f : {&DE, &PE, &PE_DE})
        RightNumber(*f);
    Summary.SetHeight(70);
    Captions(*this, Summary,
             {{"Предал:", 0, 30, 100},
              {"Получил:", 500, 30, 100},
              {"Общо доставни еденици:", 0, 4, 200}});
    Cap(ObshtoDEL, "", 200, 4, 150);
    Cap(PelvaLogo, " Pelva v.98W ", 0, 50, 80);
    SummaryChild.SetHeight(30);
    // The default wording in bold 12 point; FormCreate may replace both text and style.
    Cap(SVText, "СТОКАТА Е ГОДНА ЗА КОНСУМАЦИЯ ОТ ХОРА", 0, 4, kChainLandscape, 20, true);
    SVText.FontRef().Size = 12;
    OnCreate = [this](ui::Component&) { FormCreate(); };
    PrnSRBillaQR.OnPreview = [this](report::Report&) {
        ShowPreview(*this, PrnSRBillaQR, PreviewForm::Shared);
    };
}

// A text in the firm's setting takes the place of the default statement and is printed in plain 10
// point. An empty setting leaves the constructor's wording and its bold 12 point font untouched.
void TFmPrnSRBilla::FormCreate() {
    SetProductLabels(PrnSRBillaQR);
    const std::string text = FirmSettingText(1, 703, 788, 62);
    if (!text.empty()) {
        SVText.SetCaption(text);
        SVText.FontRef().Size = 10;
        SVText.FontRef().Bold = false;
        SVText.FontRef().Italic = false;
    }
}

bool TFmPrnSRBilla::PreviewDocument() {
    return PreviewLayout(PrnSRBillaQR, "TFmPrnSRBilla");
}

// ---------------------------------------------------------------- Ramstor goods receipt

TPrnRamstorRazp::TPrnRamstorRazp(ui::Component* owner)
    : ui::Form(owner, "PrnRamstorRazp"), HeadTb(common::WorkSession()),
      Query1(common::WorkSession()) {
    // The names are part of the expressions below, which read Query1.kol1 and Query1.kol2, so they
    // have to stay in step with those texts.
    HeadTb.Name = "HeadTb";
    HeadTb.SetDatabaseName("Temp");
    Query1.Name = "Query1";
    // The query gives the rows and HeadTb the head's values. Neither is opened here:
    // OpenPrintTables names the tables and opens both, so it has to run before the preview.
    QRep.SetDataSet(&Query1);
    QRep.AddDataSet(&HeadTb);
    SetCataloguePaper(QRep, "TPrnRamstorRazp");
    data::DataSet* h = &HeadTb;
    data::DataSet* q = &Query1;
    Title.SetHeight(150);
    Fld(Nm2, h, "Nm2", 0, 0, 400, 20);
    Nm2.FontRef().Bold = true;
    Cap(SRNum, "Стокова разписка №", 420, 0, 300, 20, true);
    Captions(*this, Title,
             {{"КЛИЕНТ", 0, 30, 150},
              {"ДОСТАВЧИК", 380, 30, 150},
              {"ИМЕ", 0, 48, 100},
              {"ПРЕДСТАВИТЕЛ", 0, 64, 100},
              {"НОМЕР НДР", 0, 80, 100},
              {"Идентификационен код", 0, 96, 150},
              {"АДРЕС", 380, 48, 100},
              {"ТЕЛЕФОН", 380, 64, 100},
              {"ТИП ДВИЖЕНИЕ:", 380, 80, 110},
              {"ПОРЪЧКА №", 380, 96, 100},
              {"МПС №", 0, 116, 60},
              {"ТРАНСП. ДОК.", 200, 116, 100},
              {"Стр.", 640, 116, 40},
              {"Име на фирмата:", 0, 132, 120},
              {"ДОСТАВКА", 380, 132, 100}});
    Fld(Nm1, h, "Nm1", 150, 48, 220);
    Fld(MOL1, h, "MOL1", 150, 64, 220);
    Fld(PoNo, h, "PoNo", 490, 96, 200);
    // The client's name takes two lines: the client's lines under it move down, and so does
    // what is under both sides.
    FitText(Nm2);
    FitText(Nm1, 2);
    FitText(MOL1);
    FitText(PoNo);
    ShiftBelow(Title, 116, 14);
    // Moves the client's side alone, to the left of 380: the representative goes from 64 to 78 and
    // the identification code from 96 to 110. The supplier's lines at the same heights keep their
    // places. The lines common to both sides were moved to 130 or lower by the shift above and
    // fall outside this range.
    for (report::QRPrintable* p : Title.Printables())
        if (p->Left() < 380 && p->Top() >= 64 && p->Top() < 116)
            p->SetTop(p->Top() + 14);
    ShrinkTexts(Title);
    const std::initializer_list<int> edges = {0, 30, 110, 190, 290, 520, 580, 640, kChainLetter};
    ChainHeadings(*this, Columns,
                  {"№", "Арт Но. Доставчик", "Арт Но. Рамстор", "Баркод на артикула",
                   "Наименование на артикула", "ДЕ", "ПЕ/ДЕ", "Общо"},
                  edges);
    // The cells are placed by hand because the row mixes a label, fields and an expression, while
    // ChainCells takes fields only. The spacing is the same: the column from 30 to 110 gives a
    // field at 32, 76 wide.
    Detail.SetHeight(20);
    Detail.FrameRef().Bottom = true;
    // The row number is no column of the query; the Detail handler below writes it before each
    // row.
    Cap(Rnum, "", 2, 2, 26);
    Fld(Id, q, "Id", 32, 2, 76);
    Fld(DostKod, q, "DostKod", 112, 2, 76);
    Fld(SKod, q, "SKod", 192, 2, 96);
    Fld(Text, q, "Text", 292, 2, 226);
    Fld(Kol2, q, "Kol2", 522, 2, 56);
    // Sale units in one delivery unit: kol1 of 24 and kol2 of 2 print 12.
    Expr(PeDe, "Query1.kol1/Query1.kol2", 582, 2, 56);
    Fld(Kol1, q, "Kol1", 642, 2, 95);
    // The list type is spelled out because the pointers are of different classes, fields and an
    // expression, and the compiler could not deduce a common type from them.
    for (report::QRCustomLabel* l :
         std::initializer_list<report::QRCustomLabel*>{&Kol2, &PeDe, &Kol1})
        RightNumber(*l);
    // The codes and the name wrap and the row grows with them.
    for (report::QRDBText* f : {&Id, &DostKod, &SKod, &Text})
        StretchText(*f);
    ShrinkTexts(Detail);
    Summary.SetHeight(60);
    Captions(*this, Summary, {{"ОБЩО", 520, 4, 100}, {"ПОЛУЧИЛ:", 0, 30, 100}}, true);
    Expr(Total, "sum(Query1.kol1)", 642, 4, 95);
    RightNumber(Total);

    // Numbering restarts with each run, so a print after a preview begins at 1 again. The
    // post-increment writes the present number and leaves the next one in Row: the first row shows
    // 1 while Row becomes 2.
    QRep.BeforePrint = [this](report::Report&, bool&) { Row = 1; };
    Detail.BeforePrint = [this](report::QRBand&, bool&) { Rnum.SetCaption(std::to_string(Row++)); };
    OnCreate = [this](ui::Component&) { FormCreate(); };
    QRep.OnPreview = [this](report::Report&) { ShowPreview(*this, QRep, PreviewForm::Shared); };
}

void TPrnRamstorRazp::FormCreate() {
    Row = 1;
    // The masks are chosen by component name, so a renamed field or expression has to be renamed
    // in these lists as well.
    SetMasks(QRep, MaskKind::Quantity, {"Kol2", "Kol1", "PeDe"});
    SetMasks(QRep, MaskKind::Amount, {"Total"});
}

void TPrnRamstorRazp::OpenPrintTables(const std::string& headTable, const std::string& rowsTable) {
    // The rows table's name becomes part of the SQL text, so it is checked first, before anything
    // is closed or changed, and is quoted again when it is joined in.
    data::CheckIdentifier(rowsTable);
    HeadTb.Close();
    // The table is closed before its name changes and opened after, so one form can be pointed at
    // another document's tables.
    HeadTb.SetTableName(headTable);
    HeadTb.Open();
    // Both quantities are cast to float and keep their names, so PeDe divides fractional numbers
    // and Total sums them. The order by dostkod is also the order in which the rows are numbered.
    Query1.SetSQL("Select id, text, mrka1, dostkod, skod, cast(kol1 as float) as kol1, edcena, "
                  "suma, mrka2, cast(kol2 as float) as kol2 From " +
                  data::QuoteIdentifier(rowsTable) + " order by dostkod");
    Query1.Open();
}

bool TPrnRamstorRazp::PreviewDocument() {
    return PreviewLayout(QRep, "TPrnRamstorRazp");
}

// ---------------------------------------------------------------- chain invoice

TPrintOtsFakt::TPrintOtsFakt(ui::Component* owner)
    : TPrintOtsFakt(owner, "PrintOtsFakt", "TPrintOtsFakt") {
    // These captions belong to the plain invoice alone: the layout with logos is built through the
    // other constructor and does not get them. They are added after BuildSummary has made its
    // shift, so 150 is their final height, below the last shifted line at 122.
    Captions(*this, QRBand2,
             {{"Подпис на лице отговорно за стоп. операция", 0, 150, 330},
              {"Подпис на лице отговорно за стоп. операция", 360, 150, 358}});
}

TPrintOtsFakt::TPrintOtsFakt(ui::Component* owner, std::string name, std::string layoutClass)
    : ui::Form(owner, std::move(name)), HeadTb(common::WorkSession()), RPrn(common::WorkSession()),
      layoutClass_(std::move(layoutClass)) {
    // The tables are bound before the build steps that attach fields and expressions to them. The
    // layout's name comes from the constructor's argument, so the derived layout uses its own
    // paper and preview name with the same building code.
    BindPrintTables(QRep, RPrn, "RPrn", HeadTb, "HeadTb", layoutClass_);
    BuildHead();
    // Columns wide enough for a 13-digit barcode, a unit name, a six-digit ratio and the halves
    // of a figure split at its thousands in the small font; a longer value wraps and its row
    // grows.
    const std::initializer_list<int> edges = {0,   18,  54,  134, 204,        248, 290,
                                              328, 368, 406, 446, 486,        526, 544,
                                              582, 622, 640, 678, kChainWidth};
    // Eighteen headings and eighteen cells share these nineteen edges. The build steps also
    // address columns by their position in the list, so inserting an edge changes the group and
    // total indexes used there.
    BuildColumnHeads(edges);
    BuildRows(edges);
    BuildSummary();
    OnCreate = [this](ui::Component&) { FormCreate(); };
    QRep.OnPreview = [this](report::Report&) { ShowPreview(*this, QRep, PreviewForm::Shared); };
}

// The parties, the document's name, number and date.
void TPrintOtsFakt::BuildHead() {
    data::DataSet* h = &HeadTb;
    // A frame of 360 by 80 above the recipient; the layout with logos puts its two pictures inside
    // it.
    Border.SetBounds(0, 0, 360, 80);
    Captions(*this, QRBand1, {{"ПОЛУЧАТЕЛ", 0, 88, 200}, {"ИЗПЪЛНИТЕЛ", 360, 88, 200}}, true);
    // Each party's name, then its lines as a block; names and addresses take two lines.
    Fld(Nm1, h, "Nm1", 0, 106, 350);
    Fld(Nm2, h, "Nm2", 360, 106, 358);
    FitText(Nm1, 2);
    FitText(Nm2, 2);
    auto caption = [this](const char* name) -> report::QRLabel& {
        return BlockCaption(*this, QRBand1, std::string("QRBand1_") + name);
    };
    // The first line under names that may take two lines, with 2 units of space.
    const int top = 106 + LinesHeight(2) + 2;
    const int left =
        PartyBlock(h, 0, top, 350, 165,
                   {{caption("Addr1"), Addr1, "Addr1", "Адрес", 2},
                    {caption("Bulstat1"), BULSTAT1, "BULSTAT1", "Идентификационен код"}});
    // The bottom of the supplier's side is kept in a member because the layout with logos
    // continues its lines from there.
    partyBottom_ =
        PartyBlock(h, 360, top, 358, 165,
                   {{caption("Addr2"), Addr2, "Addr2", "Адрес", 2},
                    {caption("Bulstat2"), BULSTAT2, "BULSTAT2", "Идентификационен код"}});
    // The taller of the two sides decides the height, so a long address on one side is not cut by
    // a short one on the other.
    QRBand1.SetHeight(std::max(left, partyBottom_) + 4);
    // The document's name and number are in a child band, which prints right after its parent, so
    // they stay below the parties however tall QRBand1 becomes.
    ChildBand1.SetHeight(44);
    Fld(WidDoc, h, "WidDoc", 0, 2, 280, 24);
    WidDoc.FontRef().Size = 14;
    WidDoc.FontRef().Bold = true;
    Captions(*this, ChildBand1, {{"№ ", 290, 6, 20}, {"Дата", 430, 6, 40}});
    Fld(NoDoc, h, "NoDoc", 310, 6, 110);
    Fld(DateDoc, h, "DateDoc", 470, 6, 90);
    Fld(Info, h, "Info", kChainWidth - 120, 6, 120);
    Cap(ValutaTextL, "", 0, 28, 400);
}

void TPrintOtsFakt::BuildColumnHeads(std::initializer_list<int> edges) {
    // At 62 high these headings leave room for two levels: a caption across a pair of columns and
    // the columns' own headings under it.
    ChainHeadings(*this, Columns,
                  {"№   по ред", "Шифър на клиента",
                   "Предмет на сделката  (обозначение (наименование) на артикула)", "Щрих код",
                   "Шифър на доставчика", "ДЕ/ПЕ", "мярка", "количество", "мярка", "количество",
                   "Единична цена", "Сума", "%", "сума", "Сума без ДДС", "%", "сума",
                   "Сума за плащане"},
                  edges, 62);
    // The headings of the column pairs: a group caption above, the pair's own below a line.
    struct Group {
        const char* Text;
        // Counted from 0 and used for headings and edges alike: 6 means headings 6 and 7, spanning
        // from edge 6 at 290 to edge 8 at 368.
        int First; // the first column of the pair
    };
    const Group groups[] = {{"Доставни единици ", 6},
                            {"Продажни единици       ПЕ", 8},
                            {"Търговска отстъпка", 12},
                            {"ДДС", 15}};
    // A copy taken before the group captions and lines join the band, so heads[i] remains the
    // heading of column i. It also makes the unchecked cast result in the loop below hold, since
    // ChainHeadings put nothing but labels there.
    const std::vector<report::QRPrintable*> heads = Columns.Printables();
    for (report::QRPrintable* p : heads) {
        auto* l = dynamic_cast<report::QRLabel*>(p);
        l->FontRef().Size = 6;
    }
    for (const Group& g : groups) {
        // A pair reaches from its first column's left edge to the edge two further on. For the VAT
        // pair, First 15, that is 622 to 678, so its line is 56 wide and its caption 54.
        const int left = edges.begin()[g.First], right = edges.begin()[g.First + 2];
        for (int i : {g.First, g.First + 1}) {
            // Makes room above the pair's own headings: the group caption takes 2 to 22, the line
            // is at 23, and the headings run from 26 to 58 within the band's 62.
            heads[static_cast<std::size_t>(i)]->SetTop(26);
            heads[static_cast<std::size_t>(i)]->SetHeight(32);
        }
        // The group's index comes from its address in the array, so g must remain a reference;
        // with a copy the subtraction would be meaningless.
        auto& caption = Make<report::QRLabel>("Columns_G" + std::to_string(&g - groups), &Columns);
        Cap(caption, g.Text, left + 1, 2, right - left - 2, 20);
        caption.FontRef().Size = 6;
        caption.FontRef().Bold = true;
        caption.SetWordWrap(true);
        caption.SetAlignment(ui::TextAlignment::Center);
        auto& line = Make<report::QRShape>("Columns_L" + std::to_string(&g - groups), &Columns);
        line.SetShape(report::ShapeKind::HorLine);
        line.SetBounds(left, 23, right - left, 1);
    }
}

// The row's cells and the totals of the sum and the discount under the rows.
void TPrintOtsFakt::BuildRows(std::initializer_list<int> edges) {
    ChainCells(Row, &RPrn,
               {{&No, "No"},
                {&DostKod, "DostKod"},
                {&Text, "Text"},
                {&SKod, "SKod"},
                {&Id, "Id"},
                {&Koef, "Koef"},
                {&Mrka2, "Mrka2"},
                {&Kol2, "Kol2"},
                {&Mrka1, "Mrka1"},
                {&Kol1, "Kol1"},
                {&EdCena, "EdCena"},
                {&Suma, "Suma"},
                {&OtsPrcSum, "OtsPrcSum"},
                {&OtsStoinost, "OtsStoinost"},
                {&sumBezDDS, "sumBezDDS"},
                {&DDSPrc, "DDSPrc"},
                {&DDSsum, "DDSsum"},
                {&ObSum, "ObSum"}},
               edges);
    for (report::QRDBText* f : {&Koef, &Kol2, &Kol1, &EdCena, &Suma, &OtsPrcSum, &OtsStoinost,
                                &sumBezDDS, &DDSPrc, &DDSsum, &ObSum}) {
        RightNumber(*f);
        f->FontRef().Size = 7;
    }
    for (report::QRDBText* f : {&No, &DostKod, &Text, &SKod, &Id, &Mrka2, &Mrka1})
        f->FontRef().Size = 7;
    SKod.FontRef().Size = 6; // 13 digits in the column
    // The band has no height and prints nothing itself; it is there to carry Totals as its footer
    // under the rows.
    AllRows.SetHeight(0);
    AllRows.SetFooterBand(&Totals);
    Totals.SetHeight(18);
    // Each total takes the edges of the column it sums, with the cell's spacing: column 11 runs
    // from 486 to 526, so the sum stands at 488 and is 36 wide; the discount under column 13
    // stands at 546 and is 34 wide. The indexes have to follow a change in the columns.
    Expr(SumSuma, "sum(rprn.suma)", edges.begin()[11] + 2, 2,
         edges.begin()[12] - edges.begin()[11] - 4);
    Expr(SumOts, "sum(Rprn.OtsStoinost)", edges.begin()[13] + 2, 2,
         edges.begin()[14] - edges.begin()[13] - 4);
    for (report::QRExpr* e : {&SumSuma, &SumOts}) {
        RightNumber(*e);
        e->FontRef().Size = 7;
        e->SetMask("#,##0.00");
        StretchText(*e);
    }
}

// The document's totals, the payment, the recipient and the amount in words.
void TPrintOtsFakt::BuildSummary() {
    data::DataSet* h = &HeadTb;
    QRBand2.SetHeight(180);
    Captions(*this, QRBand2,
             {{"Стойност на сделката", 400, 4, 180},
              {"ДДС", 400, 22, 180},
              {"ВСИЧКО", 400, 40, 180},
              {"Начин на плащане", 0, 4, 120},
              {"Получил:", 0, 22, 120},
              {"Словом", 0, 64, 60},
              {"Съставил:", 0, 90, 80},
              {"Срок за плащане", 0, 108, 120},
              {"Място на сделката:", 360, 90, 130},
              {"Стоката (услугата) получена на:", 360, 108, 220}});
    Fld(NachPl, h, "NachPl", 120, 4, 270);
    Fld(Poluchil, h, "Poluchil", 120, 22, 270);
    Fld(SrokPl, h, "SrokPl", 120, 108, 230);
    Fld(MiastoSd, h, "MiastoSd", 490, 90, 228);
    // The document's totals come from the head table; SumaDoc is separate from Suma, which shows
    // the row's amount from RPrn.
    Fld(SumaDoc, h, "Suma", 580, 4, 138);
    Fld(DDSDoc, h, "DDS", 580, 22, 138);
    Fld(AllDoc, h, "All", 580, 40, 138);
    for (report::QRDBText* f : {&SumaDoc, &DDSDoc, &AllDoc}) {
        RightNumber(*f);
        f->SetMask("#,##0.00");
    }
    Fld(Slovom, h, "Slovom", 60, 64, 650);
    Fld(Creator, h, "Creator", 80, 90, 250);
    // The recipient and the amount in words take two lines; what is under them moves down.
    FitText(Poluchil, 2);
    FitText(Slovom, 2);
    for (report::QRDBText* f : {&NachPl, &SrokPl, &MiastoSd, &Creator})
        FitText(*f);
    // One shift is enough for two fields of two lines: the recipient at 22 has free space down to
    // 64, while the amount in words at 64 would run into the line at 90. The creator goes to 104
    // and the payment term to 122.
    ShiftBelow(QRBand2, 90, 14);
    ShrinkTexts(QRBand2);
}

// The masks follow the kind of figure, so quantities, prices and amounts may show different
// decimals. The names are those of the components, and a renamed cell has to be renamed here.
void TPrintOtsFakt::FormCreate() {
    SetMasks(QRep, MaskKind::Quantity, {"Kol1", "Kol2"});
    SetMasks(QRep, MaskKind::Price, {"EdCena"});
    SetMasks(QRep, MaskKind::Amount, {"Suma", "sumBezDDS", "OtsStoinost", "DDSsum", "ObSum"});
}

void TPrintOtsFakt::OpenPrintTables(const std::string& headTable, const std::string& rowsTable) {
    // Both tables are closed before either name changes and opened after both are set, so the head
    // and the rows switch to the new document together.
    HeadTb.Close();
    RPrn.Close();
    HeadTb.SetTableName(headTable);
    RPrn.SetTableName(rowsTable);
    HeadTb.Open();
    RPrn.Open();
}

bool TPrintOtsFakt::PreviewDocument() {
    return PreviewLayout(QRep, layoutClass_);
}

TPrintOtsFakt_WithLogo::TPrintOtsFakt_WithLogo(ui::Component* owner)
    : TPrintOtsFakt(owner, "PrintOtsFakt_WithLogo", "TPrintOtsFakt_WithLogo") {
    // The base constructor has already built the head, the rows and the summary, so partyBottom_
    // is known and the lines below can continue the supplier's side.
    data::DataSet* h = &HeadTb;
    // The VAT account's lines under the supplier's; the bank's name takes two lines.
    const int bottom = PartyBlock(
        h, 360, partyBottom_, 358, 150,
        {{BlockCaption(*this, QRBand1, "QRBand1_DDSSM"), DDSSM, "DDSSM", "Банков код / ДДС сметка"},
         {BlockCaption(*this, QRBand1, "QRBand1_DDSBank"), DDSBank, "DDSBank", "Банка ДДС", 2}});
    // The band grows if the added lines need it and otherwise keeps the height that the
    // recipient's side may have set.
    QRBand1.SetHeight(std::max(QRBand1.Height(), bottom + 4));
    Logo.SetBounds(4, 4, 170, 72);
    BMP.SetBounds(184, 4, 165, 72);
    for (report::QRImage* i : {&Logo, &BMP}) {
        // The pictures are scaled to their boxes without changing their proportions, so a picture
        // of another shape leaves part of its box empty.
        i->SetStretch(true);
        i->SetKeepProportions(true);
    }
}

bool TPrintOtsFakt_WithLogo::PreviewDocument() {
    // The logos are handed over as a step for PreviewLayout instead of being loaded in the
    // constructor, so building the form reads neither the width setting nor the pictures.
    return PreviewLayout(QRep, layoutClass_, {}, [this] { PrepareLogos(); });
}

void TPrintOtsFakt_WithLogo::PrepareLogos() {
    const double setting = core::ParseAmountDef(LocalText(1, 703, 789, 5552), 0);
    // The value is tested before the cast because converting a double that is not finite or is too
    // large for an int is undefined. Fractions are dropped, 120.9 giving 120; a value that fails
    // the test becomes 0 and changes nothing.
    const int w = std::isfinite(setting) && std::abs(setting) < 1e6
                      ? static_cast<int>(std::trunc(setting))
                      : 0;
    // Outside 1 to 339 the widths from the constructor remain.
    if (w > 0 && w < 340) {
        Logo.SetWidth(w);
        // The second picture gets what the first leaves of the frame: a width of 200 leaves 360 -
        // 200 - 11 = 149. From 329 up the rest is 20 or less, too narrow to print, and the picture
        // is switched off.
        const int v = Border.Width() - w - 11;
        if (v > 20)
            BMP.SetWidth(v);
        else
            BMP.SetEnabled(false);
        // Keeps the gap of 10 between the pictures, counting on BMP standing at 184, where the
        // constructor puts it: a width of 200 ends the logo at 204 and starts BMP at 214.
        BMP.SetLeft(w + BMP.Left() - 170);
    }
    // A picture that cannot be loaded must not stop the invoice, so the exception ends here. Both
    // loads share the block: when the first throws, the second is not tried.
    try {
        LoadLogo(Logo, LogoSource::DbSysFLogo);
        LoadLogo(BMP, LogoSource::DbSysLogo2);
    } catch (const std::exception&) {
    }
}

} // namespace printing
