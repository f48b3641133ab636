// Layouts of customer orders and protocols.
#include "printing/OrderLayouts.h"

#include <exception>

#include "common/WorkSession.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"

namespace printing {

namespace {

constexpr int kLandscapeWidth = 1085; // A4 landscape between margins of 10 mm

std::string RowField(data::DataSet& ds, const char* field) {
    data::Field* f = ds.FindField(field);
    return f ? f->AsString() : std::string();
}

void OpenTables(data::Table& head, data::Table& rows, const std::string& headTable,
                const std::string& rowsTable) {
    head.Close();
    rows.Close();
    head.SetTableName(headTable);
    rows.SetTableName(rowsTable);
    head.Open();
    rows.Open();
}

} // namespace

// ---------------------------------------------------------------- ZUQ order

TZUQZaiavka::TZUQZaiavka(ui::Component* owner)
    : ui::Form(owner, "ZUQZaiavka"), HeadTb(common::WorkSession()), RPrn(common::WorkSession()) {
    HeadTb.Name = "HeadTb";
    RPrn.Name = "RPrn";
    HeadTb.SetDatabaseName("Temp");
    RPrn.SetDatabaseName("Temp");
    QRep.SetDataSet(&RPrn);
    QRep.AddDataSet(&HeadTb);
    SetCataloguePaper(QRep, "TZUQZaiavka");
    data::DataSet* h = &HeadTb;
    data::DataSet* r = &RPrn;

    Head.SetHeight(150);
    Logo.SetBounds(kLandscapeWidth / 2 - 60, 0, 120, 40);
    Logo.SetStretch(true);
    Logo.SetKeepProportions(true);
    Captions(*this, Head,
             {{"ПОЛУЧАТЕЛ", 0, 0, 200},
              {"ИЗПЪЛНИТЕЛ", 600, 0, 200},
              {"Адрес", 0, 38, 110},
              {"Адрес", 600, 38, 110},
              {"ЕИК по БУЛСТАТ", 0, 56, 110},
              {"ЕИК по БУЛСТАТ", 600, 56, 110},
              {"ДДС (VAT)", 0, 74, 110},
              {"ДДС (VAT)", 600, 74, 110},
              {"Банков код / банкова сметка", 0, 92, 110},
              {"Банков код / банкова сметка", 600, 92, 110},
              {"Банка", 0, 110, 110},
              {"Банка", 600, 110, 110},
              {"Представл. от", 0, 128, 110},
              {"Представл. от", 600, 128, 110},
              {"Арх. номер", 400, 128, 90}},
             true);
    Fld(Nm1, h, "Nm1", 0, 18, 480);
    Fld(Addr1, h, "Addr1", 110, 38, 370);
    Fld(BULSTAT1, h, "BULSTAT1", 110, 56, 370);
    Fld(DanN1, h, "DanN1", 110, 74, 370);
    Fld(BankCode1, h, "BankCode1", 110, 92, 370);
    Fld(Bank1, h, "Bank1", 110, 110, 370);
    Fld(MOL1, h, "MOL1", 110, 128, 280);
    Fld(Nm2, h, "Nm2", 600, 18, 485);
    Fld(Addr2, h, "Addr2", 710, 38, 375);
    Fld(BULSTAT2, h, "BULSTAT2", 710, 56, 375);
    Fld(DanN2, h, "DanN2", 710, 74, 375);
    Fld(BankCode2, h, "BankCode2", 710, 92, 375);
    Fld(Bank2, h, "Bank2", 710, 110, 375);
    Fld(MOL2, h, "MOL2", 710, 128, 375);
    Fld(ARH, h, "ARH", 490, 128, 100);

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
    Cap(ValutaTextL, "", 760, 44, 325);

    // Column edges: No, Id, Text, Mrka1, Kol1, EdCena, Suma, SUMBezDDS, OtsPrc, Ots, Razl, DDS,
    // ObSum.
    static constexpr int e[] = {0,   30,  110, 400, 440, 510, 580,
                                660, 740, 790, 860, 920, 1000, kLandscapeWidth};
    Columns.SetHeight(40);
    Columns.FrameRef() = report::Frame{true, true, true, true};
    Captions(*this, Columns,
             {{"№ по ред", e[0] + 1, 2, e[1] - e[0] - 2},
              {"Шифър", e[1] + 1, 2, e[2] - e[1] - 2},
              {"Наименование на продукта", e[2] + 1, 2, e[3] - e[2] - 2},
              {"Мяр ка", e[3] + 1, 2, e[4] - e[3] - 2},
              {"Количе-ство", e[4] + 1, 2, e[5] - e[4] - 2},
              {"Ед. цена", e[5] + 1, 2, e[6] - e[5] - 2},
              {"Стойност", e[6] + 1, 2, e[7] - e[6] - 2},
              {"Сума без ДДС", e[7] + 1, 2, e[8] - e[7] - 2},
              {"Търг. Отстъпка", e[8] + 1, 2, e[10] - e[8] - 2},
              {"%", e[8] + 1, 22, e[9] - e[8] - 2},
              {"стойност", e[9] + 1, 22, e[10] - e[9] - 2},
              {"Недостиг ", e[10] + 1, 2, e[11] - e[10] - 2},
              {"ДДС ", e[11] + 1, 2, e[12] - e[11] - 2},
              {"Сума с ДДС", e[12] + 1, 2, e[13] - e[12] - 2}},
             true);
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
    for (int i = 0; i < 13; ++i) {
        Fld(*cells[i].F, r, cells[i].Field, e[i] + 2, 3, e[i + 1] - e[i] - 4);
        if (i >= 4)
            RightAligned(*cells[i].F);
    }
    Text.SetWordWrap(true);

    AllRows.SetHeight(0);
    AllRows.SetFooterBand(&Totals);
    Totals.SetHeight(22);
    Expr(OtsTotal, "sum(Rprn.OtsStoinost)", e[9] + 2, 3, e[10] - e[9] - 4);
    Expr(sum, "sum(Rprn.Suma)", e[6] + 2, 3, e[7] - e[6] - 4);
    Expr(Total, "sum(rprn.obsum)", e[12] + 2, 3, e[13] - e[12] - 4);
    for (report::QRExpr* x : {&OtsTotal, &sum, &Total})
        RightAligned(*x);

    Summary.SetHeight(220);
    Captions(*this, Summary,
             {{"Стойност на сделката", 700, 4, 200},
              {"ДДС", 700, 22, 200},
              {"СУМА ЗА ПЛАЩАНЕ ", 700, 40, 200},
              {"Получил:", 0, 4, 90},
              {"Начин на плащане", 0, 22, 130},
              {"Съставил", 0, 80, 90},
              {"Адрес:", 0, 100, 90},
              {"ЕГН:", 0, 118, 90},
              {"Паспорт/Лична карта:", 0, 136, 150},
              {"Срок за плащане", 400, 100, 130},
              {"Място на сделката:", 400, 118, 130},
              {"(печат)", 900, 160, 80},
              {"Стоката (услугата) получена на:", 400, 136, 230}});
    Fld(HSuma, h, "Suma", 900, 4, 180);
    Fld(HDDS, h, "DDS", 900, 22, 180);
    Fld(HAll, h, "All", 900, 40, 180);
    for (report::QRDBText* f : {&HSuma, &HDDS, &HAll})
        RightAligned(*f);
    Fld(Poluchil, h, "Poluchil", 90, 4, 300);
    Fld(NachPl, h, "NachPl", 130, 22, 260);
    Fld(Slovom, h, "Slovom", 0, 58, 690);
    Fld(Creator, h, "Creator", 90, 80, 300);
    Fld(PoluchilAddr, h, "PoluchilAddr", 90, 100, 300);
    Fld(PoluchilEGN, h, "PoluchilEGN", 90, 118, 300);
    Fld(PoluchilPass, h, "PoluchilPass", 150, 136, 240);
    Fld(SrokPl, h, "SrokPl", 530, 100, 160);
    Fld(MiastoSd, h, "MiastoSd", 530, 118, 160);
    Fld(DataDost, h, "DataDost", 630, 136, 160);
    Cap(Telefon, "", 0, 190, 400);
    Cap(RSvText, "", 0, 160, 690);

    Row.BeforePrint = [this](report::QRBand&, bool&) {
        try {
            Rect.SetHeight(RowRectHeight(RowField(RPrn, "Text"), 33));
            Text.SetHeight(Rect.Height() - 6);
            Row.SetHeight(Rect.Height());
        } catch (const std::exception&) {
        }
    };
    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    QRep.OnPreview = [this](report::Report&) {
        ShowPreview(*this, QRep, LG ? PreviewForm::Created : PreviewForm::Shared);
    };
}

void TZUQZaiavka::FormCreate() {
    SetProductLabels(QRep);
    SetFirmCaptions(QRep);
    SetMasks(QRep, MaskKind::Amount, {"SUMBezDDS", "Suma", "sum", "Total", "ObSum"});
    SetMasks(QRep, MaskKind::Quantity, {"Kol1", "Razl"});
    SetMasks(QRep, MaskKind::Price, {"EdCena"});
}

void TZUQZaiavka::OpenPrintTables(const std::string& headTable, const std::string& rowsTable) {
    OpenTables(HeadTb, RPrn, headTable, rowsTable);
}

bool TZUQZaiavka::PreviewDocument() {
    return PreviewLayout(QRep, "TZUQZaiavka", {{&RPrn, "Text"}}, [this] {
        if (LG)
            return;
        try {
            LoadLogo(Logo, LogoSource::DbSysFLogo);
        } catch (const std::exception&) {
        }
    });
}

} // namespace printing
