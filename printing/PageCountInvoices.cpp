// The multi-column invoice layouts.
#include "printing/PageCountInvoices.h"

#include <algorithm>

#include "common/ClientSession.h"
#include "common/WorkSession.h"
#include "platform/report/LayoutSession.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"

namespace printing {

namespace {

constexpr int kInvoiceWidth = 718; // A4 portrait between margins of 10 mm
constexpr int kInvoiceHalf = kInvoiceWidth / 2;

void InvoiceHeading(report::QRLabel& l, const char* text, int x, int w) {
    Cap(l, text, x + 1, 2, w - 2, 30);
    l.FontRef().Size = 7;
    l.FontRef().Bold = true;
    l.SetWordWrap(true);
    l.SetAlignment(ui::TextAlignment::Center);
}

// Takes the common label base, so the same call serves field controls and expressions.
void MaskedNumber(report::QRCustomLabel& l, const std::string& mask) {
    l.SetAlignment(ui::TextAlignment::Right);
    l.SetMask(mask);
}

} // namespace

// The layout class name is kept because it is used twice: here to pick the paper and in
// PreviewDocument to open the preview. The two uses must agree, so both read layoutClass_.
TInvoiceWithHead::TInvoiceWithHead(ui::Component* owner, std::string name, std::string layoutClass)
    : ui::Form(owner, std::move(name)), tbPrintF(common::WorkSession()),
      tbSud(common::WorkSession()), layoutClass_(std::move(layoutClass)) {
    tbPrintF.Name = "tbPrintF";
    tbSud.Name = "tbSud";
    tbPrintF.SetDatabaseName("Temp");
    tbSud.SetDatabaseName("Temp");
    // The report steps through tbSud, one detail row for each record. tbPrintF is added beside it
    // so that expressions in the derived layouts can refer to the head by its name, which is why
    // both tables are named above.
    QuickRep1.SetDataSet(&tbSud);
    QuickRep1.AddDataSet(&tbPrintF);
    SetCataloguePaper(QuickRep1, layoutClass_);
    data::DataSet* h = &tbPrintF;
    data::DataSet* r = &tbSud;

    Cap(PolHead, "ПОЛУЧАТЕЛ", 0, 4, 200, 16, true);
    Fld(Nm1, h, "Nm1", 0, 22, kInvoiceHalf - 10, LinesHeight(2));
    Nm1.FontRef().Bold = true;
    FitText(Nm1, 2);
    Cap(IzpCap, "ИЗПЪЛНИТЕЛ", kInvoiceHalf, 4, 200, 16, true);
    Fld(Nm2, h, "Nm2", kInvoiceHalf, 22, kInvoiceHalf, LinesHeight(2));
    Nm2.FontRef().Bold = true;
    FitText(Nm2, 2);
    QRLogo.SetBounds(kInvoiceWidth - 120, 4, 120, 40);
    QRLogo.SetStretch(true);
    QRLogo.SetKeepProportions(true);
    // Off until there is a picture to show; TFmPrnFakt::FormCreate turns it on after loading one.
    QRLogo.SetEnabled(false);
    constexpr int kCaptionW = 150;
    const int y1 =
        PartyBlock(h, 0, 58, kInvoiceHalf - 10, kCaptionW,
                   {{Addr1Cap, Addr1, "Addr1", "Адрес", 3},
                    {DanN1Cap, DanN1, "DanN1", "НДР"},
                    {Bul1Cap, BULSTAT1, "BULSTAT1", "Идентификационен код"},
                    {BankCode1Cap, BankCode1, "BankCode1", "Банков код / банкова сметка"},
                    {Bank1Cap, Bank1, "Bank1", "Банка", 2},
                    {MOL1Cap, MOL1, "MOL1", "Представл. от"}});
    const int y2 =
        PartyBlock(h, kInvoiceHalf, 58, kInvoiceHalf, kCaptionW,
                   {{Addr2Cap, Addr2, "Addr2", "Адрес", 3},
                    {DanN2Cap, DanN2, "DanN2", "НДР"},
                    {Bul2Cap, BULSTAT2, "BULSTAT2", "Идентификационен код"},
                    {BankCode2Cap, BankCode2, "BankCode2", "Банков код / банкова сметка"},
                    {Bank2Cap, Bank2, "Bank2", "Банка", 2},
                    {MOL2Cap, MOL2, "MOL2", "Представл. от"}});
    // The two party blocks can end at different heights, so what follows starts 4 below the lower
    // one. Using y1 or y2 alone could print the archive number and VAT account over the other
    // party's last line. The band height is derived from y as well, so it follows any change in
    // the blocks.
    const int y = std::max(y1, y2) + 4;
    Cap(ArhCap, "Арх. номер", 0, y, 80);
    Fld(ARH, h, "ARH", 80, y, 150);
    Cap(DDSSmCap, "ДДС сметка:", kInvoiceHalf, y, 90);
    Cap(DDSSmetkaL, "", kInvoiceHalf + 90, y, kInvoiceHalf - 90, LinesHeight(2));
    FitText(DDSSmetkaL, 2);
    QRBand1.SetHeight(y + LinesHeight(2) + 4);

    ChildBand1.SetHeight(46);
    Fld(WidDoc, h, "WidDoc", 0, 2, 280, 24);
    WidDoc.FontRef().Size = 14;
    WidDoc.FontRef().Bold = true;
    Cap(NoCap, "№ ", 290, 6, 20);
    Fld(NoDoc, h, "NoDoc", 310, 6, 110);
    Cap(DateCap, "Дата", 430, 6, 40);
    Fld(DateDoc, h, "DateDoc", 470, 6, 90);
    Fld(QRDBText35, h, "Info", kInvoiceWidth - 120, 6, 120);
    QRDBText35.FontRef().FontColor = ui::clGray;
    QRDBText35.FontRef().Bold = true;

    QRBand3.SetHeight(34);
    QRBand3.FrameRef() = report::Frame{true, true, true, true};
    QRBand4.SetHeight(20);
    QRBand4.FrameRef().Bottom = true;
    (void)r;

    QRBand2.SetHeight(230);
    // This caption has no value control in the base. Each derived layout puts its own at the same
    // height, 4 from the top: TFmPrnFakt the stored field SumaDoc, TFmPrnFaktAkciz the expression
    // Stoinost.
    Cap(StoinCap, "Стойност на сделката", kInvoiceWidth - 290, 4, 180);
    Cap(DDSCap, "ДДС", kInvoiceWidth - 290, 22, 180);
    Fld(DDSDoc, h, "DDS", kInvoiceWidth - 110, 22, 110);
    Cap(AllCap, "ВСИЧКО", kInvoiceWidth - 290, 40, 180, 16, true);
    Fld(AllDoc, h, "All", kInvoiceWidth - 110, 40, 110);
    AllDoc.FontRef().Bold = true;
    MaskedNumber(DDSDoc, "#,##0.00");
    MaskedNumber(AllDoc, "#,##0.00");
    PartyBlock(h, 0, 4, kInvoiceHalf + 60, 130,
               {{NachPlCap, NachPl, "NachPl", "Начин на плащане"},
                {PoluchilCap, Poluchil, "Poluchil", "Получил:", 2}});
    Fld(Slovom, h, "Slovom", 0, 96, kInvoiceWidth);
    Cap(SastCap, "Съставил", 0, 118, 80);
    Fld(Creator, h, "Creator", 80, 118, 200);
    Cap(MiastoCap, "Място на сделката:", 0, 150, 130);
    for (report::QRDBText* f : {&Slovom, &Creator})
        FitText(*f);
    Cap(PelvaLogo, " Pelva v.98W ", 0, 208, 80);
    Cap(MakerL, "Изготвено с Pelva", 90, 208, 120);
    Cap(Tel, "", 220, 208, 400);
}

void TInvoiceWithHead::OpenPrintTables(const std::string& headTable, const std::string& rowsTable) {
    // Closing first lets the method be called again on a form whose tables are already open, to
    // switch it to another document.
    tbPrintF.Close();
    tbSud.Close();
    tbPrintF.SetTableName(headTable);
    tbSud.SetTableName(rowsTable);
    tbPrintF.Open();
    tbSud.Open();
}

bool TInvoiceWithHead::PreviewDocument() {
    return PreviewLayout(QuickRep1, layoutClass_);
}

void TInvoiceWithHead::ShowVatAccount() {
    // Read from the current session at the moment of the call. The derived layouts call this from
    // BeforePrint, so the account is that of the firm active when printing starts, not when the
    // form was made.
    DDSSmetkaL.SetCaption(common::CurrentSession().FirmText("fddssm"));
}

// ---------------------------------------------------------------- TFmPrnFakt

TFmPrnFakt::TFmPrnFakt(ui::Component* owner) : TInvoiceWithHead(owner, "FmPrnFakt", "TFmPrnFakt") {
    data::DataSet* h = &tbPrintF;
    data::DataSet* r = &tbSud;
    Cap(DogLabel, "", 0, 28, 300);
    Cap(PoProfN, "", 310, 28, 300);
    // Placed at 46, exactly where ChildBand1 ends, so it has no room until SetLayout2007 enlarges
    // the band and turns it on.
    DanData.SetBounds(0, 46, 400, 16);
    DanData.SetEnabled(false);

    // Ten edges for nine columns: column i runs from cols[i] to cols[i + 1]. The third, 85 to 305,
    // gets a heading at 86 of width 218 and a field at 87 of width 216. The arrays of headings,
    // captions, fields and names below run in the same order, so a new column needs an entry in
    // each and a new loop limit.
    const int cols[] = {0, 25, 85, 305, 345, 410, 475, 550, 625, kInvoiceWidth};
    report::QRLabel* heads[] = {&H1, &H2, &H3, &H4, &H5, &H6, &H7, &H8, &H9};
    const char* captions[] = {"№",        "Шифър",      "Предмет на сделката",
                              "Мярка",    "Количество", "Ед. цена",
                              "Стойност", "ДДС",        "Обща сума"};
    for (int i = 0; i < 9; ++i)
        InvoiceHeading(*heads[i], captions[i], cols[i], cols[i + 1] - cols[i]);
    report::QRDBText* fields[] = {&No, &Id, &Text, &Mrka, &Kol, &EdCena, &Suma, &DDS, &ObSum};
    const char* names[] = {"No", "Id", "Text", "Mrka", "Kol", "EdCena", "Suma", "DDS", "ObSum"};
    for (int i = 0; i < 9; ++i) {
        Fld(*fields[i], r, names[i], cols[i] + 2, 2, cols[i + 1] - cols[i] - 4);
        fields[i]->SetShrinkFloor(kFitFloor);
    }
    for (report::QRDBText* f : {&Id, &Text}) {
        f->SetWordWrap(true);
        f->SetAutoStretch(true);
    }
    for (report::QRDBText* f : {&Kol, &EdCena, &Suma, &DDS, &ObSum})
        MaskedNumber(*f, "#,##0.00");

    Fld(SumaDoc, h, "Suma", kInvoiceWidth - 110, 4, 110);
    MaskedNumber(SumaDoc, "#,##0.00");
    // The receiver's address and papers follow the receiver; what is under them moves down.
    const int dy = BlockHeight({2, 1, 1}) - (96 - 54);
    // The base leaves 42 between the top of the new block (54) and Slovom (96); dy is what the
    // block needs beyond that. If it took 68, dy would be 26 and Slovom would move to 122. The
    // shift must come before the controls below are added, or those already placed with their own
    // + dy would be moved twice.
    ShiftBelow(QRBand2, 96, dy);
    PartyBlock(h, 0, 54, kInvoiceHalf + 60, 130,
               {{AddrCap, PoluchilAddr, "PoluchilAddr", "Адрес:", 2},
                {EGNCap, PoluchilEGN, "PoluchilEGN", "ЕГН:"},
                {PassCap, PoluchilPass, "PoluchilPass", "Лична карта:"}});
    Cap(LevL, "Левова равностойност:", kInvoiceHalf, 118 + dy, 250);
    // The equivalent and the exchange rate start hidden, as does RSvText below, so an invoice that
    // needs them has to set their text and enable them.
    LevL.SetEnabled(false);
    Cap(VKursL, "Валутен курс:", kInvoiceHalf, 134 + dy, 250);
    VKursL.SetEnabled(false);
    Cap(SrokCap, "Срок за плащане", 0, 134 + dy, 130);
    Fld(SrokPl, h, "SrokPl", 130, 134 + dy, 200);
    Cap(QRMiasto, "", 130, 150 + dy, 250);
    Cap(PechatCap, "(печат)", kInvoiceHalf, 150 + dy, 100);
    Cap(Podpis, "", kInvoiceHalf, 170 + dy, kInvoiceHalf);
    Cap(PoluchenaCap, "Стоката (услугата) получена на:", 0, 170 + dy, 250);
    Cap(RSvText, "", 0, 188 + dy, kInvoiceWidth);
    RSvText.SetEnabled(false);
    PrintedAt.SetData(report::SysDataKind::DateTime);
    PrintedAt.SetBounds(kInvoiceWidth - 130, 208 + dy, 130, 16);

    PageHeaderBand1.SetHeight(30);
    Fld(PhWidDoc, h, "WidDoc", 0, 4, 280);
    Cap(PhNoCap, "№ ", 290, 4, 20);
    Fld(PhNoDoc, h, "NoDoc", 310, 4, 110);
    Fld(PhDateDoc, h, "DateDoc", 430, 4, 90);
    Fld(QRDBText45, h, "Info", kInvoiceWidth - 120, 4, 120);
    QRDBText45.FontRef().FontColor = ui::clGray;
    Cap(QRLabel52, "", 0, 20, 200);
    QRLabel52.SetEnabled(false);
    PageFooterBand1.SetHeight(22);
    Cap(QRLabel55, "", kInvoiceWidth - 200, 4, 200);
    QRLabel55.SetAlignment(ui::TextAlignment::Right);

    // PRR counts the runs of the report, because the page count is known only after one full run.
    // For a three-page invoice, the first run has no count to show and ends by setting BROI_STR to
    // 3; the second, with PRR at 2, can print "Страница 1 от 3".
    QuickRep1.BeforePrint = [this](report::Report&, bool&) {
        ShowVatAccount();
        ++PRR;
        // Both copy markers print in black when the workstation asks for it.
        const bool black = LocalText(3, 313, 791, 666).rfind('1', 0) == 0;
        // Sets the colour both ways on each run, so a changed setting does not leave the earlier
        // colour behind. black holds only when the setting's text begins with '1'; an empty text
        // gives gray.
        for (report::QRDBText* i : {&QRDBText35, &QRDBText45})
            i->FontRef().FontColor = black ? ui::clBlack : ui::clGray;
    };
    // The page on which the totals band prints is taken as the page count. The first value is
    // kept, so later runs do not alter it, until FormCreate sets it back to 0.
    QRBand2.AfterPrint = [this](report::QRBand&, bool printed) {
        if (printed && BROI_STR == 0)
            BROI_STR = QuickRep1.PageNumber();
    };
    // Both labels ask for their text at the moment they print, since the page number changes from
    // page to page. QRLabel52 is disabled above, so of the two only QRLabel55 appears unless it is
    // enabled.
    for (report::QRLabel* l : {&QRLabel52, &QRLabel55})
        l->OnPrint = [this](report::QRPrintable&, std::string& value) { value = PageText(); };
    PageFooterBand1.BeforePrint = [this](report::QRBand&, bool& print) {
        // The footer is left out in the first run, when the count is still unknown, and on
        // one-page invoices, where BROI_STR stays at 1.
        print = BROI_STR > 1 && PRR > 1;
    };
    OnCreate = [this](ui::Component&) { FormCreate(); };
    QuickRep1.OnPreview = [this](report::Report&) {
        ShowPreview(*this, QuickRep1, PreviewForm::Shared);
    };
}

void TFmPrnFakt::FormCreate() {
    if (LoadLogo(QRLogo, LogoSource::ProgramFile))
        QRLogo.SetEnabled(true);
    // Tests the control and not the result of the loading, so a logo enabled before this point
    // counts too. Nm2 starts at 359 and with width 233 ends at 592, just short of the logo, which
    // starts at 598.
    if (QRLogo.Enabled())
        Nm2.SetWidth(233);
    QRMiasto.SetCaption(LocalText(1, 703, 788, 95));
    // Both counters go back together: BROI_STR left over from before would pass for a known page
    // count, and PRR above 1 for a second run.
    BROI_STR = 0;
    PRR = 0;
}

void TFmPrnFakt::SetLayout2007() {
    DanN1Cap.SetCaption("ИН по ЗДДС");
    DanN2Cap.SetCaption("ИН по ЗДДС");
    DanData.SetExpression("'Дата на данъчното събитие: '+TbPrintF.DataDost");
    DanData.SetEnabled(true);
    // DanData ends at 46 + 16, so the band grows from 46 to 64. The max keeps a band that is
    // already taller, and makes a second call harmless.
    ChildBand1.SetHeight(std::max(ChildBand1.Height(), DanData.Top() + DanData.Height() + 2));
}

std::string TFmPrnFakt::PageText() const {
    // Zero means that no run has reached the totals yet, so the label stays empty instead of
    // reading "от 0".
    if (BROI_STR == 0)
        return {};
    return "Страница " + std::to_string(QuickRep1.PageNumber()) + " от " + std::to_string(BROI_STR);
}

// ---------------------------------------------------------------- TFmPrnFaktAkciz

TFmPrnFaktAkciz::TFmPrnFaktAkciz(ui::Component* owner)
    : TInvoiceWithHead(owner, "FmPrnFaktAkciz", "TFmPrnFaktAkciz") {
    data::DataSet* h = &tbPrintF;
    data::DataSet* r = &tbSud;
    Expr(DataDostExpr, "'Дата на данъчното събитие: '+TbPrintF.DateDoc", 0, 28, 300);
    DataDostExpr.SetEnabled(false);
    // Eleven edges for ten columns. The lambda w gives the width of a field, 2 in from either
    // edge: the third column, 80 to 250, leaves 166.
    const int cols[] = {0, 25, 80, 250, 285, 350, 420, 490, 560, 640, kInvoiceWidth};
    report::QRLabel* heads[] = {&H1, &H2, &H3, &H4, &H5, &H6, &H7, &H8, &H9, &H10};
    const char* captions[] = {"№",
                              "Шифър",
                              "Предмет на сделката",
                              "Мярка",
                              "Количество",
                              "Ед. цена без Акциз",
                              "Ед. цена общо",
                              "Ед.цена Акциз",
                              "Обща сума",
                              "Акциз"};
    for (int i = 0; i < 10; ++i)
        InvoiceHeading(*heads[i], captions[i], cols[i], cols[i + 1] - cols[i]);
    auto w = [&](int i) { return cols[i + 1] - cols[i] - 4; };
    Fld(No, r, "No", cols[0] + 2, 2, w(0));
    Fld(Id, r, "Id", cols[1] + 2, 2, w(1));
    Fld(Text, r, "Text", cols[2] + 2, 2, w(2));
    Fld(Mrka, r, "Mrka", cols[3] + 2, 2, w(3));
    Fld(Kol, r, "Kol", cols[4] + 2, 2, w(4));
    Fld(EdCena, r, "EdCena", cols[5] + 2, 2, w(5));
    Expr(EdCenaObshto, "(TbSud.Suma/TbSud.Kol)", cols[6] + 2, 2, w(6));
    Expr(EdCenaAkciz, "(TbSud.Akciz/TbSud.Kol)", cols[7] + 2, 2, w(7));
    Expr(ObshtaSuma, "TbSud.Akciz+TbSud.Suma", cols[8] + 2, 2, w(8));
    Fld(Akciz, r, "Akciz", cols[9] + 2, 2, w(9));
    // The list mixes field controls and expressions, whose pointer types differ, so the element
    // type has to be spelled out as the common base; a bare braced list would not compile.
    for (report::QRCustomLabel* l : std::initializer_list<report::QRCustomLabel*>{
             &Kol, &EdCena, &EdCenaObshto, &EdCenaAkciz, &ObshtaSuma, &Akciz})
        MaskedNumber(*l, "#,##0.00");
    for (report::QRCustomLabel* l : std::initializer_list<report::QRCustomLabel*>{
             &No, &Id, &Text, &Mrka, &Kol, &EdCena, &EdCenaObshto, &EdCenaAkciz, &ObshtaSuma,
             &Akciz})
        l->SetShrinkFloor(kFitFloor);
    for (report::QRDBText* f : {&Id, &Text}) {
        f->SetWordWrap(true);
        f->SetAutoStretch(true);
    }

    // The net value is worked out from the rows, not read from the head: rows with ObSum 120 and
    // 60 and DDS 20 and 10 give 180 - 30 = 150.
    Expr(Stoinost, "Sum(TbSud.ObSum)-Sum(TbSud.DDS)", kInvoiceWidth - 110, 4, 110);
    MaskedNumber(Stoinost, "#,##0.00");
    Cap(AkcizCap, "В това число Акциз", kInvoiceWidth - 290, 58, 180);
    Fld(AkcizDoc, h, "Akciz", kInvoiceWidth - 110, 58, 110);
    MaskedNumber(AkcizDoc, "#,##0.00");
    MiastoCap.SetCaption(
        "Място на сделката................................................................");
    MiastoCap.SetWidth(kInvoiceWidth);

    // The base constructor sets no BeforePrint handler, so a layout has to call ShowVatAccount
    // itself. Without the call the VAT account would print as the empty caption it was built with.
    QuickRep1.BeforePrint = [this](report::Report&, bool&) {
        ShowVatAccount();
        ++Prr;
    };
    OnCreate = [this](ui::Component&) { FormCreate(); };
    QuickRep1.OnPreview = [this](report::Report&) {
        ShowPreview(*this, QuickRep1, PreviewForm::Shared);
    };
}

void TFmPrnFaktAkciz::FormCreate() {
    // The base builds Tel with an empty caption; here it gets its text once the form is created.
    Tel.SetCaption(report::LayoutSession().SupportPhone);
    SetProductLabels(QuickRep1);
}

} // namespace printing
