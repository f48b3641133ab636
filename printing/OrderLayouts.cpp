// Layouts of customer orders and protocols.
#include "printing/OrderLayouts.h"

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/KartLookup.h"
#include "common/WorkSession.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"

namespace printing {

namespace {

// 277 mm at 96 units to the inch is 1046.9, rounded up. The last column edge and the right-hand
// blocks of the landscape layouts end on it.
constexpr int kLandscapeWidth = 1047; // A4 landscape between margins of 10 mm

// One party's texts on the head of the order layouts.
struct OrderParty {
    // Filled by position with seven references of one type, so two texts swapped in a call compile
    // and print each other's field. From Addr on, the order is also that of kFields in
    // OrderParties.
    report::QRDBText& Nm;
    report::QRDBText& Addr;
    report::QRDBText& Bulstat;
    report::QRDBText& DanN;
    report::QRDBText& BankCode;
    report::QRDBText& Bank;
    report::QRDBText& Mol;
};

// The recipient's and the supplier's blocks of the order layouts: the heading, the name on two
// lines, then each party's lines as a block; the archive number beside the recipient's person.
// With besideHeading the supplier's heading is a line lower with the name beside it (the page
// number takes the top right corner). The head takes the height of the taller block.
void OrderParties(ui::Component& form, report::QRBand& head, data::DataSet* h,
                  const OrderParty& recipient, const OrderParty& supplier, report::QRDBText& arh,
                  const char* idCaption, const char* vatCaption, bool besideHeading) {
    // The recipient's block ends at 480 and the supplier's begins at 600. The 120 units between
    // them are where the layouts place Logo, so a change here has to move the logo too.
    constexpr int kSupplierX = 600, kCaptionW = 150, kRecipientW = 480;
    Captions(form, head,
             {{"ПОЛУЧАТЕЛ", 0, 0, 200},
              {"ИЗПЪЛНИТЕЛ", kSupplierX, besideHeading ? 18 : 0, besideHeading ? 110 : 200}},
             true);
    // With besideHeading the name starts at 710 and keeps 337 of the supplier's 447 units; without
    // it the name has the whole width under the heading.
    const int nameX = besideHeading ? kSupplierX + 110 : kSupplierX;
    Fld(recipient.Nm, h, "Nm1", 0, 18, kRecipientW);
    Fld(supplier.Nm, h, "Nm2", nameX, 18, kLandscapeWidth - nameX);
    FitText(recipient.Nm, 2);
    FitText(supplier.Nm, 2);
    static constexpr const char* kFields[2][6] = {
        {"Addr1", "BULSTAT1", "DanN1", "BankCode1", "Bank1", "MOL1"},
        {"Addr2", "BULSTAT2", "DanN2", "BankCode2", "Bank2", "MOL2"}};
    int bottom = 0;
    for (int side = 0; side < 2; ++side) {
        const OrderParty& p = side == 0 ? recipient : supplier;
        std::vector<report::QRLabel*> caps;
        for (int i = 0; i < 6; ++i) {
            caps.push_back(&form.Make<report::QRLabel>(
                head.Name() + "_C" + std::to_string(side) + std::to_string(i), &head));
            caps.back()->FontRef().Bold = true;
        }
        const auto* f = kFields[side];
        const int x = side == 0 ? 0 : kSupplierX;
        const int w = side == 0 ? kRecipientW : kLandscapeWidth - kSupplierX;
        // The blocks start under the two-line names, at 18 + LinesHeight(2) + 4. PartyBlock
        // returns the lower end of what it placed, and the greater of the two ends decides the
        // head's height.
        bottom = std::max(bottom,
                          PartyBlock(h, x, 18 + LinesHeight(2) + 4, w, kCaptionW,
                                     {{*caps[0], p.Addr, f[0], "Адрес", 2},
                                      {*caps[1], p.Bulstat, f[1], idCaption},
                                      {*caps[2], p.DanN, f[2], vatCaption},
                                      {*caps[3], p.BankCode, f[3], "Банков код / банкова сметка"},
                                      {*caps[4], p.Bank, f[4], "Банка"},
                                      {*caps[5], p.Mol, f[5], "Представл. от", 2}}));
    }
    // The recipient's person leaves room for the archive number in the gap between the blocks.
    recipient.Mol.SetWidth(390 - recipient.Mol.Left());
    // Stands on the line of the recipient's person, whose place is known only after PartyBlock has
    // set it. The person's text ends at 390, the caption starts at 400 and the value may reach
    // 590, ten short of the supplier.
    auto& arhCap = form.Make<report::QRLabel>(head.Name() + "_Arh", &head);
    Cap(arhCap, "Арх. номер", 400, recipient.Mol.Top(), 90, 16, true);
    Fld(arh, h, "ARH", 490, recipient.Mol.Top(), 100);
    ValueAfterCaption(arhCap, arh, kSupplierX - 10);
    head.SetHeight(bottom + 2);
}

// Captions of columns between the edges, bold, each on up to two lines; a null caption leaves
// its column to a caption laid out by the caller.
void WrappedColumnCaptions(ui::Component& form, report::QRBand& columns, const int* e,
                           std::initializer_list<const char*> captions) {
    // The array needs one edge more than there are captions: caption i lies between e[i] and e[i +
    // 1], one unit inside each. Edges 30 and 100 give x 31 and width 68.
    int i = 0;
    for (const char* c : captions) {
        if (c) {
            auto& l = form.Make<report::QRLabel>(
                columns.Name() + "_L" + std::to_string(columns.Printables().size()), &columns);
            Cap(l, c, e[i] + 1, 2, e[i + 1] - e[i] - 2, 16, true);
            FitText(l, 2);
        }
        // Counted for a null caption too, so the captions after it stay over their own columns.
        ++i;
    }
}
} // namespace

// ---------------------------------------------------------------- ZUQ order

TZUQZaiavka::TZUQZaiavka(ui::Component* owner)
    : ui::Form(owner, "ZUQZaiavka"), HeadTb(common::WorkSession()), RPrn(common::WorkSession()) {
    // The dataset names given here are the ones the sum expressions below use, so "RPrn" and
    // "sum(Rprn.Suma)" have to change together; they differ in case alone.
    BindPrintTables(QRep, RPrn, "RPrn", HeadTb, "HeadTb", "TZUQZaiavka");
    data::DataSet* h = &HeadTb;
    data::DataSet* r = &RPrn;

    // Place and scaling are all that is set here; the picture is loaded at the run by
    // FirmLogoAtRun, which PreviewDocument hands over.
    Logo.SetBounds(480, 0, 120, 40);
    Logo.SetStretch(true);
    Logo.SetKeepProportions(true);
    OrderParties(*this, Head, h, {Nm1, Addr1, BULSTAT1, DanN1, BankCode1, Bank1, MOL1},
                 {Nm2, Addr2, BULSTAT2, DanN2, BankCode2, Bank2, MOL2}, ARH, "ЕИК по БУЛСТАТ",
                 "ДДС (VAT)", false);

    HeadChild.SetHeight(60);
    Fld(WidDoc, h, "WidDoc", 300, 0, 300, 24);
    WidDoc.FontRef().Size = 14;
    WidDoc.FontRef().Bold = true;
    Captions(*this, HeadChild, {{"№ ", 300, 28, 20}, {"Дата", 480, 28, 40}}, true);
    Fld(NoDoc, h, "NoDoc", 320, 28, 150);
    Fld(DateDoc, h, "DateDoc", 520, 28, 100);
    Fld(Info, h, "Info", 640, 4, 200);
    // These three begin empty and show nothing until their captions are set on the form before a
    // print.
    Cap(PoProfN, "", 0, 44, 300);
    Cap(DogLabel, "", 320, 44, 400);
    Cap(ValutaTextL, "", 760, 44, kLandscapeWidth - 760);
    ShrinkTexts(HeadChild);

    // Column edges: No, Id, Text, Mrka1, Kol1, EdCena, Suma, SUMBezDDS, OtsPrc, Ots, Razl, DDS,
    // ObSum.
    static constexpr int e[] = {0,   30,  100, 366, 406, 476, 546,
                                621, 696, 760, 830, 900, 970, kLandscapeWidth};
    Columns.SetHeight(40);
    Columns.FrameRef() = report::Frame{true, true, true, true};
    // The two nulls are the columns from 696 to 760 and from 760 to 830. Their heading has two
    // levels and is laid out separately below.
    WrappedColumnCaptions(*this, Columns, e,
                          {"№ по ред", "Шифър", "Наименование на продукта", "Мяр ка", "Количе-ство",
                           "Ед. цена", "Стойност", "Сума без ДДС", nullptr, nullptr, "Недостиг ",
                           "ДДС ", "Сума с ДДС"});
    Captions(*this, Columns,
             {{"Търг. Отстъпка", e[8] + 1, 2, e[10] - e[8] - 2},
              {"%", e[8] + 1, 22, e[9] - e[8] - 2},
              {"стойност", e[9] + 1, 22, e[10] - e[9] - 2}},
             true);
    ShrinkTexts(Columns);
    Row.SetHeight(23);
    Rect.SetBounds(0, 0, kLandscapeWidth, 23);
    struct Cell {
        report::QRDBText* F;
        const char* Field;
    };
    const Cell cells[] = {{&No, "No"},
                          {&Id, "Id"},
                          {&Text, "Text"},
                          {&Mrka1, "Mrka1"},
                          {&Kol1, "Kol1"},
                          {&EdCena, "EdCena"},
                          {&Suma, "Suma"},
                          {&SUMBezDDS, "SUMBezDDS"},
                          {&OtsPrcSum, "OtsPrcSum"},
                          {&OtsStoinost, "OtsStoinost"},
                          {&Razl, "Razl"},
                          {&DDSsum, "DDSsum"},
                          {&ObSum, "ObSum"}};
    // Cell i lies between e[i] and e[i + 1], two units inside each: Text, cell 2, starts at 102
    // and is 262 wide. The cells from 4 (Kol1) on are numbers and go to the right.
    for (int i = 0; i < 13; ++i) {
        Fld(*cells[i].F, r, cells[i].Field, e[i] + 2, 3, e[i + 1] - e[i] - 4);
        if (i >= 4)
            RightAligned(*cells[i].F);
    }
    // Row.BeforePrint sizes the row for wrapped text; without wrapping here the row would grow
    // while the name stayed on one line.
    Text.SetWordWrap(true);
    ShrinkTexts(Row);

    // A group band of no height and no expression: it prints nothing itself and carries Totals,
    // which follows the rows.
    AllRows.SetHeight(0);
    AllRows.SetFooterBand(&Totals);
    Totals.SetHeight(22);
    // Each total takes the edges of the column it sums: 9 the discount, 6 the value, 12 the sum
    // with VAT.
    Expr(OtsTotal, "sum(Rprn.OtsStoinost)", e[9] + 2, 3, e[10] - e[9] - 4);
    Expr(sum, "sum(Rprn.Suma)", e[6] + 2, 3, e[7] - e[6] - 4);
    Expr(Total, "sum(rprn.obsum)", e[12] + 2, 3, e[13] - e[12] - 4);
    for (report::QRExpr* x : {&OtsTotal, &sum, &Total})
        RightAligned(*x);
    ShrinkTexts(Totals);

    // The totals on the right; the recipient, the payment and the maker beside them on the left.
    constexpr int kTotalsX = kLandscapeWidth - 387;
    // kTotalsX is 660: the captions take 200 units from there and the values 187, which ends at
    // 1047. Texts on the left get widths counted back from it, such as 560 for Poluchil.
    Summary.SetHeight(220);
    Captions(*this, Summary,
             {{"Получил:", 0, 4, 90},
              {"Начин на плащане", 0, 22, 130},
              {"Съставил", 0, 80, 90},
              {"Адрес:", 0, 100, 90},
              {"ЕГН:", 0, 118, 90},
              {"Паспорт/Лична карта:", 0, 136, 150},
              {"Срок за плащане", 400, 100, 130},
              {"Място на сделката:", 400, 118, 130},
              {"(печат)", kTotalsX + 200, 160, 80},
              {"Стоката (услугата) получена на:", 400, 136, 230}});
    Fld(Poluchil, h, "Poluchil", 90, 4, kTotalsX - 100);
    Fld(NachPl, h, "NachPl", 130, 22, kTotalsX - 140);
    Fld(Slovom, h, "Slovom", 0, 58, kLandscapeWidth);
    FitText(Slovom, 2);
    Fld(Creator, h, "Creator", 90, 80, kTotalsX - 100);
    Fld(PoluchilAddr, h, "PoluchilAddr", 90, 100, 300);
    FitText(PoluchilAddr, 2);
    Fld(PoluchilEGN, h, "PoluchilEGN", 90, 118, 300);
    Fld(PoluchilPass, h, "PoluchilPass", 150, 136, 240);
    FitText(PoluchilPass, 2);
    Fld(SrokPl, h, "SrokPl", 530, 100, 160);
    Fld(MiastoSd, h, "MiastoSd", 530, 118, 160);
    Fld(DataDost, h, "DataDost", 630, 136, 160);
    Cap(Telefon, "", 0, 190, 400);
    Cap(RSvText, "", 0, 160, 690);
    FitText(RSvText, 2);
    ShrinkTexts(Summary);
    // The papers, the explanation, the address and the amount in words take two lines each.
    ShiftBelow(Summary, 190, 14);
    // The shifts go from the bottom up, so each limit still refers to the positions written above.
    // RSvText at 160 moves three times, to 202, and Telefon at 190 four times, to 246. Going down
    // instead, a line at 136 would stand at 164 after two shifts and be caught by the limit of
    // 160.
    ShiftBelow(Summary, 160, 14);
    ShiftBelow(Summary, 118, 14);
    ShiftBelow(Summary, 80, 14);
    // Placed after ShrinkTexts has gone over the band, so it does not touch these captions; the
    // values get their shrink floor one by one below.
    Captions(*this, Summary,
             {{"Стойност на сделката", kTotalsX, 4, 200},
              {"ДДС", kTotalsX, 22, 200},
              {"СУМА ЗА ПЛАЩАНЕ ", kTotalsX, 40, 200}});
    Fld(HSuma, h, "Suma", kTotalsX + 200, 4, 187);
    Fld(HDDS, h, "DDS", kTotalsX + 200, 22, 187);
    Fld(HAll, h, "All", kTotalsX + 200, 40, 187);
    for (report::QRDBText* f : {&HSuma, &HDDS, &HAll}) {
        RightAligned(*f);
        f->SetShrinkFloor(kFitFloor);
    }

    Row.BeforePrint = [this](report::QRBand&, bool&) {
        // The height is worked out for each row: a name of two lines gives Rect 46, Text 40 and
        // Row 46. A failure is swallowed, so the print goes on with the heights last set.
        try {
            Rect.SetHeight(RowRectHeight(Text, FieldTextOrEmpty(RPrn, "Text")));
            Text.SetHeight(Rect.Height() - 6);
            Row.SetHeight(Rect.Height());
        } catch (const std::exception&) {
        }
    };
    OnCreate = [this](ui::Component&) { FormCreate(); };
    // Closing asks for the form to be freed, so a caller must not use it once it is closed.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    QRep.OnPreview = [this](report::Report&) {
        // LG is read when the preview opens, so it can be set after the form is made. The same
        // flag tells FirmLogoAtRun in PreviewDocument to keep the caller's logo.
        ShowPreview(*this, QRep, LG ? PreviewForm::Created : PreviewForm::Shared);
    };
}

void TZUQZaiavka::FormCreate() {
    // Runs through OnCreate, after the constructor has placed the labels. The masks find their
    // labels by name, so a renamed label loses its mask without an error.
    SetProductLabels(QRep);
    SetFirmCaptions(QRep);
    SetMasks(QRep, MaskKind::Amount, {"SUMBezDDS", "Suma", "sum", "Total", "ObSum"});
    SetMasks(QRep, MaskKind::Quantity, {"Kol1", "Razl"});
    SetMasks(QRep, MaskKind::Price, {"EdCena"});
}

void TZUQZaiavka::OpenPrintTables(const std::string& headTable, const std::string& rowsTable) {
    ReopenPrintTables(HeadTb, RPrn, headTable, rowsTable);
}

bool TZUQZaiavka::PreviewDocument() {
    // The pair names the field that Row.BeforePrint reads by itself. Checking it here gives a
    // message before the run, whereas the handler would swallow the error. The logo function runs
    // after the checks have passed.
    return PreviewLayout(QRep, "TZUQZaiavka", {{&RPrn, "Text"}}, FirmLogoAtRun(Logo, LG));
}

// ---------------------------------------------------------------- Sabrelu order

TSabreluZaiavka::TSabreluZaiavka(ui::Component* owner)
    : ui::Form(owner, "SabreluZaiavka"), HeadTb(common::WorkSession()),
      RPrn(common::WorkSession()) {
    // The rows table gets just its name here: OpenPrintTables gives it a SELECT, while the head is
    // opened by table name in Temp. The names are needed for expressions such as sum(Rprn.Suma).
    HeadTb.Name = "HeadTb";
    RPrn.Name = "RPrn";
    HeadTb.SetDatabaseName("Temp");
    QRep.SetDataSet(&RPrn);
    QRep.AddDataSet(&HeadTb);
    SetCataloguePaper(QRep, "TSabreluZaiavka");
    data::DataSet* h = &HeadTb;
    data::DataSet* r = &RPrn;

    Logo.SetBounds(480, 0, 120, 40);
    Logo.SetStretch(true);
    Logo.SetKeepProportions(true);
    Captions(*this, Head, {{"Страница №", kLandscapeWidth - 120, 0, 80}});
    // The page number takes 1007 to 1047 in the top right corner, which is why OrderParties is
    // called with true below and drops the supplier's heading to y 18.
    PageNo.SetData(report::SysDataKind::PageNumber);
    PageNo.SetBounds(kLandscapeWidth - 40, 0, 40, 16);
    // Ends at 475, just before the logo at 480. It stays empty and off until the form's user gives
    // it a caption and enables it.
    Cap(ISOCap, "", 280, 0, 195);
    ISOCap.SetShrinkFloor(kFitFloor);
    ISOCap.SetEnabled(false);
    OrderParties(*this, Head, h, {Nm1, Addr1, BULSTAT1, DanN1, BankCode1, Bank1, MOL1},
                 {Nm2, Addr2, BULSTAT2, DanN2, BankCode2, Bank2, MOL2}, ARH, "Булстат",
                 "Номер от НДР", true);
    HeadChild.SetHeight(60);
    Fld(WidDoc, h, "WidDoc", 300, 0, 300, 24);
    WidDoc.FontRef().Size = 14;
    WidDoc.FontRef().Bold = true;
    Captions(*this, HeadChild, {{"№ ", 300, 28, 20}, {"Дата", 480, 28, 40}}, true);
    Fld(NoDoc, h, "NoDoc", 320, 28, 150);
    Fld(DateDoc, h, "DateDoc", 520, 28, 100);
    Fld(Info, h, "Info", 640, 4, 200);
    Cap(PoProfN, "", 0, 44, 300);
    Cap(DogLabel, "", 320, 44, 400);
    Cap(ValutaTextL, "", 760, 44, kLandscapeWidth - 760);
    ShrinkTexts(HeadChild);

    static constexpr int e[] = {0,   30,  110, 346, 386, 456, 526,
                                601, 676, 740, 810, 880, 960, kLandscapeWidth};
    Columns.SetHeight(40);
    Columns.FrameRef() = report::Frame{true, true, true, true};
    WrappedColumnCaptions(*this, Columns, e,
                          {"№ по ред", "Означение ( Код )", "Наименование на продукта", "Мяр ка",
                           "Количе-ство", "Ед. цена", "Стойност", "Сума без ДДС", nullptr, nullptr,
                           "Недостиг ", "Алтернативен код", "Доставчик (номер)"});
    Captions(*this, Columns,
             {{"Търг. Отстъпка", e[8] + 1, 2, e[10] - e[8] - 2},
              {"%", e[8] + 1, 22, e[9] - e[8] - 2},
              {"стойност", e[9] + 1, 22, e[10] - e[9] - 2}},
             true);
    ShrinkTexts(Columns);
    Row.SetHeight(23);
    Rect.SetBounds(0, 0, kLandscapeWidth, 23);
    struct Cell {
        report::QRDBText* F;
        const char* Field;
    };
    const Cell cells[] = {{&No, "No"},
                          {&Id, "Id"},
                          {&Text, "Text"},
                          {&Mrka1, "Mrka1"},
                          {&Kol1, "Kol1"},
                          {&EdCena, "EdCena"},
                          {&Suma, "Suma"},
                          {&SUMBezDDS, "SUMBezDDS"},
                          {&OtsPrcSum, "OtsPrcSum"},
                          {&OtsStoinost, "OtsStoinost"},
                          {&Razl, "Razl"},
                          {&DostKod, "DostKod"},
                          {&Partida, "Partida"}};
    for (int i = 0; i < 13; ++i) {
        Fld(*cells[i].F, r, cells[i].Field, e[i] + 2, 3, e[i + 1] - e[i] - 4);
        // Cells 4 to 10 hold numbers; 11 and 12 are codes in this layout and stay on the left.
        if (i >= 4 && i <= 10)
            RightAligned(*cells[i].F);
    }
    Text.SetWordWrap(true);
    DostKod.SetWordWrap(true);
    // Stands in the last 80 units of the name's column, from 266 to 342, the space that
    // Row.BeforePrint takes from Text when the weight is shown.
    Cap(Teglo, "", e[3] - 80, 3, 76);
    RightAligned(Teglo);
    Teglo.SetEnabled(false);
    ShrinkTexts(Row);

    AllRows.SetHeight(0);
    AllRows.SetFooterBand(&Totals);
    Totals.SetHeight(22);
    Expr(OtsTotal, "sum(Rprn.OtsStoinost)", e[9] + 2, 3, e[10] - e[9] - 4);
    Expr(sum, "sum(Rprn.Suma)", e[6] + 2, 3, e[7] - e[6] - 4);
    RightAligned(OtsTotal);
    RightAligned(sum);
    ShrinkTexts(Totals);

    // The totals on the right; the recipient, the payment and the maker beside them on the left.
    constexpr int kTotalsX = kLandscapeWidth - 387;
    Summary.SetHeight(140);
    Captions(*this, Summary,
             {{"Получил:", 0, 4, 90},
              {"Начин на плащане", 0, 22, 130},
              {"Съставил", 0, 80, 90},
              {"Срок за плащане", 400, 80, 130},
              {"(печат)", kTotalsX + 200, 100, 80}});
    Fld(Poluchil, h, "Poluchil", 90, 4, kTotalsX - 100);
    Fld(NachPl, h, "NachPl", 130, 22, kTotalsX - 140);
    Fld(Slovom, h, "Slovom", 0, 58, kLandscapeWidth);
    FitText(Slovom, 2);
    Fld(Creator, h, "Creator", 90, 80, 300);
    FitText(Creator, 2);
    Fld(SrokPl, h, "SrokPl", 530, 80, 160);
    Cap(Telefon, "", 0, 120, 400);
    ShrinkTexts(Summary);
    // The maker and the amount in words take two lines each.
    ShiftBelow(Summary, 100, 14);
    // Comes after the limit of 100: the stamp line goes from 100 to 128 and Telefon from 120 to
    // 148, while the maker's line at 80 moves once, to 94.
    ShiftBelow(Summary, 80, 14);
    Captions(*this, Summary,
             {{"Стойност на сделката", kTotalsX, 4, 200},
              {"ДДС", kTotalsX, 22, 200},
              {"ВСИЧКО", kTotalsX, 40, 200}});
    Fld(HSuma, h, "Suma", kTotalsX + 200, 4, 187);
    Fld(DDS, h, "DDS", kTotalsX + 200, 22, 187);
    Fld(All, h, "All", kTotalsX + 200, 40, 187);
    for (report::QRDBText* f : {&HSuma, &DDS, &All}) {
        RightAligned(*f);
        f->SetShrinkFloor(kFitFloor);
    }

    // The weight takes the right end of the name's column.
    Row.BeforePrint = [this, textW = Text.Width()](report::QRBand&, bool&) {
        // textW is the width at construction, 232, so switching ShowTegloFl between runs does not
        // narrow the text twice; with the weight it is 152. It has to be set before
        // RowBeforePrint, which counts the lines by this width.
        Text.SetWidth(ShowTegloFl ? textW - 80 : textW);
        RowBeforePrint();
    };
    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    // HStr is read when the preview opens and serves as the print-history key of this layout's own
    // window.
    QRep.OnPreview = [this](report::Report&) { ShowPreview(*this, QRep, PreviewForm::Own, HStr); };
}

void TSabreluZaiavka::FormCreate() {
    SetProductLabels(QRep);
    SetFirmCaptions(QRep);
    SetMasks(QRep, MaskKind::Amount, {"SUMBezDDS", "Suma", "sum", "HSuma", "DDS", "All"});
    SetMasks(QRep, MaskKind::Quantity, {"Kol1", "Razl"});
    SetMasks(QRep, MaskKind::Price, {"EdCena"});
}

void TSabreluZaiavka::RowBeforePrint() {
    Teglo.SetEnabled(ShowTegloFl);
    if (ShowTegloFl) {
        // The weight is not in the print rows: it is looked up in the material cards by the row's
        // Id, once for each row while the flag is on.
        std::string weight;
        if (common::KartNoToName("FBDATA", "Mat", "Teglo", FieldTextOrEmpty(RPrn, "Id"), weight,
                                 true))
            Teglo.SetCaption(weight);
    }
    try {
        // The row takes the height of the longer of the name and the alternative code.
        Rect.SetHeight(std::max(RowRectHeight(Text, FieldTextOrEmpty(RPrn, "Text")),
                                RowRectHeight(DostKod, FieldTextOrEmpty(RPrn, "DostKod"))));
        // Both texts get the height of the longer one, less 6 for the gaps: a name of one line
        // beside a code of three gives 69 for the row and 63 for both texts.
        Text.SetHeight(Rect.Height() - 6);
        DostKod.SetHeight(Rect.Height() - 6);
        Row.SetHeight(Rect.Height());
    } catch (const std::exception&) {
    }
}

void TSabreluZaiavka::OpenPrintTables(const std::string& headTable, const std::string& rowsTable) {
    // The name goes into the SQL text, where a parameter cannot stand for a table. It is therefore
    // checked first, while both tables are still as they were, and quoted below.
    data::CheckIdentifier(rowsTable);
    HeadTb.Close();
    HeadTb.SetTableName(headTable);
    HeadTb.Open();
    RPrn.Close();
    RPrn.SetSQL("Select * From " + data::QuoteIdentifier(rowsTable));
    RPrn.Open();
}

bool TSabreluZaiavka::PreviewDocument() {
    return PreviewLayout(QRep, "TSabreluZaiavka", {{&RPrn, "Text"}}, FirmLogoAtRun(Logo, LG));
}

// ---------------------------------------------------------------- Nusk invoice

TNuskFaktFm::TNuskFaktFm(ui::Component* owner)
    : ui::Form(owner, "NuskFaktFm"), HeadTb(common::WorkSession()), RPrn(common::WorkSession()) {
    BindPrintTables(QRep, RPrn, "RPrn", HeadTb, "HeadTb", "TNuskFaktFm");
    data::DataSet* h = &HeadTb;
    data::DataSet* r = &RPrn;

    Logo.SetBounds(480, 0, 120, 40);
    Logo.SetStretch(true);
    Logo.SetKeepProportions(true);
    OrderParties(*this, Head, h, {Nm1, Addr1, BULSTAT1, DanN1, BankCode1, Bank1, MOL1},
                 {Nm2, Addr2, BULSTAT2, DanN2, BankCode2, Bank2, MOL2}, ARH, "Идентификационен код",
                 "Номер от НДР", false);
    HeadChild.SetHeight(80);
    Fld(WidDoc, h, "WidDoc", 300, 0, 300, 24);
    WidDoc.FontRef().Size = 14;
    WidDoc.FontRef().Bold = true;
    Captions(*this, HeadChild,
             {{"№ ", 300, 28, 20},
              {"Дата", 480, 28, 40},
              {"По поръчка №", 0, 48, 100},
              {"Дата за доставката", 300, 48, 130},
              {"Складова расписка №", 600, 48, 150}},
             true);
    Fld(NoDoc, h, "NoDoc", 320, 28, 150);
    Fld(DateDoc, h, "DateDoc", 520, 28, 100);
    Fld(Info, h, "Info", 640, 4, 200);
    Fld(PoNO, h, "PoNO", 100, 48, 190);
    Fld(DataDost, h, "DataDost", 430, 48, 160);
    Fld(SrNum, h, "SrNum", 750, 48, 200);
    Cap(ValutaTextL, "", 760, 64, kLandscapeWidth - 760);
    ShrinkTexts(HeadChild);

    static constexpr int e[] = {0,   30,  130, 405, 455, 525,
                                605, 705, 805, 905, 975, kLandscapeWidth};
    Columns.SetHeight(34);
    Columns.FrameRef() = report::Frame{true, true, true, true};
    WrappedColumnCaptions(*this, Columns, e,
                          {"№ по ред", "Шифър на клиента", "Наименование на продукта", "Мярка",
                           "ПЕ/ДЕ", "Ед. цена", "Сума", "Шифър  на доставчик", "Бар код", "ДЕ",
                           "ПЕ"});
    Row.SetHeight(23);
    Rect.SetBounds(0, 0, kLandscapeWidth, 23);
    struct Cell {
        report::QRDBText* F;
        const char* Field;
    };
    // The order is that of the captions above: the client's code comes second and the supplier's
    // eighth. A field moved here needs its caption moved with it; the list below then decides
    // whether it goes to the right.
    const Cell cells[] = {{&No, "No"},       {&DostKod, "DostKod"}, {&Text, "Text"},
                          {&Mrka1, "Mrka1"}, {&koef, "Koef"},       {&EdCena, "EdCena"},
                          {&Suma, "Suma"},   {&Id, "Id"},           {&Skod, "SKod"},
                          {&Kol2, "Kol2"},   {&Kol1, "Kol1"}};
    for (int i = 0; i < 11; ++i)
        Fld(*cells[i].F, r, cells[i].Field, e[i] + 2, 3, e[i + 1] - e[i] - 4);
    // The numbers do not stand side by side here (cells 4 to 6, 9 and 10), so they are named
    // instead of taken by index.
    for (report::QRDBText* f : {&koef, &EdCena, &Suma, &Kol2, &Kol1})
        RightAligned(*f);
    Text.SetWordWrap(true);
    DostKod.SetWordWrap(true);
    ShrinkTexts(Row);

    // The totals and the document discount on the right; the recipient, the payment and the
    // maker beside them on the left.
    constexpr int kTotalsX = kLandscapeWidth - 387;
    Summary.SetHeight(170);
    Captions(*this, Summary,
             {{"Получил:", 0, 4, 90}, {"Начин на плащане", 0, 22, 130}, {"Съставил", 0, 80, 90}});
    // Switched off below, so it prints only when the form's user enables it. From y 140 it moves
    // down 14 with the lines under the amount in words.
    Cap(UnitsNote, "Означения : ДЕ= Доставни Единици, ПЕ= Продажни Единици", 0, 140, 500);
    UnitsNote.SetEnabled(false);
    Fld(Poluchil, h, "Poluchil", 90, 4, kTotalsX - 100);
    Fld(NachPl, h, "NachPl", 130, 22, kTotalsX - 140);
    // Ends at 650, ten units before the totals, which run down beside it to the line at y 98.
    Fld(Slovom, h, "Slovom", 0, 58, kTotalsX - 10);
    FitText(Slovom, 2);
    Fld(Creator, h, "Creator", 90, 80, kTotalsX - 100);
    ShrinkTexts(Summary);
    // The amount in words takes two lines.
    ShiftBelow(Summary, 80, 14);
    // These come after ShiftBelow because the totals at y 80 and 98 would otherwise move down 14
    // as well and leave a gap under the line at 62.
    Captions(*this, Summary,
             {{"ВСИЧКО", kTotalsX, 4, 150},
              {"Търговска отстъпка", kTotalsX, 22, 150},
              {"%", kLandscapeWidth - 20, 22, 20},
              {"Стойност на отстъпката", kTotalsX, 40, 150},
              {"Стойност на сделката", kTotalsX, 62, 200},
              {"ДДС", kTotalsX, 80, 200},
              {"СУМА ЗА ПЛАЩАНЕ ", kTotalsX, 98, 200}});
    // Summed from the rows, while HSuma, HDDS and HAll print what the head holds.
    Expr(BezOts, "SUM(RPrn.Suma)", kTotalsX + 200, 4, 187);
    // 165 wide instead of 187: it ends at 1025 and leaves the last 20 units to the percent sign at
    // 1027.
    Fld(DocOtsPrc, h, "OtsPrc", kTotalsX + 200, 22, 165);
    Expr(OtsSt, "SUM(RPrn.OtsStoinost)", kTotalsX + 200, 40, 187);
    Fld(HSuma, h, "Suma", kTotalsX + 200, 62, 187);
    Fld(HDDS, h, "DDS", kTotalsX + 200, 80, 187);
    Fld(HAll, h, "All", kTotalsX + 200, 98, 187);
    for (report::QRCustomLabel* l : std::initializer_list<report::QRCustomLabel*>{
             &BezOts, &DocOtsPrc, &OtsSt, &HSuma, &HDDS, &HAll}) {
        RightAligned(*l);
        l->SetShrinkFloor(kFitFloor);
    }

    Row.BeforePrint = [this](report::QRBand&, bool&) {
        try {
            // The row takes the height of the longer of the name and the client's code.
            Rect.SetHeight(std::max(RowRectHeight(Text, FieldTextOrEmpty(RPrn, "Text")),
                                    RowRectHeight(DostKod, FieldTextOrEmpty(RPrn, "DostKod"))));
            Text.SetHeight(Rect.Height() - 6);
            DostKod.SetHeight(Rect.Height() - 6);
            Row.SetHeight(Rect.Height());
        } catch (const std::exception&) {
        }
    };
    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    QRep.OnPreview = [this](report::Report&) { ShowPreview(*this, QRep, PreviewForm::Shared); };
}

void TNuskFaktFm::FormCreate() {
    SetProductLabels(QRep);
    SetFirmCaptions(QRep);
    // These are names of labels, not of fields: "DocOtsPrc" shows the head's OtsPrc and "koef" the
    // row's Koef. The discount percent takes the amount mask too.
    SetMasks(QRep, MaskKind::Amount, {"Suma", "BezOts", "OtsSt", "DocOtsPrc"});
    SetMasks(QRep, MaskKind::Quantity, {"koef", "Kol1", "Kol2"});
    SetMasks(QRep, MaskKind::Price, {"EdCena"});
}

void TNuskFaktFm::OpenPrintTables(const std::string& headTable, const std::string& rowsTable) {
    ReopenPrintTables(HeadTb, RPrn, headTable, rowsTable);
}

bool TNuskFaktFm::PreviewDocument() {
    return PreviewLayout(QRep, "TNuskFaktFm", {{&RPrn, "Text"}}, FirmLogoAtRun(Logo, LG));
}

// ---------------------------------------------------------------- packing list

namespace {

void PackTitle(ui::Component& form, report::QRBand& band, data::DataSet* h, report::QRDBText& date,
               report::QRDBText& no, report::QRDBText& noK, report::QRDBText& addr) {
    // Laid out twice, on Title and on HDBand, each with its own texts, so that later pages can
    // show the same heading; a change here reaches both.
    band.SetHeight(84);
    Captions(form, band,
             {{"Опаковачен списък", 200, 0, 300},
              {"Дата", 0, 30, 50},
              {"№", 200, 30, 20},
              {"Отговорник:", 400, 30, 100},
              {"По заявка №", 0, 50, 100}},
             true);
    Fld(date, h, "DateDoc", 50, 30, 140);
    Fld(no, h, "NoDoc", 220, 30, 170);
    Fld(noK, h, "NoDocK", 100, 50, 200);
    Fld(addr, h, "Addr2", 400, 50, 339);
    FitText(addr, 2);
    ShrinkTexts(band);
}

} // namespace

TPrn_PackList::TPrn_PackList(ui::Component* owner)
    : ui::Form(owner, "Prn_PackList"), HeadTb(common::WorkSession()), qr(common::WorkSession()) {
    HeadTb.Name = "HeadTb";
    HeadTb.SetDatabaseName("Temp");
    // The query gets no table here, since OpenPrintTables writes its SELECT. Its name is the one
    // used in the expression of PackNum.
    qr.Name = "qr";
    QRep.SetDataSet(&qr);
    QRep.AddDataSet(&HeadTb);
    SetCataloguePaper(QRep, "TPrn_PackList");
    data::DataSet* h = &HeadTb;
    data::DataSet* r = &qr;
    // 8.5 in less two margins of 0.4 in is 7.7 in, or 739.2 units at 96 to the inch.
    constexpr int kWidth = 739; // Letter between margins of 0.4 in

    PHD.SetHeight(22);
    Captions(*this, PHD, {{"Арх. номер :", 0, 2, 90}});
    Fld(ARH, h, "ARH", 90, 2, 150);
    Cap(F_Text, "", 300, 2, kWidth - 300);
    PackTitle(*this, Title, h, DateDoc, NoDoc, NoDocK, Addr2);
    PackTitle(*this, HDBand, h, HDDateDoc, HDNoDoc, HDNoDocK, HDAddr2);
    HDBand.SetEnabled(false);

    // A new package begins where the joined SKod and Koef change, which works because
    // OpenPrintTables sorts by these two first. Unsorted rows would print one package under
    // several headings.
    PackNum.SetExpression("qr.sKod+qr.Koef");
    PackNum.SetHeight(22);
    Captions(*this, PackNum, {{"№", 0, 2, 20}}, true);
    Fld(Koef, r, "Koef", 20, 2, 80);
    Fld(SKod, r, "SKod", 110, 2, 250);

    static constexpr int e[] = {0, 70, 160, 460, 530, 620, kWidth};
    Columns.SetHeight(20);
    Columns.FrameRef() = report::Frame{true, true, true, true};
    ColumnCaptions(*this, Columns, e,
                   {"П-я №", "Код", "Наименование", "Мярка", "Количество", "Алт. Код"}, true);
    Row.SetHeight(18);
    Fld(Akciz, r, "Akciz", e[0] + 2, 1, e[1] - e[0] - 4);
    Fld(Id, r, "Id", e[1] + 2, 1, e[2] - e[1] - 4);
    Fld(Text, r, "Text", e[2] + 2, 1, e[3] - e[2] - 4);
    Fld(Mrka2, r, "Mrka2", e[3] + 2, 1, e[4] - e[3] - 4);
    Fld(Kol1, r, "Kol1", e[4] + 2, 1, e[5] - e[4] - 4);
    Fld(Partida, r, "Partida", e[5] + 2, 1, e[6] - e[5] - 4);
    RightAligned(Kol1);
    ShrinkTexts(Row);
    // A long code or name wraps in its column and the row grows with it.
    for (report::QRDBText* f : {&Id, &Text}) {
        // The texts grow by themselves in print, so this layout needs no Row.BeforePrint that
        // counts lines as the order layouts do.
        f->SetWordWrap(true);
        f->SetAutoStretch(true);
    }
    ShrinkTexts(PHD);
    ShrinkTexts(PackNum);

    PFt.SetHeight(20);
    Captions(*this, PFt, {{"Печат", 0, 2, 50}});
    Printed.SetData(report::SysDataKind::DateTime);
    Printed.SetBounds(50, 2, 150, 16);
    Cap(MakerL, "Изготвено с Pelva", 400, 2, 150);
    Cap(PelvaLogo, " Pelva v.98W ", 560, 2, 80);

    // Pages that begin with a new package repeat the title only when every package starts one.
    PackNum.AfterPrint = [this](report::QRBand&, bool) {
        // Runs after a package heading has printed, so the band is still off on the first page,
        // which has Title already. ForceNewPage is read at each heading and may be set after the
        // form is made.
        HDBand.SetEnabled(PackNum.ForceNewPage());
    };
    // The handler above may leave the band on at the end of a run; without this, a print from the
    // preview would begin with the heading twice.
    AddRunStart(QRep, [this](report::Report&) { HDBand.SetEnabled(false); });
    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    QRep.OnPreview = [this](report::Report&) { ShowPreview(*this, QRep, PreviewForm::Shared); };
}

void TPrn_PackList::FormCreate() {
    SetFirmCaptions(QRep);
    SetProductLabels(QRep);
}

void TPrn_PackList::OpenPrintTables(const std::string& headTable, const std::string& rowsTable) {
    data::CheckIdentifier(rowsTable);
    HeadTb.Close();
    HeadTb.SetTableName(headTable);
    HeadTb.Open();
    qr.Close();
    // The sort by SKod and Koef keeps a package's rows together for PackNum; DostKod orders the
    // rows inside it.
    qr.SetSQL("Select * From " + data::QuoteIdentifier(rowsTable) + " Order by SKod,Koef,DostKod");
    qr.Open();
}

bool TPrn_PackList::PreviewDocument() {
    return PreviewLayout(QRep, "TPrn_PackList");
}

// ---------------------------------------------------------------- protocols

namespace {

// A data text made on the band, named as its field with the prefix.
report::QRDBText& DataText(ui::Component& form, report::QRBand& band, data::DataSet* ds,
                           const std::string& prefix, const char* field, int x, int y, int w) {
    // With the prefix "H" the summary's Suma is named HSuma and does not share a name with the
    // row's Suma on the same form. The form makes the text; the reference is returned for further
    // settings.
    auto& t = form.Make<report::QRDBText>(prefix + field, &band);
    Fld(t, ds, field, x, y, w);
    return t;
}

// The recipient and supplier blocks, the document title band and the page footer of the
// protocols; beck: the captions of the Beck protocol.
void ProtocolFrame(ui::Component& form, report::QRBand& head, report::QRBand& child,
                   report::QRLabel& valuta, report::QRBand& footer, data::DataSet* h, bool beck) {
    // A first value only; the height is set again below from the taller block.
    head.SetHeight(150);
    // Goes in at index 4, where kCaps has an empty entry for it.
    const char* bank = beck ? "BIC / IBAN " : "Банков код / банкова сметка";
    Captions(form, head, {{"ПОЛУЧАТЕЛ", 0, 0, 200}, {"ИЗПЪЛНИТЕЛ", 360, 0, 200}}, true);
    static constexpr const char* kCaps[] = {
        "Наименование", "Адрес", "Данъчен номер", "Идентификационен код", "", "Банка", "МОЛ"};
    static constexpr const char* kFields[] = {"Nm",       "Addr", "DanN", "BULSTAT",
                                              "BankCode", "Bank", "MOL"};
    // Each side's lines as a party's block: the name, the address and the person on two lines.
    static constexpr int kLines[] = {2, 2, 1, 1, 1, 1, 2};
    int bottom = 0;
    for (int side = 0; side < 2; ++side) {
        // lines is used after the inner loop, when the local field has ended. Each text is made
        // with the field as its name, so Name() can pass the field's name on to PartyBlock.
        std::vector<PartyLine> lines;
        for (int i = 0; i < 7; ++i) {
            auto& l = form.Make<report::QRLabel>(
                head.Name() + "_C" + std::to_string(side) + std::to_string(i), &head);
            l.FontRef().Bold = true;
            const std::string field = std::string(kFields[i]) + (side == 0 ? "1" : "2");
            auto& t = form.Make<report::QRDBText>(field, &head);
            lines.push_back({l, t, t.Name().c_str(), i == 4 ? bank : kCaps[i], kLines[i]});
        }
        // The recipient takes 0 to 350 and the supplier 360 to 718, both with captions of 90; the
        // lower end of the two is kept.
        bottom = std::max(bottom, PartyBlock(h, side * 360, 18, side == 0 ? 350 : 358, 90, lines));
    }
    head.SetHeight(bottom + 2);
    auto& arhCap = form.Make<report::QRLabel>(head.Name() + "_Arh", &head);
    Cap(arhCap, "Арх. номер", 200, 0, 70, 16, true);
    // Stands on the line of the headings and may reach 350, so that it ends before the supplier's
    // heading at 360.
    ValueAfterCaption(arhCap, DataText(form, head, h, "", "ARH", 270, 0, 80), 350);
    child.SetHeight(50);
    auto& wid = DataText(form, child, h, "", "WidDoc", 200, 0, 300);
    wid.SetHeight(24);
    wid.FontRef().Size = 14;
    wid.FontRef().Bold = true;
    Captions(form, child, {{"№ ", 200, 28, 20}, {beck ? "Дata " : "Дата", 380, 28, 40}}, true);
    DataText(form, child, h, "", "NoDoc", 220, 28, 150);
    DataText(form, child, h, "", "DateDoc", 420, 28, 100);
    DataText(form, child, h, "", "Info", 540, 4, 178);
    Cap(valuta, "", 540, 28, 178);
    footer.SetHeight(20);
    Captions(form, footer, {{"Печат", 0, 2, 50}, {"Изготвено с Pelva", 400, 2, 150}});
    auto& printed = form.Make<report::QRSysData>("Printed", &footer);
    printed.SetData(report::SysDataKind::DateTime);
    printed.SetBounds(50, 2, 150, 16);
    auto& logo = form.Make<report::QRLabel>("PelvaLogo", &footer);
    Cap(logo, " Pelva v.98W ", 560, 2, 80);
}

// The summary of the protocols: the head's totals and the signature block.
void ProtocolSummary(ui::Component& form, report::QRBand& summary, data::DataSet* h) {
    // The lines begin at y 26. The place above them, at y 2, is left for the row of column totals
    // that a layout may add.
    summary.SetHeight(190);
    Captions(form, summary,
             {{"Стойност на сделката", 400, 26, 200},
              {"ДДС", 400, 44, 200},
              {"ВСИЧКО", 400, 62, 200},
              {"Получил", 0, 26, 90},
              {"Начин на плащане", 0, 44, 120},
              {"Съставил", 0, 100, 90},
              {"Адрес", 0, 118, 90},
              {"ЕГН", 0, 136, 90},
              {"Паспорт", 0, 154, 90},
              {"Срок за плащане", 400, 100, 120}});
    // The caption and the value of a total share their y, so the shifts below move them together:
    // the ДДС line goes from 44 to 58 on both sides.
    RightAligned(DataText(form, summary, h, "H", "Suma", 600, 26, 118));
    RightAligned(DataText(form, summary, h, "H", "DDS", 600, 44, 118));
    RightAligned(DataText(form, summary, h, "H", "All", 600, 62, 118));
    FitText(DataText(form, summary, h, "", "Poluchil", 90, 26, 300), 2);
    DataText(form, summary, h, "", "NachPl", 120, 44, 270);
    FitText(DataText(form, summary, h, "", "Slovom", 0, 80, 718), 2);
    FitText(DataText(form, summary, h, "", "Creator", 90, 100, 300), 2);
    FitText(DataText(form, summary, h, "", "PoluchilAddr", 90, 118, 300), 2);
    DataText(form, summary, h, "", "PoluchilEGN", 90, 136, 300);
    FitText(DataText(form, summary, h, "", "PoluchilPass", 90, 154, 300), 2);
    DataText(form, summary, h, "", "SrokPl", 520, 100, 198);
    ShrinkTexts(summary);
    // The recipient, the amount in words, the maker, the address and the identity papers take
    // two lines each.
    ShiftBelow(summary, 172, 14);
    // From the bottom up, so each limit fits the positions given above. A line at 136 passes four
    // of the five limits and ends at 192; the amount in words at 80 passes just the limit of 44
    // and ends at 94, which leaves it two lines before the maker at 128.
    ShiftBelow(summary, 136, 14);
    ShiftBelow(summary, 118, 14);
    ShiftBelow(summary, 100, 14);
    ShiftBelow(summary, 44, 14);
}

// The columns of the protocols from the edges; extra captions follow the seven.
void ProtocolColumns(ui::Component& form, report::QRBand& columns, report::QRBand& row,
                     data::DataSet* r, const int* e, const char* kol, const char* price) {
    // The array has to hold at least eight edges for the seven columns; a layout with more columns
    // passes a longer one and captions the rest itself.
    columns.SetHeight(34);
    columns.FrameRef() = report::Frame{true, true, true, true};
    Captions(form, columns,
             {{"№", e[0] + 1, 2, e[1] - e[0] - 2},
              {"Шифър", e[1] + 1, 2, e[2] - e[1] - 2},
              {"Предмет на сделката", e[2] + 1, 2, e[3] - e[2] - 2},
              {"Мярка", e[3] + 1, 2, e[4] - e[3] - 2},
              {kol, e[4] + 1, 2, e[5] - e[4] - 2},
              {price, e[5] + 1, 2, e[6] - e[5] - 2},
              {"Стойност", e[6] + 1, 2, e[7] - e[6] - 2}},
             true);
    // Reaches the captions that are on the band by now, not those a layout adds later; the cast
    // passes over printables that are not labels.
    for (report::QRPrintable* p : columns.Printables())
        if (auto* l = dynamic_cast<report::QRCustomLabel*>(p))
            FitText(*l, 2);
    // The article's text takes two lines.
    row.SetHeight(LinesHeight(2) + 4);
    static constexpr const char* kFields[] = {"Id", "Text", "Mrka", "Kol", "EdCena", "Suma"};
    for (int i = 0; i < 6; ++i) {
        // Starts at e[i + 1], as column 0 belongs to the row number, which each layout fills
        // itself: Id, with i 0, lies between e[1] and e[2].
        auto& t = DataText(form, row, r, "", kFields[i], e[i + 1] + 2, 2, e[i + 2] - e[i + 1] - 4);
        if (i == 1)
            FitText(t, 2);
        if (i >= 3)
            RightAligned(t);
    }
    ShrinkTexts(row);
}

} // namespace

TFmprotValRep::TFmprotValRep(ui::Component* owner)
    : ui::Form(owner, "FmprotValRep"), tbPrintF(common::WorkSession()),
      tbSud(common::WorkSession()) {
    BindPrintTables(QRep, tbSud, "tbSud", tbPrintF, "tbPrintF", "TFmprotValRep");
    ProtocolFrame(*this, Head, HeadChild, ValutaTextL, PFt, &tbPrintF, false);
    // The last edge, 718, is 190 mm at 96 units to the inch; ProtocolFrame and ProtocolSummary end
    // their right-hand texts on the same width.
    static constexpr int e[] = {0, 30, 110, 370, 420, 510, 610, 718};
    ProtocolColumns(*this, Columns, Row, &tbSud, e, "Количество", "Единична цена");
    Cap(Nom, "", e[0] + 2, 2, e[1] - e[0] - 4);
    ProtocolSummary(*this, Summary, &tbPrintF);
    Captions(*this, Summary, {{"Всичко", e[2] + 2, 2, 100}});
    // The sums take the edges of their columns, 4 and 5 for the quantity, 6 and 7 for the value,
    // so they stand below the figures they add.
    Cap(KolSUm, "", e[4] + 2, 2, e[5] - e[4] - 4);
    Cap(SumCap, "", e[6] + 2, 2, e[7] - e[6] - 4);
    for (report::QRLabel* l : {&KolSUm, &SumCap}) {
        RightAligned(*l);
        l->SetShrinkFloor(kFitFloor);
    }
    SetProductLabels(QRep);

    // The totals restart with every run, so a print after the preview shows the same sums.
    AddRunStart(QRep, [this](report::Report&) {
        KOL = 0;
        SUM = 0;
    });
    Row.BeforePrint = [this](report::QRBand&, bool&) {
        // The number is the record's position in the rows, not a counter, so it needs no reset
        // between runs.
        Nom.SetCaption(std::to_string(tbSud.RecNo()));
    };
    Row.AfterPrint = [this](report::QRBand&, bool printed) {
        // A row that was not printed adds nothing, so the sums agree with the rows on paper.
        if (!printed)
            return;
        // Empty or unreadable text counts as 0 rather than stopping the run.
        const double kol = core::ParseAmountDef(FieldTextOrEmpty(tbSud, "Kol"), 0);
        const double suma = core::ParseAmountDef(FieldTextOrEmpty(tbSud, "Suma"), 0);
        KOL += kol;
        SUM += suma;
    };
    Summary.BeforePrint = [this](report::QRBand&, bool&) {
        // Set here, when the rows before the summary have been added; in the constructor the sums
        // would still be 0. The session's masks are asked for at the same moment.
        KolSUm.SetCaption(core::FormatFloat(SessionMask(MaskKind::Quantity), KOL));
        SumCap.SetCaption(core::FormatFloat(SessionMask(MaskKind::Amount), SUM));
    };
    QRep.OnPreview = [this](report::Report&) { ShowPreview(*this, QRep, PreviewForm::Shared); };
}

void TFmprotValRep::OpenPrintTables(const std::string& headTable, const std::string& rowsTable) {
    ReopenPrintTables(tbPrintF, tbSud, headTable, rowsTable);
}

bool TFmprotValRep::PreviewDocument() {
    // Row.AfterPrint reads Kol and Suma by name, so both are checked before a run begins.
    return PreviewLayout(QRep, "TFmprotValRep", {{&tbSud, "Kol"}, {&tbSud, "Suma"}});
}

TProtExtendFrm::TProtExtendFrm(ui::Component* owner)
    : ui::Form(owner, "ProtExtendFrm"), tbPrintF(common::WorkSession()),
      tbSud(common::WorkSession()) {
    BindPrintTables(QRep, tbSud, "tbSud", tbPrintF, "tbPrintF", "TProtExtendFrm");
    ProtocolFrame(*this, Head, HeadChild, ValutaTextL, PFt, &tbPrintF, false);
    // Ten edges for nine columns: ProtocolColumns uses the first eight, and the last three bound
    // the two columns captioned here.
    static constexpr int e[] = {0, 30, 100, 300, 340, 400, 470, 550, 630, 718};
    ProtocolColumns(*this, Columns, Row, &tbSud, e, "Количе-ство", "Ед. цена");
    Captions(
        *this, Columns,
        {{"Фабр. №", e[7] + 1, 2, e[8] - e[7] - 2}, {"Гар. карта №", e[8] + 1, 2, e[9] - e[8] - 2}},
        true);
    Cap(Nom, "", e[0] + 2, 2, e[1] - e[0] - 4);
    ProtocolSummary(*this, Summary, &tbPrintF);
    SetProductLabels(QRep);
    Row.BeforePrint = [this](report::QRBand&, bool&) {
        Nom.SetCaption(std::to_string(tbSud.RecNo()));
    };
    QRep.OnPreview = [this](report::Report&) { ShowPreview(*this, QRep, PreviewForm::Shared); };
}

void TProtExtendFrm::OpenPrintTables(const std::string& headTable, const std::string& rowsTable) {
    ReopenPrintTables(tbPrintF, tbSud, headTable, rowsTable);
}

bool TProtExtendFrm::PreviewDocument() {
    return PreviewLayout(QRep, "TProtExtendFrm");
}

TFmprotBeck::TFmprotBeck(ui::Component* owner) : ui::Form(owner, "FmprotBeck") {
    // Neither dataset is tied to a table in this constructor: both have to be filled before
    // PreviewDocument. The names serve the expressions SUM(CDSRow.Kol) and SUM(CDSRow.Suma).
    CDSHead.Name = "CDSHead";
    CDSRow.Name = "CDSRow";
    QRep.SetDataSet(&CDSRow);
    QRep.AddDataSet(&CDSHead);
    SetCataloguePaper(QRep, "TFmprotBeck");
    ProtocolFrame(*this, Head, HeadChild, ValutaTextL, PFt, &CDSHead, true);
    static constexpr int e[] = {0, 30, 100, 330, 380, 450, 530, 620, 718};
    ProtocolColumns(*this, Columns, Row, &CDSRow, e, "Количество", "Единична цена");
    Captions(*this, Columns, {{"Протокол", e[7] + 1, 2, e[8] - e[7] - 2}}, true);
    DataText(*this, Row, &CDSRow, "", "protocol", e[7] + 2, 2, e[8] - e[7] - 4);
    Cap(Rnom, "", e[0] + 2, 2, e[1] - e[0] - 4);
    // Placed before the summary's lines, which move them down with the rows they follow.
    Cap(Telefon, "", 0, 172, 400);
    // From y 136 these two pass four limits in ProtocolSummary and end at 192, level with the ЕГН
    // line; Telefon, from 172, passes all five and ends at 242. Made after that call, they would
    // stay where they are written, among lines that have moved.
    Cap(IzpalnQRL, "", 400, 136, 150, 16, true);
    Cap(PoluchQRL, "", 560, 136, 150, 16, true);
    ProtocolSummary(*this, Summary, &CDSHead);
    Captions(*this, Summary, {{"Всичко", e[2] + 2, 2, 100}});
    // The report adds these up itself, so this layout needs no sums of its own to restart with
    // each run, as TFmprotValRep does.
    Expr(KolTotal, "SUM(CDSRow.Kol)", e[4] + 2, 2, e[5] - e[4] - 4);
    Expr(SumTotal, "SUM(CDSRow.Suma)", e[6] + 2, 2, e[7] - e[6] - 4);
    RightAligned(KolTotal);
    RightAligned(SumTotal);
    Row.BeforePrint = [this](report::QRBand&, bool&) {
        Rnom.SetCaption(std::to_string(CDSRow.RecNo()));
    };
    OnCreate = [this](ui::Component&) { FormCreate(); };
    QRep.OnPreview = [this](report::Report&) { ShowPreview(*this, QRep, PreviewForm::Shared); };
}

void TFmprotBeck::FormCreate() {
    SetProductLabels(QRep);
    SetFirmCaptions(QRep);
}

bool TFmprotBeck::PreviewDocument() {
    return PreviewLayout(QRep, "TFmprotBeck");
}

// ---------------------------------------------------------------- e-invoice export protocol

TPrnEFakturaProt_Frm::TPrnEFakturaProt_Frm(ui::Component* owner)
    : ui::Form(owner, "PrnEFakturaProt_Frm") {
    // One dataset serves the whole layout: the headings are plain labels, so there is no head
    // table to add. The name is used by SUM(RCDS.Suma).
    RCDS.Name = "RCDS";
    QRep.SetDataSet(&RCDS);
    SetCataloguePaper(QRep, "TPrnEFakturaProt_Frm");
    data::DataSet* r = &RCDS;
    constexpr int kWidth = 718;

    PHD.SetHeight(40);
    Captions(*this, PHD, {{"стр.", kWidth - 60, 2, 30}});
    PageNo.SetData(report::SysDataKind::PageNumber);
    PageNo.SetBounds(kWidth - 30, 2, 30, 16);
    Cap(F_Text, "", 0, 2, 400);
    Cap(HeadL1, "", 0, 20, 350);
    Cap(HeadL2, "", 360, 20, 298);
    Title.SetHeight(70);
    Cap(TitleLabel, "П Р О Т О К О Л", 250, 4, 160, 16, true);
    Cap(SprCap, "За експортирани документи  в xml формат", 200, 24, 320, 16, true);
    Cap(PrNom, "", 80, 46, 560, 16, true);
    // The label spans 80 to 640, so its centre at 360 is about the middle of the 718 units and a
    // short text stands centred on the page.
    PrNom.SetAlignment(ui::TextAlignment::Center);

    static constexpr int e[] = {0, 30, 150, 230, 320, 540, 630, kWidth};
    Columns.SetHeight(20);
    Columns.FrameRef() = report::Frame{true, true, true, true};
    ColumnCaptions(
        *this, Columns, e,
        {"№", "Номер фактура", "От дата", "Клиент номер", "Име на клиента", "Стойност", "Експорт"},
        true);
    // The headings are let onto two lines after ColumnCaptions has placed them. The band's height
    // of 20 is then replaced by that of two lines, which the second line needs.
    for (report::QRPrintable* p : Columns.Printables())
        if (auto* l = dynamic_cast<report::QRCustomLabel*>(p))
            FitText(*l, 2);
    Columns.SetHeight(LinesHeight(2) + 4);
    Row.SetHeight(18);
    Fld(Rnum, r, "Rnum", e[0] + 2, 1, e[1] - e[0] - 4);
    Fld(NFakt, r, "NFakt", e[1] + 2, 1, e[2] - e[1] - 4);
    Fld(OtData, r, "OtData", e[2] + 2, 1, e[3] - e[2] - 4);
    Fld(CustID, r, "CustID", e[3] + 2, 1, e[4] - e[3] - 4);
    Fld(CustName, r, "CustName", e[4] + 2, 1, e[5] - e[4] - 4);
    Fld(Suma, r, "Suma", e[5] + 2, 1, e[6] - e[5] - 4);
    Fld(ExpDate, r, "ExpDate", e[6] + 2, 1, e[7] - e[6] - 4);
    RightAligned(Suma);
    // A fixed mask in place of the session's; SumTotal gets the same one, so the sum is written
    // like the column above it.
    Suma.SetMask("# ##0.00");
    ShrinkTexts(Row);
    // A long client name wraps and the row grows with it.
    CustName.SetWordWrap(true);
    CustName.SetAutoStretch(true);
    Summary.SetHeight(40);
    Cap(Sustavil, "Съставител:", 0, 4, e[5] - 8);
    Expr(SumTotal, "SUM(RCDS.Suma)", e[5] + 2, 4, e[6] - e[5] - 4);
    SumTotal.SetMask("# ##0.00");
    RightAligned(SumTotal);
    ShrinkTexts(Summary);
    PFt.SetHeight(20);
    Captions(*this, PFt, {{"Печат", 0, 2, 50}});
    Printed.SetData(report::SysDataKind::DateTime);
    Printed.SetBounds(50, 2, 150, 16);
    Cap(MakerL, "Изготвено с Pelva", 400, 2, 150);
    Cap(PelvaLogo, " Pelva v.98W ", 560, 2, 80);

    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    QRep.OnPreview = [this](report::Report&) { ShowPreview(*this, QRep, PreviewForm::Created); };
}

void TPrnEFakturaProt_Frm::FormCreate() {
    SetFirmCaptions(QRep);
    SetProductLabels(QRep);
}

void TPrnEFakturaProt_Frm::CreateRows() {
    // The first call defines the fields and creates the table; a later call, with the table
    // active, just empties it, so the same form can print again. Either way the caller is left
    // with a table of no rows to fill before PreviewDocument.
    if (RCDS.Active()) {
        RCDS.EmptyTable();
        return;
    }
    RCDS.AddFieldDef("Rnum", data::FieldType::Integer);
    RCDS.AddFieldDef("NFakt", data::FieldType::String, 20);
    RCDS.AddFieldDef("OtData", data::FieldType::String, 20);
    RCDS.AddFieldDef("CustID", data::FieldType::String, 20);
    RCDS.AddFieldDef("CustName", data::FieldType::String, 120);
    RCDS.AddFieldDef("Suma", data::FieldType::Float);
    RCDS.AddFieldDef("ExpDate", data::FieldType::String, 20);
    RCDS.CreateDataSet();
}

bool TPrnEFakturaProt_Frm::PreviewDocument() {
    return PreviewLayout(QRep, "TPrnEFakturaProt_Frm");
}

} // namespace printing
