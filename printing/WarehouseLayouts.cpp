// Layouts of the posted warehouse documents.
#include "printing/WarehouseLayouts.h"

#include <exception>
#include <string>

#include "common/ClientSession.h"
#include "platform/core/Text.h"
#include "platform/report/LayoutSession.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"

namespace printing {

namespace {

constexpr int kWhWidth = 718; // A4 portrait between margins of 10 mm

// Quantity, price and value of a row print only when the row has an item code.
void WhCodedFigures(report::QRExpr& amount, report::QRExpr& price, report::QRExpr& value,
                    const std::string& rows, const int* e) {
    // e points at the left edge of the quantity column and is read up to e[3], so the caller's
    // array needs three more edges after it. rows is the Name given to the table, as the
    // expressions reach their fields through it. A row without a code gets an empty cell instead
    // of a 0, but the SUM expressions of the summaries do not test the code: a figure in such a
    // row still counts in the total.
    const std::string code = "IF(" + rows + ".NoMat <> '',";
    Expr(amount, code + rows + ".Amount,'')", e[0] + 2, 2, e[1] - e[0] - 4);
    Expr(price, code + rows + ".Price,'')", e[1] + 2, 2, e[2] - e[1] - 4);
    Expr(value, code + rows + ".Value,'')", e[2] + 2, 2, e[3] - e[2] - 4);
    for (report::QRExpr* x : {&amount, &price, &value})
        RightAligned(*x);
}

// The layouts bind to these names, and the unit's field is spelled Mesure in two of them and
// Measure in another, so the name passed here has to be the one the layout's constructor uses. The
// figures are Float because the expressions sum them and the masks format them.
void WhRowFields(data::MemTable& t, const char* measure) {
    t.AddFieldDef("NoMat", data::FieldType::String, 30);
    t.AddFieldDef("NameMat", data::FieldType::String, 200);
    t.AddFieldDef(measure, data::FieldType::String, 20);
    for (const char* f : {"Amount", "Price", "Value"})
        t.AddFieldDef(f, data::FieldType::Float);
}

// Makes the table with its fields, or empties the one made before.
template <class Define> void MakeTable(data::MemTable& t, Define define) {
    // CreateDataSet leaves the table active, so define runs on the first call only. Later calls
    // drop the rows and keep the fields, which lets a form be filled again for another document
    // without defining the fields a second time.
    if (t.Active()) {
        t.EmptyTable();
        return;
    }
    define(t);
    t.CreateDataSet();
}

void WhFooter(ui::Component& form, report::QRBand& band, report::QRLabel& product,
              report::QRLabel& maker, int y, const char* printed = "Печат", int printedW = 50) {
    // The three captions share the line y: the print caption from 0, the maker from 458 to 618 and
    // the product from 628 to 718. Each layout places its own print time on that line, so Printed
    // has to start at printedW or further right: at 50 with the default caption, at 100 where the
    // longer one is passed.
    Cap(product, " Pelva v.98W ", kWhWidth - 90, y, 90);
    Cap(maker, "Изготвено с Pelva", kWhWidth - 260, y, 160);
    Captions(form, band, {{printed, 0, y, printedW}});
}

// The firm's name as the firm captions print it.
std::string FirmName() {
    // The session's text goes first and the report session's name stands in for an empty one, so
    // the protocol has a firm name when either of the two is filled.
    std::string firm = common::CurrentSession().FirmText("f_text");
    return firm.empty() ? report::LayoutSession().FirmName : firm;
}

} // namespace

// ---------------------------------------------------------------- issue request

TFormPrintIskane::TFormPrintIskane(ui::Component* owner) : ui::Form(owner, "FormPrintIskane") {
    SetCaption("Искане за разход - печат");
    // The names are more than labels: the expressions below reach the fields through them, as in
    // SUM(BodyCDS.Amount). Renaming a table means changing those strings too, and the compiler
    // does not notice a mismatch.
    HeadCDS.Name = "HeadCDS";
    BodyCDS.Name = "BodyCDS";
    AmbalajCDS.Name = "AmbalajCDS";
    // The report runs over the rows of BodyCDS, with a detail band for each; HeadCDS joins as a
    // second source for the fields of the title and the summary.
    QRep.SetDataSet(&BodyCDS);
    QRep.AddDataSet(&HeadCDS);
    SetCataloguePaper(QRep, "TFormPrintIskane");
    data::DataSet* h = &HeadCDS;
    data::DataSet* r = &BodyCDS;

    PHD.SetHeight(20);
    Captions(*this, PHD, {{"Арх. №:", kWhWidth - 160, 2, 50}});
    Cap(QRL_ARH, "", kWhWidth - 110, 2, 110);

    Title.SetHeight(150);
    QRShape11.SetBounds(0, 0, kWhWidth, 60);
    Cap(HDText, "", 4, 4, kWhWidth - 8, 40);
    HDText.SetAutoSize(true);
    // TitleBeforePrint narrows the text from this stored width. Were it to start from the current
    // width instead, a second run of the report would take the logo's room off once more.
    hdTextWidth_ = HDText.Width();
    Logo.SetBounds(kWhWidth - 125, 4, 120, 50);
    Logo.SetStretch(true);
    Logo.SetKeepProportions(true);
    Logo.SetEnabled(false);
    Cap(ISOCap, "", kWhWidth - 200, 44, 195);
    ISOCap.SetEnabled(false);
    Cap(F_Text, "", 4, 44, 400);
    Cap(Qr1, "Искане", 230, 64, 260, 18, true);
    Cap(Qr2, "за отпускане на материали (стоки)", 230, 82, 260, 18, true);
    Captions(*this, Title,
             {{"Документ № ", 0, 104, 90},
              {"Дата на документа", 300, 104, 130},
              {"Поръчка №,вид д-ст,обект ", 0, 124, 180},
              {"Разрешил", 570, 124, 80}});
    Cap(ZvenoLabel, "Звено", 300, 124, 50);
    Cap(QRLabel18, "", 0, 84, 220);
    Cap(QRLabel19, "", 0, 64, 220);
    QRLabel18.SetEnabled(false);
    QRLabel19.SetEnabled(false);
    Fld(NomDoc, h, "NomDoc", 90, 104, 180);
    Fld(Date, h, "Date", 430, 104, 120);
    Fld(PolNameZve, h, "PolNameZve", 350, 124, 216);
    // The unit's name takes two lines.
    FitText(PolNameZve, 2);
    // The unit's name stands in the last row of the title, so its second line needs only a taller
    // band; nothing below it has to move.
    Title.SetHeight(Title.Height() + 14);
    ShrinkTexts(Title);

    // Column edges: NoMat, NameMat, Mesure, Amount, Price, Value.
    static constexpr int e[] = {0, 90, 380, 440, 530, 620, kWhWidth};
    TitleChild.SetHeight(20);
    TitleChild.FrameRef() = report::Frame{true, true, true, true};
    Captions(*this, TitleChild, {{"Шифър", e[0] + 1, 2, e[1] - e[0] - 2}}, true);
    Cap(QRLabel7, "Наименование", e[1] + 1, 2, e[2] - e[1] - 2, 16, true);
    Cap(QRLabel8, "Мярка", e[2] + 1, 2, e[3] - e[2] - 2, 16, true);
    Cap(QRLabel9, "Количество", e[3] + 1, 2, e[4] - e[3] - 2, 16, true);
    Cap(EdCenaCap, "Ед.цена", e[4] + 1, 2, e[5] - e[4] - 2, 16, true);
    Cap(QRLabel17, "Стойност", e[5] + 1, 2, e[6] - e[5] - 2, 16, true);
    Detail.SetHeight(18);
    ColumnFields(r, e, 0, {{&NoMat, "NoMat"}, {&NameMat, "NameMat"}, {&Mesure, "Mesure"}});
    // Entry 3 is the left edge of the quantity column: 440 to 530 gives the figure a left of 442
    // and a width of 86. The value column ends at the last entry, kWhWidth, so a column added or
    // removed before the figures changes this offset.
    WhCodedFigures(AmountE, PriceE, ValueE, "BodyCDS", e + 3);
    Expr(TD, "", e[5] + 2, 2, 40);
    TD.SetEnabled(false);
    DHorLine.SetBounds(0, 17, kWhWidth, 1);
    DHorLine.SetEnabled(false);
    // A long code or name wraps in its column and the row grows with it.
    WrapInRow(NoMat);
    WrapInRow(NameMat);
    ShrinkTexts(Detail);

    Summary.SetHeight(170);
    Cap(TotalCaption, "Всичко", e[1] + 2, 2, 80, 16, true);
    Expr(QRExpr5, "SUM(BodyCDS.Amount)", e[3] + 2, 2, e[4] - e[3] - 4);
    Expr(QRExpr4, "SUM(BodyCDS.Value)", e[5] + 2, 2, e[6] - e[5] - 4);
    RightAligned(QRExpr4);
    RightAligned(QRExpr5);
    // The shape is switched off here, yet its width counts: WordsOnPrint gives QRLabel16 these 88
    // units (90 - 2) while the quantity total is enabled.
    QRShape3.SetBounds(0, 0, e[1] - 2, 34);
    QRShape3.SetEnabled(false);
    Cap(QRLabel16, "СЛОВОМ", 0, 22, kWhWidth);
    Cap(PoiskalCap, "Поискал :", 0, 50, 80);
    Cap(OtpusnalCap, "Отпуснал:", 0, 70, 80);
    Cap(QRLabel2, "Получател:", 0, 110, 80);
    Cap(SkladPredCap, "Склад:", 0, 130, 60);
    // The persons take two lines each, their signatures after them.
    Fld(PolMol, h, "PolMol", 80, 50, 216);
    Fld(PrMol, h, "PrMol", 80, 70, 216);
    Fld(KrPol, h, "KrPol", 476, 70, 140);
    Cap(ChrezCap, "Чрез кого", 0, 90, 80);
    Cap(QRLabel10, "Краен получател", 360, 70, 112);
    Captions(*this, Summary,
             {{"подпис", 300, 50, 50},
              {"подпис", 300, 70, 50},
              {"подпис", 300, 90, 50},
              {"подпис", 620, 70, 60}});
    Cap(SkladPred, "", 80, 130, kWhWidth - 80);
    SkladPred.SetEnabled(false);
    Fld(Firma, h, "Firma", 80, 110, kWhWidth - 80);
    WhFooter(*this, Summary, PelvaLogo, MakerL, 150);
    Printed.SetData(report::SysDataKind::DateTime);
    Printed.SetBounds(50, 150, 150, 16);
    // Both calls are needed, as two rows of persons have grown by a line. The signature rows at
    // 50, 70 and 90 come to stand at 50, 84 and 118, and what follows, such as the footer at 150,
    // moves by 28 to 178. The calls come after the last item is placed, so that fields and
    // captions of a row move together.
    ShiftBelow(Summary, 70, 14);
    ShiftBelow(Summary, 90, 14);
    for (report::QRDBText* f : {&PolMol, &PrMol, &KrPol})
        FitText(*f, 2);
    ShrinkTexts(Summary);

    // Each total gets the mask of its column, so a sum prints in the same format as the figures
    // above it.
    AmountE.SetMask(SessionMask(MaskKind::Quantity));
    QRExpr5.SetMask(SessionMask(MaskKind::Quantity));
    PriceE.SetMask(SessionMask(MaskKind::Price));
    ValueE.SetMask(SessionMask(MaskKind::Amount));
    QRExpr4.SetMask(SessionMask(MaskKind::Amount));

    Title.BeforePrint = [this](report::QRBand&, bool&) { TitleBeforePrint(); };
    // The words are set while the summary is printing, when the sums have taken in the rows. All
    // three labels carry the same handler, so WordsOnPrint may run several times for one print and
    // must not build on what an earlier run left.
    for (report::QRLabel* l : {&PoiskalCap, &QRLabel2, &SkladPredCap})
        l->OnPrint = [this](report::QRPrintable&, std::string&) { WordsOnPrint(); };
    OnCreate = [this](ui::Component&) { FormCreate(); };
    QRep.OnPreview = [this](report::Report&) { ShowPreview(*this, QRep, PreviewForm::Shared); };
}

void TFormPrintIskane::FormCreate() {
    SetFirmCaptions(QRep);
    SetProductLabels(QRep);
}

// To be called before the rows are filled in, and again for the next document, when it empties
// both tables. PrNoSkl stands in both because PreviewDocument picks the rows by it. The header's
// fields are all text, the date too, so their format is settled by whoever fills them.
void TFormPrintIskane::CreateTables() {
    MakeTable(HeadCDS, [](data::MemTable& t) {
        for (const char* f :
             {"NomDoc", "Date", "PolNameZve", "PolMol", "PrMol", "KrPol", "Firma", "PrNoSkl"})
            t.AddFieldDef(f, data::FieldType::String, 120);
    });
    MakeTable(BodyCDS, [](data::MemTable& t) {
        t.AddFieldDef("PrNoSkl", data::FieldType::String, 20);
        t.AddFieldDef("SarN", data::FieldType::Integer);
        WhRowFields(t, "Mesure");
    });
}

// The title changes only if the setting is on, Logo2 is filled and the picture loads. In the other
// cases the method returns before it touches the layout, and the text keeps its full width.
void TFormPrintIskane::TitleBeforePrint() {
    if (!Flag(1, 703, 788, 73) || common::CurrentSession().Logo2.empty())
        return;
    if (!LoadLogo(Logo, LogoSource::ServerLogo2))
        return;
    // The position is worked out after loading, from the width the logo has then. At 120 wide it
    // starts at 718 - 5 - 120 = 593, and the text gives up the same 125 units.
    Logo.SetLeft(QRShape11.Left() + QRShape11.Width() - 5 - Logo.Width());
    Logo.SetTop(HDText.Top());
    Logo.SetEnabled(true);
    // Automatic sizing goes off first; with it on, the label would follow its text and not keep
    // the width set next.
    HDText.SetAutoSize(false);
    HDText.SetWidth(hdTextWidth_ - 5 - Logo.Width());
}

void TFormPrintIskane::WordsOnPrint() {
    // A text from the settings takes the place of the amount in words. If the setting is on but
    // the text is empty, the method leaves at once and the amount is not written either.
    if (Flag(1, 703, 788, 68)) {
        const std::string text = FirmSettingText(1, 703, 788, 67);
        if (text.empty())
            return;
        QRLabel16.SetEnabled(true);
        QRLabel16.SetTop(3);
        QRLabel16.SetHeight(28);
        QRLabel16.SetAutoSize(false);
        // The text wraps within the label's two lines.
        QRLabel16.SetWordWrap(true);
        // The label starts at 0 and has to end before TotalCaption, which stands at 92. It gets
        // the 88 units of the shape when the quantity total is enabled, and otherwise 92 - 2 - 0 =
        // 90.
        if (QRExpr5.Enabled())
            QRLabel16.SetWidth(QRShape3.Width());
        else
            QRLabel16.SetWidth(TotalCaption.Left() - 2 - QRLabel16.Left());
        // Size 6 holds when the setting does not begin with a number or has one too large for an
        // int, as stoi throws in both cases. What follows the number is ignored: "8 pt" gives 8.
        int size = 6;
        try {
            size = std::stoi(core::Trim(FirmSettingText(1, 703, 788, 69)));
        } catch (const std::exception&) {
        }
        QRLabel16.FontRef().Size = size;
        QRLabel16.SetCaption(text);
        return;
    }
    // With this setting on, the amount is not put into words and the label stays as it is. It is
    // asked only when the text from the settings is off.
    if (Flag(1, 703, 789, 3025))
        return;
    SetAmountInWords(QRLabel16, QRExpr4.Value().NumberValue());
}

bool TFormPrintIskane::PreviewDocument() {
    if (BodyCDS.Active()) {
        // The range works on the leading field of the index, so the index has to be set first. It
        // also puts the rows of one warehouse in the order of SarN.
        BodyCDS.SetIndexFieldNames("PrNoSkl;SarN");
        if (HeadCDS.Active() && HeadCDS.RecordCount() > 0) {
            // The rows are limited to the warehouse of the current header record: with PrNoSkl 5
            // there, rows of warehouse 7 stay out. Without a header record no range is set here,
            // and rows of different warehouses print together.
            const data::Value skl = HeadCDS.FieldByName("PrNoSkl").AsValue();
            BodyCDS.SetRange({skl}, {skl});
        }
    }
    return PreviewLayout(QRep, "TFormPrintIskane");
}

// ---------------------------------------------------------------- warehouse receipt of a transfer

TFormPrintPrem::TFormPrintPrem(ui::Component* owner) : ui::Form(owner, "FormPrintPrem") {
    DETTb.Name = "DETTb";
    MATTb.Name = "MATTb";
    // MATTb gives the rows and their totals; DETTb gives the title and the two persons in the
    // summary. The expressions name MATTb in their text, so its Name has to stay as set above.
    QuickRep1.SetDataSet(&MATTb);
    QuickRep1.AddDataSet(&DETTb);
    SetCataloguePaper(QuickRep1, "TFormPrintPrem");
    data::DataSet* h = &DETTb;
    data::DataSet* r = &MATTb;

    PHD.SetHeight(20);
    // The archive number comes with its own "Арх.№".
    Cap(QRL_ARH, "", kWhWidth - 200, 2, 200);
    RightAligned(QRL_ARH);

    Title.SetHeight(190);
    Cap(QRLabel1, "СКЛАДОВА РАЗПИСКА", 260, 0, 200, 16, true);
    QRLabel1.SetAutoSize(true);
    Cap(QRLabel3, "за приемане/предаване на МЗ", 240, 18, 240, 16, true);
    Captions(*this, Title,
             {{"По Заявка/Ф-ра/Протокол", 0, 40, 170},
              {"№ ", 380, 40, 20},
              {"дата", 540, 40, 40},
              {"Разрешил", 0, 60, 80},
              {"Предприятие", 0, 80, 90},
              {"Предприятие", 370, 80, 90},
              {"Адрес", 0, 98, 90},
              {"Адрес", 370, 98, 90},
              {"Склад - отправител:", 0, 116, 130},
              {"Склад - получател:", 370, 116, 130},
              {"№ на превозното средство", 0, 136, 170},
              {"Транспортен документ", 370, 136, 150},
              {"Акт", 0, 154, 40},
              {"№", 40, 154, 20},
              {"|Дата", 160, 154, 50},
              {"Транспортно-спедиционна организация", 0, 172, 250},
              {"Превозвач - получател", 370, 154, 160},
              {"подпис", 620, 172, 60}});
    Fld(PoZaiavka, h, "PoZaiavka", 170, 40, 200);
    Fld(NomDoc, h, "NomDoc", 400, 40, 130);
    Fld(Date, h, "Date", 580, 40, 120);
    Cap(F_Text1, "", 90, 80, 270);
    Cap(F_text2, "", 460, 80, 258);
    Fld(PrNameSkl, h, "PrNameSkl", 130, 116, 230);
    Fld(PolNameZve, h, "PolNameZve", 500, 116, 218);
    Cap(Prevoz, "", 250, 172, 300);
    // The stores' names take two lines; the transport's rows move down.
    FitText(PrNameSkl, 2);
    FitText(PolNameZve, 2);
    // The store names at 116 now reach into the row at 136, so the rows at 136, 154 and 172 go to
    // 150, 168 and 186. The call stands after the last field of the title; a field added below it
    // would have to use the shifted position.
    ShiftBelow(Title, 136, 14);

    // Column edges: NRed, NoMat, NameMat, Mesure, Amount, Price, Value.
    static constexpr int e[] = {0, 40, 160, 380, 440, 530, 620, kWhWidth};
    Columns.SetHeight(34);
    Columns.FrameRef() = report::Frame{true, true, true, true};
    ColumnCaptions(*this, Columns, e, {"№ на ред", "Шифър", "Наименование", "Мярка", "Количество"},
                   true);
    Cap(QRLabel10, "Цена", e[5] + 1, 2, e[6] - e[5] - 2, 16, true);
    Cap(QRLabel17, "Стойност", e[6] + 1, 2, e[7] - e[6] - 2, 16, true);
    // The loop takes what is on the band at this moment, so it has to follow the captions,
    // QRLabel10 and QRLabel17 included. The cast passes over printables that are not labels.
    for (report::QRPrintable* p : Columns.Printables())
        if (auto* l = dynamic_cast<report::QRCustomLabel*>(p))
            FitText(*l, 2);
    // The code and the name take two lines.
    DetailBand1.SetHeight(LinesHeight(2) + 4);
    // NRed has no field behind it: the handler of DetailBand1 fills it row by row. The band is set
    // to two lines plus 4 units, 2 of them above the text, where the issue request lets its rows
    // grow.
    Cap(NRed, "", e[0] + 2, 2, e[1] - e[0] - 4);
    Fld(NoMat, r, "NoMat", e[1] + 2, 2, e[2] - e[1] - 4);
    Fld(NameMat, r, "NameMat", e[2] + 2, 2, e[3] - e[2] - 4);
    FitText(NoMat, 2);
    FitText(NameMat, 2);
    Fld(Mesure, r, "Mesure", e[3] + 2, 2, e[4] - e[3] - 4);
    // The row number puts one more column ahead of the figures than in the issue request, so they
    // start at entry 4, and the eight edges just reach e[7] for the end of the value.
    WhCodedFigures(AmountE, EdCena, Stoinost, "MATTb", e + 4);

    Summary.SetHeight(130);
    Captions(*this, Summary, {{"Всичко", e[2] + 2, 2, 80}}, true);
    Expr(SumAmount, "SUM(MATTb.Amount)", e[4] + 2, 2, e[5] - e[4] - 4);
    Expr(SumStoinost, "SUM(MATTb.Value)", e[6] + 2, 2, e[7] - e[6] - 4);
    RightAligned(SumAmount);
    RightAligned(SumStoinost);
    WhFooter(*this, Summary, PelvaLogo, MakerL, 110);
    Cap(QRLabel40, "СЛОВОММ", 0, 22, kWhWidth);
    Captions(*this, Summary,
             {{"Окачествил", 0, 44, 90},
              {"Приел", 370, 44, 60},
              {"Предал", 370, 64, 60},
              {"подпис", 620, 44, 60},
              {"подпис", 620, 64, 60}});
    Cap(QRLabel43, "Счетоводител", 0, 64, 90);
    Cap(F_GlavSchet, "", 90, 64, 270);
    Fld(PolMol, h, "PolMol", 430, 44, 180);
    Fld(PrMol, h, "PrMol", 430, 64, 180);
    Printed.SetData(report::SysDataKind::DateTime);
    Printed.SetBounds(50, 110, 150, 16);
    // The persons take two lines each.
    FitText(PolMol, 2);
    FitText(PrMol, 2);
    ShiftBelow(Summary, 64, 14);

    AmountE.SetMask(SessionMask(MaskKind::Quantity));
    SumAmount.SetMask(SessionMask(MaskKind::Quantity));
    EdCena.SetMask(SessionMask(MaskKind::Price));
    Stoinost.SetMask(SessionMask(MaskKind::Amount));
    SumStoinost.SetMask(SessionMask(MaskKind::Amount));

    // The number is the row's position in MATTb, so it starts again at 1 by itself when the report
    // is run once more.
    DetailBand1.BeforePrint = [this](report::QRBand&, bool&) {
        NRed.SetCaption(std::to_string(MATTb.RecNo()));
    };
    // The words depend on the print of the product label: if that label does not print, QRLabel40
    // keeps its starting caption. With the value total off the words are cleared as well, so a sum
    // hidden in figures does not show in words.
    PelvaLogo.OnPrint = [this](report::QRPrintable&, std::string&) {
        if (SumStoinost.Enabled())
            SetAmountInWords(QRLabel40, SumStoinost.Value().NumberValue());
        else
            QRLabel40.SetCaption("");
    };
    OnCreate = [this](ui::Component&) { FormCreate(); };
    QuickRep1.OnPreview = [this](report::Report&) {
        ShowPreview(*this, QuickRep1, PreviewForm::Shared);
    };
}

// No firm captions are set here. The title has two places for a firm, F_Text1 above the sending
// store and F_text2 above the receiving one, and both leave the constructor empty.
void TFormPrintPrem::FormCreate() {
    SetProductLabels(QuickRep1);
}

// MATTb carries the document's number, date and stores as well as the items, but the title's
// fields are bound to DETTb, so filling MATTb alone would leave the title blank.
void TFormPrintPrem::CreateTables() {
    MakeTable(DETTb, [](data::MemTable& t) {
        for (const char* f :
             {"NomDoc", "Date", "PrNameSkl", "PolNameZve", "PoZaiavka", "PrMol", "PolMol"})
            t.AddFieldDef(f, data::FieldType::String, 120);
    });
    MakeTable(MATTb, [](data::MemTable& t) {
        for (const char* f : {"Date", "NomDoc", "PrNoSkl", "PrNameSkl", "PrMol", "PolNoZve",
                              "PolNameZve", "PolMol"})
            t.AddFieldDef(f, data::FieldType::String, 120);
        WhRowFields(t, "Mesure");
        for (const char* f : {"Res1", "Res2", "Res3", "Res4", "Res5"})
            t.AddFieldDef(f, data::FieldType::String, 60);
        t.AddFieldDef("Price2", data::FieldType::Float);
        t.AddFieldDef("SarN", data::FieldType::LargeInt);
        t.AddFieldDef("QEmpty", data::FieldType::Float);
        t.AddFieldDef("QFull", data::FieldType::Float);
    });
}

// No order or range is set here, in contrast to the issue request: MATTb prints as it stands, so
// whoever fills it decides the order of the rows and thereby their numbers.
bool TFormPrintPrem::PreviewDocument() {
    return PreviewLayout(QuickRep1, "TFormPrintPrem");
}

// ---------------------------------------------------------------- warehouse receipt

TSklRazRUF::TSklRazRUF(ui::Component* owner) : ui::Form(owner, "SklRazRUF") {
    SROCDS.Name = "SROCDS";
    SRCDS.Name = "SRCDS";
    SklRazQR.SetDataSet(&SRCDS);
    SklRazQR.AddDataSet(&SROCDS);
    SetCataloguePaper(SklRazQR, "TSklRazRUF");
    data::DataSet* h = &SROCDS;
    data::DataSet* r = &SRCDS;

    PHD.SetHeight(20);
    // The archive number comes with its own "Арх.№".
    Cap(ArhCap, "", kWhWidth - 200, 2, 200);
    RightAligned(ArhCap);
    Cap(ISOCap, "", 0, 2, 300);
    ISOCap.SetEnabled(false);

    Title.SetHeight(190);
    Cap(QRLabel1, "СКЛАДОВА РАЗПИСКА", 160, 0, 398, 16, true);
    QRLabel1.SetAlignment(ui::TextAlignment::Center);
    Cap(SRKindL, "за приемане/предаване на МЗ", 200, 18, 318, 16, true);
    SRKindL.SetAlignment(ui::TextAlignment::Center);
    Captions(*this, Title,
             {{"Ф-ра№,пор.№,прот.№ дата", 0, 40, 170},
              {"Отправител:", 0, 60, 90},
              {"Получател:", 370, 60, 90},
              {"Склад - отправител:", 0, 98, 130},
              {"Склад - получател:", 370, 98, 130},
              {"№ на превозното средство", 0, 136, 170},
              {"Транспортен документ", 370, 136, 150},
              {"Акт", 0, 154, 40},
              {"№", 40, 154, 20},
              {"|Дата", 160, 154, 50},
              {"Транспортно-спедиционна организация", 0, 172, 250},
              {"Превозвач - получател", 370, 154, 160},
              {"подпис", 620, 172, 60}});
    Fld(NFakt, h, "NFakt", 170, 40, 200);
    Fld(NDoc, h, "NDoc", 400, 40, 130);
    Fld(Data, h, "Data", 580, 40, 120);
    Fld(PrNameSkl, h, "PrNameSkl", 130, 98, 230, LinesHeight(2));
    Fld(SklName, h, "SklName", 500, 98, 218, LinesHeight(2));
    Cap(MPSCap, "", 170, 136, 190);
    Cap(Prevoz, "", 262, 172, 290);
    // The parties' names and addresses take two lines each; the lines under them move down.
    ShiftBelow(Title, 98, 30);
    // The shift has moved the rows at 98, 136, 154 and 172 to 128, 166, 184 and 202. That frees
    // room for two lines from 60 and two more from 94, where the names and addresses are now
    // placed at their final positions.
    Fld(DostName, h, "DostName", 90, 60, 270);
    Fld(DostAddres, h, "DostAddres", 90, 94, 270);
    Cap(F_Text, "", 460, 60, 258);
    Cap(F_Addr, "", 460, 94, 258);
    // The list mixes fields and plain labels, whose pointer types differ, so its element type has
    // to be spelled out as their common base; bare braces would not compile.
    for (report::QRCustomLabel* l : std::initializer_list<report::QRCustomLabel*>{
             &DostName, &DostAddres, &F_Text, &F_Addr, &PrNameSkl, &SklName})
        FitText(*l, 2);
    ShrinkTexts(Title);

    // Column edges: Nred, NoMat, NameMat, Measure, Amount, Price, Value.
    static constexpr int e[] = {0, 40, 120, 380, 440, 530, 620, kWhWidth};
    Columns.SetHeight(34);
    Columns.FrameRef() = report::Frame{true, true, true, true};
    ColumnCaptions(*this, Columns, e,
                   {"№ ред", "Шифър", "Наименование", "Мярка", "Количество", "Цена", "Стойност"},
                   true);
    // Each caption centred in its column, in two lines where one does not hold it.
    for (report::QRPrintable* p : Columns.Printables())
        if (auto* l = dynamic_cast<report::QRCustomLabel*>(p)) {
            FitText(*l, 2);
            l->SetAlignment(ui::TextAlignment::Center);
        }
    Detail.SetHeight(18);
    Cap(Nred, "", e[0] + 2, 2, e[1] - e[0] - 4);
    // Nred in column 0 is a label filled while printing, so the bound fields start at column 1.
    // The unit's field is Measure here, the same spelling that CreateTables passes to WhRowFields.
    ColumnFields(r, e, 1, {{&NoMat, "NoMat"}, {&NameMat, "NameMat"}, {&Measure, "Measure"}});
    WhCodedFigures(AmountE, PriceE, ValueE, "SRCDS", e + 4);
    // A long name wraps in its column and the row grows with it.
    for (report::QRDBText* f : {&NoMat, &NameMat}) {
        f->SetWordWrap(true);
        f->SetAutoStretch(true);
    }
    ShrinkTexts(Detail);

    Summary.SetHeight(130);
    Captions(*this, Summary, {{"Всичко", e[2] + 2, 2, 80}}, true);
    Expr(SumAmount, "SUM(SRCDS.Amount)", e[4] + 2, 2, e[5] - e[4] - 4);
    Expr(SumSt, "SUM(SRCDS.Value)", e[6] + 2, 2, e[7] - e[6] - 4);
    RightAligned(SumAmount);
    RightAligned(SumSt);
    WhFooter(*this, Summary, PelvaLogo, MakerL, 110, "Печат на", 100);
    Printed.SetData(report::SysDataKind::DateTime);
    Printed.SetBounds(100, 110, 150, 16);
    Captions(*this, Summary, {{"СЛОВОМ:", 0, 22, 70}});
    Cap(SlovL, "", 70, 22, kWhWidth - 70);
    Captions(*this, Summary,
             {{"Окачествил", 0, 44, 90},
              {"Счетоводител", 0, 64, 90},
              {"Приел", 370, 44, 60},
              {"Предал", 370, 64, 60},
              {"подпис", 620, 44, 60},
              {"подпис", 620, 64, 60}});
    Cap(FSchet_Text, "", 90, 64, 270);
    Fld(SklMOL, h, "SklMOL", 430, 44, 180);
    Fld(DostMOL, h, "DostMOL", 430, 64, 180);
    FitText(SklMOL);
    FitText(DostMOL);
    FitText(FSchet_Text);

    AmountE.SetMask(SessionMask(MaskKind::Quantity));
    SumAmount.SetMask(SessionMask(MaskKind::Quantity));
    PriceE.SetMask(SessionMask(MaskKind::Price));
    ValueE.SetMask(SessionMask(MaskKind::Amount));
    SumSt.SetMask(SessionMask(MaskKind::Amount));

    // The counter goes back to 0 at the start of each run, because the same form can run its
    // report again, for a print after the preview for instance. Without it a receipt of 5 rows
    // would be numbered from 6 the second time.
    AddRunStart(SklRazQR, [this](report::Report&) { Rnm = 0; });
    Detail.BeforePrint = [this](report::QRBand&, bool&) { Nred.SetCaption(std::to_string(++Rnm)); };
    PelvaLogo.OnPrint = [this](report::QRPrintable&, std::string&) {
        // With the setting on the label is switched off and the total is not read. Otherwise the
        // words follow SumSt, the sum of Value over the rows, which is complete by the time the
        // summary prints.
        if (Flag(1, 703, 789, 302)) {
            SlovL.SetEnabled(false);
            return;
        }
        SetAmountInWords(SlovL, SumSt.Value().NumberValue(), false);
    };
    OnCreate = [this](ui::Component&) { FormCreate(); };
    SklRazQR.OnPreview = [this](report::Report&) {
        ShowPreview(*this, SklRazQR, PreviewForm::Shared);
    };
}

void TSklRazRUF::FormCreate() {
    SetProductLabels(SklRazQR);
    SetFirmCaptions(SklRazQR);
    // This text stands beside the accountant's caption. It comes from the firm's texts and not
    // from SROCDS, so the code that fills the tables does not supply it.
    FSchet_Text.SetCaption(common::CurrentSession().FirmText("fschet_text"));
}

// SRCDS holds just the item fields. It has neither a row number nor a warehouse, so its rows print
// in the order of the table and Nred is counted while they print.
void TSklRazRUF::CreateTables() {
    MakeTable(SROCDS, [](data::MemTable& t) {
        for (const char* f : {"NDoc", "Data", "DostName", "NFakt", "DostAddres", "PrNameSkl",
                              "SklName", "DostMOL", "SklMOL"})
            t.AddFieldDef(f, data::FieldType::String, 120);
    });
    MakeTable(SRCDS, [](data::MemTable& t) { WhRowFields(t, "Measure"); });
}

bool TSklRazRUF::PreviewDocument() {
    return PreviewLayout(SklRazQR, "TSklRazRUF");
}

// ---------------------------------------------------------------- accounting note

TMOfm::TMOfm(ui::Component* owner) : ui::Form(owner, "MOfm") {
    SROTb.Name = "SROTb";
    SRTb.Name = "SRTb";
    MOQR.SetDataSet(&SRTb);
    MOQR.AddDataSet(&SROTb);
    SetCataloguePaper(MOQR, "TMOfm");
    data::DataSet* h = &SROTb;
    data::DataSet* r = &SRTb;

    PHD.SetHeight(20);
    // The archive number comes with its own "Арх.№".
    Cap(ArhCap, "", kWhWidth - 200, 2, 200);
    RightAligned(ArhCap);
    Cap(F_Text, "", 0, 2, 400);
    Title.SetHeight(70);
    Captions(*this, Title, {{"СЧЕТОВОДНА СПРАВКА", 250, 4, 220}}, true);
    Captions(*this, Title,
             {{"Номер на документа:", 200, 28, 140}, {"Да се запише за:", 0, 50, 130}});
    Fld(NDoc, h, "NDoc", 340, 28, 150);
    Cap(ZaCap, "", 130, 50, 400);

    // Column edges: Nomer, Osnovanie, Debit, Kredit, Suma.
    static constexpr int e[] = {0, 40, 400, 500, 600, kWhWidth};
    // The height of 36 holds two caption lines, at 2 and at 18; the second is taken by the column
    // of Osnovanie alone.
    Columns.SetHeight(36);
    Columns.FrameRef() = report::Frame{true, true, true, true};
    Captions(*this, Columns,
             {{"№", e[0] + 1, 2, e[1] - e[0] - 2},
              {"Основание", e[1] + 1, 2, e[2] - e[1] - 2},
              {"(документ или съдържание на записването)", e[1] + 1, 18, e[2] - e[1] - 2},
              {"Дебит сметка", e[2] + 1, 2, e[3] - e[2] - 2},
              {"Кредит сметка", e[3] + 1, 2, e[4] - e[3] - 2},
              {"Сума", e[4] + 1, 2, e[5] - e[4] - 2}},
             true);
    ShrinkTexts(Columns);
    Detail.SetHeight(18);
    // The five fields fill the five columns from column 0 in the order listed, so the list has to
    // keep the order of the edges in e. Suma is a bound field and not an expression: each row
    // prints its own amount, and the note has no total.
    ColumnFields(r, e, 0,
                 {{&Nomer, "Nomer"},
                  {&Osnovanie, "Osnovanie"},
                  {&Debit, "Debit"},
                  {&Kredit, "Kredit"},
                  {&Suma, "Suma"}});
    RightAligned(Suma);
    Suma.SetMask(SessionMask(MaskKind::Amount));

    Summary.SetHeight(110);
    Captions(*this, Summary,
             {{"Приложение", 0, 4, 90},
              {"листа", 140, 4, 50},
              {"Дата", 0, 70, 50},
              {"подпис", 620, 30, 60},
              {"подпис", 620, 50, 60},
              {"подпис", 620, 70, 60}});
    Cap(FSchet, "Счетоводител", 300, 30, 120);
    Cap(SustavilCap, "Съставил", 300, 50, 120);
    Fld(Data, h, "Data", 50, 70, 120);
    Cap(Telefon, "", 0, 90, 300);
    WhFooter(*this, Summary, PelvaLogo, MakerL, 90);
    Printed.SetData(report::SysDataKind::DateTime);
    Printed.SetBounds(300, 90, 150, 16);

    OnCreate = [this](ui::Component&) { FormCreate(); };
    MOQR.OnPreview = [this](report::Report&) { ShowPreview(*this, MOQR, PreviewForm::Shared); };
}

void TMOfm::FormCreate() {
    SetFirmCaptions(MOQR);
    SetProductLabels(MOQR);
}

// Nomer is a field of the table, where the receipts number their rows while printing, so whoever
// fills SRTb has to number the lines. The date is text and prints as it was filled in.
void TMOfm::CreateTables() {
    MakeTable(SROTb, [](data::MemTable& t) {
        t.AddFieldDef("NDoc", data::FieldType::String, 20);
        t.AddFieldDef("Data", data::FieldType::String, 20);
    });
    MakeTable(SRTb, [](data::MemTable& t) {
        t.AddFieldDef("Nomer", data::FieldType::Integer);
        t.AddFieldDef("Osnovanie", data::FieldType::String, 200);
        t.AddFieldDef("Debit", data::FieldType::String, 20);
        t.AddFieldDef("Kredit", data::FieldType::String, 20);
        t.AddFieldDef("Suma", data::FieldType::Float);
    });
}

bool TMOfm::PreviewDocument() {
    return PreviewLayout(MOQR, "TMOfm");
}

// ---------------------------------------------------------------- code-to-code protocol

TPremCodePfm::TPremCodePfm(ui::Component* owner) : ui::Form(owner, "PremCodePfm") {
    PrnCDS.Name = "PrnCDS";
    // PrnCDS is the one dataset of this report. NumLabel, dataLabel, ARHLabel and UserName are
    // plain labels that start out empty, so there is no header table to fill, but their captions
    // have to be set before the preview.
    QuickRep1.SetDataSet(&PrnCDS);
    SetCataloguePaper(QuickRep1, "TPremCodePfm");
    data::DataSet* r = &PrnCDS;
    constexpr int kLandscape = 1085;

    PHD.SetHeight(20);
    Captions(*this, PHD, {{"Арх. №", kLandscape - 260, 2, 50}, {"Стр.", kLandscape - 80, 2, 40}});
    Cap(ARHLabel, "", kLandscape - 210, 2, 110);
    PageNo.SetData(report::SysDataKind::PageNumber);
    PageNo.SetBounds(kLandscape - 40, 2, 40, 16);
    Cap(F_TExt, "", 0, 2, 500);
    Title.SetHeight(50);
    Captions(*this, Title,
             {{"ПРОТОКОЛ ЗА ПРЕOБРАЗУВАНЕ НА МАТЕРИАЛ(СТОКА) ОТ ШИФЪР В ШИФЪР", 200, 4, 700}},
             true);
    Cap(NumLabel, "", 350, 26, 150);
    Cap(dataLabel, "", 550, 26, 150);
    Cap(UserName, "", kLandscape - 250, 26, 250);
    RightAligned(UserName);

    // Column edges: incoming code, name, quantity, warehouse; outgoing the same; the value.
    // The names and the warehouses share the room, two lines each.
    static constexpr int e[] = {0, 90, 240, 320, 470, 560, 710, 790, 940, kLandscape};
    Columns.SetHeight(40);
    Columns.FrameRef() = report::Frame{true, true, true, true};
    // The upper captions span a side each: 0 to 470 for the incoming item and 470 to 940 for the
    // outgoing one. The value has the last 145 units, up to 1085.
    Captions(*this, Columns,
             {{"Входящ Артикул", e[0] + 1, 2, e[4] - e[0] - 2},
              {"Изходящ (получаем)  Артикул", e[4] + 1, 2, e[8] - e[4] - 2},
              {"Обща отчетна Стойност", e[8] + 1, 2, e[9] - e[8] - 2}},
             true);
    // Both sides have the same four columns, of 90, 150, 80 and 150 units, so the starting entry 0
    // or 4 is enough to place the captions of either. They stand at 20, under the upper ones at 2.
    for (int side : {0, 4})
        Captions(*this, Columns,
                 {{"Шифър", e[side] + 1, 20, e[side + 1] - e[side] - 2},
                  {"Наименование", e[side + 1] + 1, 20, e[side + 2] - e[side + 1] - 2},
                  {"Количество", e[side + 2] + 1, 20, e[side + 3] - e[side + 2] - 2},
                  {"Склад", e[side + 3] + 1, 20, e[side + 4] - e[side + 3] - 2}},
                 true);
    Detail.SetHeight(18);
    // Pairs a text control with the name of its field, so that one loop can place the whole row by
    // position.
    struct Cell {
        report::QRDBText* F;
        const char* Field;
    };
    // The order is that of the columns: cell i goes between e[i] and e[i + 1], which takes ten
    // edges for nine cells. KumKod, cell 4, gets a left of 470 + 2 = 472 and a width of 560 - 470
    // - 4 = 86. A new column changes this list, the edges and the loop's count together.
    const Cell cells[] = {{&OtKod, "OtKod"},     {&OtName, "OtName"},     {&OtKol, "OtKol"},
                          {&OtSklad, "OtSklad"}, {&KumKod, "KumKod"},     {&KumName, "KumName"},
                          {&kumKol, "kumKol"},   {&KumSklad, "KumSklad"}, {&Suma, "Suma"}};
    for (int i = 0; i < 9; ++i)
        Fld(*cells[i].F, r, cells[i].Field, e[i] + 2, 2, e[i + 1] - e[i] - 4);
    for (report::QRDBText* f : {&OtKol, &kumKol, &Suma})
        RightAligned(*f);
    // Replaces the 18 set above: the names and the warehouses take two lines, with 4 units over
    // for the space above and below.
    Detail.SetHeight(LinesHeight(2) + 4);
    for (report::QRDBText* f : {&OtName, &OtSklad, &KumName, &KumSklad})
        FitText(*f, 2);
    ShrinkTexts(Detail);
    PFt.SetHeight(20);
    Cap(PelvaLogo, " Pelva v.98W ", kLandscape - 90, 2, 90);

    OnCreate = [this](ui::Component&) { FormCreate(); };
    QuickRep1.OnPreview = [this](report::Report&) {
        ShowPreview(*this, QuickRep1, PreviewForm::Shared);
    };
}

// The table is made here, once, and not in a CreateTables as in the other layouts, so rows can be
// added only after OnCreate has run. MakeTable is not used either: a caller that fills the same
// form again has to empty PrnCDS itself.
void TPremCodePfm::FormCreate() {
    F_TExt.SetCaption(FirmName());
    SetProductLabels(QuickRep1);
    // The masks find their columns by field name, so these strings have to match the ones in the
    // constructor's cells and the definitions below, down to the small k of kumKol.
    SetMasks(QuickRep1, MaskKind::Quantity, {"OtKol", "kumKol"});
    SetMasks(QuickRep1, MaskKind::Amount, {"Suma"});
    for (const char* f : {"OtSklad", "OtKod", "OtName"})
        PrnCDS.AddFieldDef(f, data::FieldType::String, 120);
    PrnCDS.AddFieldDef("OtKol", data::FieldType::Float);
    for (const char* f : {"KumSklad", "KumKod", "KumName"})
        PrnCDS.AddFieldDef(f, data::FieldType::String, 120);
    PrnCDS.AddFieldDef("kumKol", data::FieldType::Float);
    PrnCDS.AddFieldDef("Suma", data::FieldType::Float);
    PrnCDS.CreateDataSet();
}

bool TPremCodePfm::PreviewDocument() {
    return PreviewLayout(QuickRep1, "TPremCodePfm");
}

} // namespace printing
