// The cash document layouts.
#include "printing/CashLayouts.h"

#include <array>
#include <memory>
#include <tuple>

#include "cash/posting/CashOrderRecords.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Text.h"
#include "platform/report/LayoutSession.h"
#include "platform/report/PageRenderer.h"
#include "platform/report/PreviewModel.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"

namespace printing {

namespace {

using data::FieldType;

// Text of the PelvaLogo labels and of the logo labels built in the advance reports, kept in one
// place so that they agree.
constexpr const char* kProduct = "PELVA";

// Adds definitions only; the caller still has to call CreateDataSet once the last field is in. The
// size applies to each name in the list, so fields of different lengths need separate calls.
void Strings(data::MemTable& t, std::initializer_list<const char*> names, int size = 40) {
    for (const char* n : names)
        t.AddFieldDef(n, FieldType::String, size);
}
// Like Strings, it must run before the table's CreateDataSet.
void Floats(data::MemTable& t, std::initializer_list<const char*> names) {
    for (const char* n : names)
        t.AddFieldDef(n, FieldType::Float);
}

// A data text of a dataset on a band, owned by the form.
report::QRDBText& Data(ui::Component& form, report::QRBand& band, data::DataSet* ds,
                       const std::string& field, int x, int y, int w, int h = 16) {
    // The name is built from the band's name and the number of items already on it, so an item
    // made on DetailBand1 after three others is DetailBand1_D3. The numbers stay distinct as long
    // as items are added to a band and not taken off.
    auto& d = form.Make<report::QRDBText>(
        band.Name() + "_D" + std::to_string(band.Printables().size()), &band);
    Fld(d, ds, field, x, y, w, h);
    return d;
}
report::QRExpr& Expression(ui::Component& form, report::QRBand& band, const std::string& text,
                           int x, int y, int w) {
    // Named like the items of Data but with _E, so an expression and a data text can't get the
    // same name. Gives back a reference for callers that align or mask the item later.
    auto& e = form.Make<report::QRExpr>(
        band.Name() + "_E" + std::to_string(band.Printables().size()), &band);
    Expr(e, text, x, y, w);
    return e;
}

// Puts the mask on every data text of the fields on the report's bands.
void MaskFields(report::Report& rep, std::initializer_list<std::string_view> fields,
                const std::string& mask) {
    // Goes through the bands at the time of the call and reaches only QRDBText items; expressions
    // such as SUM need a SetMask of their own. The whole field name is compared, so "Sum" does not
    // cover "Suma" and both have to be listed where both print.
    for (report::QRBand* b : rep.Bands())
        for (report::QRPrintable* p : b->Printables())
            if (auto* d = dynamic_cast<report::QRDBText*>(p))
                for (std::string_view f : fields)
                    if (core::SameText(d->DataField(), f))
                        d->SetMask(mask);
}

// The postings report: debit and credit accounts with their analytics, quantities and amounts.
// The captions of the postings page that differ between the layouts.
struct PostingsCaptions {
    // The defaults serve TFRepPKO, which passes no captions. TFmRKO1Rep passes three strings in
    // braces, which are matched by position, so the order of these fields matters.
    const char* KolDt = "Кол-во ";
    const char* KolKt = "Кол-во ";
    const char* Total = "Общо :";
};

// Fills bands that the form already owns, so one routine serves both leva orders. The expressions
// address the table in their text as STB, so the dataset passed in must go by that name whatever
// the C++ variable is called. It sets the band heights itself; a caller that wants another height
// must set it afterwards.
void BuildPostings(ui::Component& form, report::Report& rep, data::MemTable& stb,
                   report::QRBand& title, report::QRBand& detail, report::QRBand& summary,
                   const PostingsCaptions& captions = {}) {
    rep.SetDataSet(&stb);
    rep.Duplex = true;
    title.SetHeight(60);
    // Starts the postings on a page of their own when they follow the order in a composite print.
    title.SetForceNewPage(true);
    Captions(form, title, {{"Счетоводно отразяване на документа", 0, 4, 700}}, true);
    Captions(form, title,
             {{"Сметка Дебит", 0, 36, 200},
              {captions.KolDt, 200, 36, 70},
              {"Дт. Ст-ст", 270, 36, 80},
              {"Сметка Кредит", 360, 36, 200},
              {captions.KolKt, 560, 36, 70},
              {"Кт. Ст-ст", 630, 36, 80}});
    detail.SetHeight(18);
    // Joins the account and its five analytics with slashes. The slashes are fixed text, so an
    // account 501 with blank analytics prints as "501/////", and the position of an analytic can
    // still be told when those before it are blank.
    Expression(form, detail,
               "STB.DtKSm+'/'+STB.DtAn1+'/'+Stb.DtAn2+'/'+Stb.DtAn3+'/'+Stb.DtAn4+'/'+Stb.DtAn5", 0,
               1, 200);
    Data(form, detail, &stb, "DtKol", 200, 1, 70);
    Data(form, detail, &stb, "DtSum", 270, 1, 80);
    Expression(form, detail,
               "STB.KtKSm+'/'+STB.KtAn1+'/'+Stb.KtAn2+'/'+Stb.KtAn3+'/'+Stb.KtAn4+'/'+Stb.KtAn5",
               360, 1, 200);
    Data(form, detail, &stb, "KtKol", 560, 1, 70);
    Data(form, detail, &stb, "KtSum", 630, 1, 80);
    summary.SetHeight(22);
    Captions(form, summary, {{captions.Total, 0, 3, 150}}, true);
    // The four totals use the same left edges and widths as the detail columns they add up (200,
    // 270, 560 and 630). Moving a column means changing its caption, its data text and its total
    // together.
    Expression(form, summary, "SUM(STB.DtKol)", 200, 3, 70);
    Expression(form, summary, "SUM(STB.DtSum)", 270, 3, 80);
    Expression(form, summary, "SUM(STB.KtKol)", 560, 3, 70);
    Expression(form, summary, "SUM(STB.KtSum)", 630, 3, 80);
    // Called once the items are on the bands, because it is given the band and not the single
    // texts.
    ShrinkTexts(detail);
    ShrinkTexts(summary);
    // The masks are read when printing starts and not when the form is built, so a layout that is
    // kept open prints with the masks the session has at that moment.
    rep.BeforePrint = [&rep](report::Report&, bool&) {
        MaskFields(rep, {"DtKol", "KtKol"}, SessionMask(MaskKind::Quantity));
        MaskFields(rep, {"DtSum", "KtSum"}, SessionMask(MaskKind::Amount));
    };
}

// The end of a currency order's layout: the firm's captions, the product labels, the masks of
// the quantities, rates and sums, and the shared preview.
void FinishCurrencyOrder(ui::Component& layout, report::Report& rep) {
    // Works on the report's finished bands, so both currency orders call this as the last step of
    // their constructors. The handlers below keep references to the form and its report; both live
    // as long as the handlers, since the report that holds them is a member of that form.
    SetFirmCaptions(rep);
    SetProductLabels(rep);
    rep.BeforePrint = [&rep](report::Report&, bool&) {
        MaskFields(rep, {"Kol"}, SessionMask(MaskKind::Quantity));
        MaskFields(rep, {"Kurs"}, SessionMask(MaskKind::Rate));
        // "Sum" is the leva value of a row and "Suma" the total from the head.
        MaskFields(rep, {"Sum", "Suma"}, SessionMask(MaskKind::Amount));
    };
    rep.OnPreview = [&layout, &rep](report::Report&) {
        ShowPreview(layout, rep, PreviewForm::Shared);
    };
}

} // namespace

// ---- TFRepPKO ----

TFRepPKO::TFRepPKO(ui::Component* owner) : ui::Form(owner, "FRepPKO") {
    // The tables get their fields before any item is bound to them. The flag is false here and
    // true in TFmRKO1Rep, in step with the fields read: PKODate in this layout, RKODate and the
    // Pln fields in the other.
    cash::MakeLevaOrderHead(HeadCDS, false);
    cash::MakeLevaOrderRows(RowsCDS);
    cash::MakePostingLines(STB);
    // RowsCDS drives the detail band, one line per row. HeadCDS is added beside it so that the
    // title, page header and summary can print fields of the order itself.
    QuickRep1.SetDataSet(&RowsCDS);
    QuickRep1.AddDataSet(&HeadCDS);
    SetCataloguePaper(QuickRep1, "TFRepPKO");
    SetCataloguePaper(QuickRep2, "TFRepPKO");
    // Width of one of the two halves printed side by side, the order on the left and its receipt
    // on the right. Together they take 718, the full width used by the single-copy layouts.
    constexpr int kSide = 359;
    TitleBand1.SetHeight(200);
    // Whatever appears on both halves is placed by this loop: x is 0 and then 359, so the number
    // prints at 60 and again at 419. Items found on one half only are added after it.
    for (int s = 0; s < 2; ++s) {
        const int x = s * kSide;
        Captions(*this, TitleBand1, {{"Предприятие", x, 2, 80}});
        Cap(s == 0 ? FName : FName1, "", x + 96, 2, kSide - 100);
        Data(*this, TitleBand1, &HeadCDS, "NumDoc", x + 60, 52, 100);
        Data(*this, TitleBand1, &HeadCDS, "PKODate", x + 220, 52, 100);
    }
    Captions(*this, TitleBand1, {{"ПРИХОДЕН КАСОВ ОРДЕР", 0, 24, kSide}}, true);
    Captions(*this, TitleBand1,
             {{"Номер:", 0, 52, 60},
              {"Дата:", 180, 52, 40},
              {"Да се приеме от:", 0, 72, 110},
              {"Адрес:", 0, 90, 110},
              {"Паспорт:", 0, 108, 110},
              {"ЕГН:", 180, 108, 40},
              {"За:", 0, 126, 110},
              {"Направление:", 0, 162, 110}});
    FitText(Data(*this, TitleBand1, &HeadCDS, "LName", 110, 72, kSide - 114), 2);
    FitText(Data(*this, TitleBand1, &HeadCDS, "LAddr", 110, 90, kSide - 114), 2);
    Data(*this, TitleBand1, &HeadCDS, "LPass", 110, 108, 70);
    Data(*this, TitleBand1, &HeadCDS, "LEGN", 220, 108, 120);
    // The text is 34 high, from 126 to 160, and so ends just above the row at 162.
    Data(*this, TitleBand1, &HeadCDS, "text", 110, 126, kSide - 114, 34).SetWordWrap(true);
    Data(*this, TitleBand1, &HeadCDS, "NaprL", 110, 162, kSide - 114);
    Captions(*this, TitleBand1, {{"КВИТАНЦИЯ", kSide, 24, kSide}}, true);
    Captions(*this, TitleBand1,
             {{"към приходен касов ордер", kSide, 40, kSide},
              {"Номер:", kSide, 52, 60},
              {"Дата:", kSide + 180, 52, 40},
              {"Получих от:", kSide, 72, 110},
              {"За:", kSide, 126, 110}});
    FitText(Data(*this, TitleBand1, &HeadCDS, "LName", kSide + 110, 72, kSide - 114), 2);
    Data(*this, TitleBand1, &HeadCDS, "text", kSide + 110, 126, kSide - 114, 34).SetWordWrap(true);
    // The name and the address take two lines each; the rows under them move down.
    ShiftBelow(TitleBand1, 108, 14);
    // The limits run from the lowest row upwards, so that each still means the position given
    // above. The row at 108 moves by 14, 14 and 4 to 140, the address from 90 to 108. In the
    // opposite order the address would already stand at 108 when that limit is applied, and would
    // be moved once too often.
    ShiftBelow(TitleBand1, 90, 14);
    ShiftBelow(TitleBand1, 52, 4);
    ShrinkTexts(TitleBand1);

    ColumnHeader1.SetHeight(20);
    ColumnHeader1.FrameRef() = report::Frame{true, true, false, false};
    // Fixed room for an explanation of two lines on every row, with one unit above it and one
    // below. A row with a short text keeps the same height.
    DetailBand1.SetHeight(LinesHeight(2) + 2);
    for (int s = 0; s < 2; ++s) {
        const int x = s * kSide;
        Captions(
            *this, ColumnHeader1,
            {{"№", x, 2, 30}, {"Пояснителен текст:", x + 32, 2, 220}, {"Сума:", x + 260, 2, 90}});
        Data(*this, DetailBand1, &RowsCDS, "Num", x, 1, 30);
        FitText(Data(*this, DetailBand1, &RowsCDS, "text", x + 32, 1, 226), 2);
        RightAligned(Data(*this, DetailBand1, &RowsCDS, "Sum", x + 260, 1, 90));
    }
    PageHeader1.SetHeight(18);
    Captions(*this, PageHeader1, {{"Стр.", kSide - 60, 1, 30}, {"Стр.", 2 * kSide - 60, 1, 30}});
    for (int s = 0; s < 2; ++s) {
        // The two page numbers need distinct names, PageNo0 and PageNo1. They start at 329 and
        // 688, right where their captions end (299 + 30 and 658 + 30).
        auto& p = Make<report::QRSysData>("PageNo" + std::to_string(s), &PageHeader1);
        p.SetBounds((s + 1) * kSide - 30, 1, 30, 16);
    }
    Captions(*this, PageHeader1, {{"Арх. номер", 0, 1, 70}});
    Data(*this, PageHeader1, &HeadCDS, "arh", 72, 1, 120);

    SummaryBand1.SetHeight(150);
    for (int s = 0; s < 2; ++s) {
        const int x = s * kSide;
        Captions(*this, SummaryBand1,
                 {{"Срещу:", x, 2, 60}, {"Сумата:", x, 20, 60}, {"Словом:", x, 38, 60}});
        FitText(Data(*this, SummaryBand1, &HeadCDS, "NmWidDoc", x + 62, 2, kSide - 66), 2);
        Data(*this, SummaryBand1, &HeadCDS, "Suma", x + 62, 20, 120);
        FitText(Data(*this, SummaryBand1, &HeadCDS, "SumaText", x + 62, 38, kSide - 66), 2);
    }
    Captions(*this, SummaryBand1,
             {{"Гл. счетоводител:", 0, 76, 120},
              {"Получил сумата (касиер):", 0, 96, 160},
              {"Касиер:", kSide, 76, 60},
              {"подпис", kSide + 60, 96, 60},
              {"печат", kSide + 200, 96, 60}});
    FitText(Data(*this, SummaryBand1, &HeadCDS, "MOLtext", 175, 96, 180), 2);
    Cap(QRLabel28, "Печат", 0, 124, 50);
    // The print time is set on both halves, since the order and the receipt are separated after
    // printing.
    QRSysData3.SetData(report::SysDataKind::DateTime);
    QRSysData3.SetBounds(50, 124, 130, 16);
    Cap(QRLabel43, "Печат", kSide, 124, 50);
    QRSysData4.SetData(report::SysDataKind::DateTime);
    QRSysData4.SetBounds(kSide + 50, 124, 130, 16);
    Cap(PelvaLogo, kProduct, 200, 124, 150);
    // The document and the one who took the money take two lines each.
    ShiftBelow(SummaryBand1, 124, 14);
    // The lower limit was applied first, as in the title band. The signature rows at 76 and 96
    // move once, by 14, while the stamp row at 124 moves twice, by 28, to clear both two-line
    // texts above it.
    ShiftBelow(SummaryBand1, 20, 14);
    SetProductLabels(QuickRep1);
    QuickRep1.BeforePrint = [this](report::Report&, bool&) {
        MaskFields(QuickRep1, {"Sum"}, SessionMask(MaskKind::Amount));
    };
    // Sends the report's preview to the shared window instead of one of its own.
    QuickRep1.OnPreview = [this](report::Report&) {
        ShowPreview(*this, QuickRep1, PreviewForm::Shared);
    };

    BuildPostings(*this, QuickRep2, STB, TitleBand2, DetailBand2, SummaryBand2);
    // The order comes first and its postings second; this sequence is the page order of the
    // composite print.
    QRCR.Reports = {&QuickRep1, &QuickRep2};
    QRCR.OnAddReports = [this](report::QRCompositeReport& c) {
        c.Reports.push_back(&QuickRep1);
        c.Reports.push_back(&QuickRep2);
    };
}

// ---- TFmRKO1Rep ----

TFmRKO1Rep::TFmRKO1Rep(ui::Component* owner) : ui::Form(owner, "FmRKO1Rep") {
    cash::MakeLevaOrderHead(HeadCDS, true);
    cash::MakeLevaOrderRows(RowsCDS);
    cash::MakePostingLines(STB);
    QuickRep1.SetDataSet(&RowsCDS);
    QuickRep1.AddDataSet(&HeadCDS);
    SetCataloguePaper(QuickRep1, "TFmRKO1Rep");
    SetCataloguePaper(QuickRep2, "TFmRKO1Rep");
    // This order prints one copy across the whole width, so positions are plain offsets and the
    // page number sits against the right edge, from 678 to 718.
    constexpr int kW = 718;
    TitleBand1.SetHeight(218);
    Captions(*this, TitleBand1, {{"Арх. номер", 0, 2, 80}, {"Стр.:", kW - 80, 2, 40}});
    Data(*this, TitleBand1, &HeadCDS, "Arh", 82, 2, 150);
    PageNo.SetData(report::SysDataKind::PageNumber);
    PageNo.SetBounds(kW - 40, 2, 40, 16);
    Captions(*this, TitleBand1, {{"Предприятие", 0, 20, 80}});
    Cap(FirmaName, "", 100, 20, 500);
    Captions(*this, TitleBand1, {{"РАЗХОДЕН КАСОВ ОРДЕР", 0, 40, kW}}, true);
    Captions(*this, TitleBand1,
             {{"Номер:", 0, 70, 60},
              {"Дата:", 240, 70, 40},
              {"Да се брои на: ", 0, 90, 110},
              {"Адрес:", 0, 108, 110},
              {"Личен паспорт:", 0, 126, 110},
              {"ЕГН:", 300, 126, 40},
              {"Представител на: ", 0, 144, 110},
              {"Пълномощно:", 400, 144, 90},
              {"За:", 0, 162, 110},
              {"Напраление:", 0, 198, 110}});
    Data(*this, TitleBand1, &HeadCDS, "NumDoc", 60, 70, 150);
    Data(*this, TitleBand1, &HeadCDS, "RKODate", 280, 70, 100);
    Data(*this, TitleBand1, &HeadCDS, "LName", 110, 90, 600);
    Data(*this, TitleBand1, &HeadCDS, "LAddr", 110, 108, 600);
    Data(*this, TitleBand1, &HeadCDS, "LPass", 110, 126, 180);
    Data(*this, TitleBand1, &HeadCDS, "LEGN", 340, 126, 150);
    Data(*this, TitleBand1, &HeadCDS, "PlnFrom", 110, 144, 280);
    Data(*this, TitleBand1, &HeadCDS, "PlnN", 490, 144, 120);
    Data(*this, TitleBand1, &HeadCDS, "PlnDate", 612, 144, 100);
    // Wraps within 34 units, from 162 to 196, which leaves the row at 198 free. A greater height
    // here would print over that row.
    Data(*this, TitleBand1, &HeadCDS, "text", 110, 162, 600, 34).SetWordWrap(true);
    Data(*this, TitleBand1, &HeadCDS, "NaprL", 110, 198, 600);
    ColumnHeader1.SetHeight(20);
    ColumnHeader1.FrameRef() = report::Frame{true, true, false, false};
    Captions(*this, ColumnHeader1,
             {{"№:", 0, 2, 30}, {"Текст:", 32, 2, 500}, {"Сума:", 600, 2, 110}});
    DetailBand1.SetHeight(18);
    Data(*this, DetailBand1, &RowsCDS, "Num", 0, 1, 30);
    Data(*this, DetailBand1, &RowsCDS, "text", 32, 1, 560);
    RightAligned(Data(*this, DetailBand1, &RowsCDS, "Sum", 600, 1, 110));
    SMMBND.SetHeight(150);
    Captions(*this, SMMBND,
             {{"Сумата:", 0, 2, 60},
              {"Словом:", 0, 20, 60},
              {"Гл. счетоводител:", 0, 58, 120},
              {"Ръководител:", 360, 58, 100},
              {"Получил сумата:", 0, 78, 120},
              {"Броил сумата:", 360, 78, 100}});
    Data(*this, SMMBND, &HeadCDS, "Suma", 62, 2, 150);
    // The amount in words may wrap down to 52; the signatures start at 58.
    Data(*this, SMMBND, &HeadCDS, "SumaText", 62, 20, 640, 32).SetWordWrap(true);
    Cap(GlavSchet_Name, "", 120, 58, 230);
    Cap(FBoss_Text, "", 460, 58, 250);
    // The cashier who counted the money, under its caption, wrapping when long.
    FitText(Data(*this, SMMBND, &HeadCDS, "MOLtext", 460, 96, 250), 2);
    Cap(QRLabel25, "Печат", 0, 132, 50);
    QRSysData3.SetData(report::SysDataKind::DateTime);
    QRSysData3.SetBounds(50, 132, 130, 16);
    Cap(Telefon, "", 190, 132, 200);
    Cap(PelvaLogo, kProduct, 560, 132, 150);
    ShrinkTexts(TitleBand1);
    // An order without rows still prints, with its head, total and signatures; otherwise an empty
    // RowsCDS would give no page.
    QuickRep1.PrintIfEmpty = true;
    QuickRep1.BeforePrint = [this](report::Report&, bool&) {
        MaskFields(QuickRep1, {"Sum"}, SessionMask(MaskKind::Amount));
    };
    QuickRep1.OnPreview = [this](report::Report&) {
        ShowPreview(*this, QuickRep1, PreviewForm::Shared);
    };
    BuildPostings(*this, QuickRep2, STB, TitleBand2, DetailBand2, SummaryBand2,
                  {"Дт. Кол-во ", "Кт. Кол-во ", "Общо за документа:"});
    // BuildPostings has set this height to 22, so the larger value must come after that call. The
    // stamp row below sits at 24 and is 16 high, so it needs 40 of the 44.
    SummaryBand2.SetHeight(44);
    Cap(QRLabel28, "Печат", 0, 24, 50);
    QRSysData2.SetData(report::SysDataKind::DateTime);
    QRSysData2.SetBounds(50, 24, 130, 16);
    Cap(Tel1, "", 190, 24, 200);
    Cap(PelvaLogo1, kProduct, 560, 24, 150);
    SetProductLabels(QuickRep1);
    SetProductLabels(QuickRep2);
    // The firm's telephone, printed even when it is empty.
    const std::string phone = common::FirmText("f_tel");
    // Set after SetProductLabels has gone over both reports, so that the firm's telephone is the
    // last caption these two labels receive.
    Telefon.SetCaption(phone);
    Tel1.SetCaption(phone);
    QRCmps.Reports = {&QuickRep1, &QuickRep2};
    QRCmps.OnAddReports = [this](report::QRCompositeReport& c) {
        c.Reports.push_back(&QuickRep1);
        c.Reports.push_back(&QuickRep2);
    };
}

TFmRKO1Rep::~TFmRKO1Rep() {
    ClearTmpTb();
}

// Empties the posting lines only when the form was used for the composite print and the table is
// open. Without CompositePrint the lines are left as they are. The destructor calls this too, so
// closing the form has the same effect.
void TFmRKO1Rep::ClearTmpTb() {
    if (CompositePrint && STB.Active())
        STB.EmptyDataSet();
}

// CompositePrint must be set before this call. With it, the window shows the order together with
// its postings; without it, QuickRep1 goes alone through its OnPreview handler to the shared
// window.
void TFmRKO1Rep::Preview() {
    if (CompositePrint)
        report::OpenPreviewWindow(*this, QRCmps);
    else
        QuickRep1.Preview();
}

// ---- TValPKO_Rep ----

int TValPKO_Rep::RowHeight(const std::string& text, int nameLines) {
    // 19 for a name of one line, 14 more for a second line and 18 for an explanation. One line
    // without explanation gives 19, two lines with one give 19 + 14 + 18 = 51. A text of blanks
    // counts as none. Called with an empty text, it gives the top of the explanation.
    return 19 + 14 * (nameLines - 1) + (core::Trim(text).empty() ? 0 : 18);
}

// Measures the name wrapped to the label's width and compares it with a single line. With a line
// of 14 the limit is 21, so a height of 14 gives 1 and 28 gives 2. The result stops at 2, the
// number of lines the name is fitted to, and is 1 when the font measures as zero.
int TValPKO_Rep::NameLines(const report::QRCustomLabel& name, const std::string& text) {
    if (text.empty())
        return 1;
    // A capital and a letter with a descender, so that the sample has the full height of a line.
    const double line = report::MeasureText(name.GetFont(), "Ay", 0).Height;
    const double h = report::MeasureTextHeight(name.GetFont(), text, name.Width());
    return line > 0 && h > line * 1.5 ? 2 : 1;
}

TValPKO_Rep::TValPKO_Rep(ui::Component* owner) : ui::Form(owner, "ValPKO_Rep") {
    cash::MakeCurrencyOrderHead(HeadCDS);
    cash::MakeCurrencyOrderRows(RowsCDS);
    QuickRep1.SetDataSet(&RowsCDS);
    QuickRep1.AddDataSet(&HeadCDS);
    SetCataloguePaper(QuickRep1, "TValPKO_Rep");
    // Half of a page 1046 wide; the order stands on the left and the receipt on the right, with
    // the same columns on both.
    constexpr int kSide = 523;
    PageHeader1.SetHeight(230);
    for (int s = 0; s < 2; ++s) {
        const int x = s * kSide;
        Cap(s == 0 ? F_text : F_Text1, "", x, 2, kSide - 10);
        Data(*this, PageHeader1, &HeadCDS, "NumDoc", x + 60, 60, 110);
        Data(*this, PageHeader1, &HeadCDS, "PKODate", x + 230, 60, 100);
        Captions(*this, PageHeader1,
                 {{"В А Л У Т А", x, 180, 160},
                  {"Шифър", x, 198, 36},
                  {"Вид", x + 36, 198, 200},
                  {"Количество:", x + 238, 190, 74},
                  {"Курс:", x + 314, 190, 86}});
        // Made by hand and not through Captions because the label itself is needed for the
        // two-line fit. The half's number keeps the two names apart.
        auto& value = Make<report::QRLabel>("ValueCap" + std::to_string(s), &PageHeader1);
        Cap(value, "Равностойност в лева:", x + 402, 190, 108);
        FitText(value, 2);
    }
    Captions(*this, PageHeader1,
             {{"ПРИХОДЕН КАСОВ ОРДЕР", 0, 22, kSide}, {"КВИТАНЦИЯ", kSide, 22, kSide}}, true);
    Captions(*this, PageHeader1,
             {{"за валута", 0, 40, kSide},
              {"Номер ", 0, 60, 60},
              {"Дата", 190, 60, 40},
              {"Да се приеме от:", 0, 80, 110},
              {"Адрес:", 0, 98, 110},
              {"Паспорт", 0, 116, 110},
              {"ЕГН", 250, 116, 40},
              {"За ", 0, 134, 40},
              {"следната валута:", 0, 160, 160},
              {"към приходен касов ордер", kSide, 40, kSide},
              {"Получих от ", kSide, 80, 110},
              {"За ", kSide, 134, 40},
              {"Номер ", kSide, 60, 60},
              {"Дата", kSide + 190, 60, 40},
              {"следната валута:", kSide, 160, 160}});
    Data(*this, PageHeader1, &HeadCDS, "LName", 110, 80, 400);
    Data(*this, PageHeader1, &HeadCDS, "LAddr", 110, 98, 400);
    Data(*this, PageHeader1, &HeadCDS, "LPass", 110, 116, 130);
    Data(*this, PageHeader1, &HeadCDS, "LEGN", 290, 116, 150);
    Data(*this, PageHeader1, &HeadCDS, "text", 40, 134, 470, 24).SetWordWrap(true);
    Data(*this, PageHeader1, &HeadCDS, "LName", kSide + 110, 80, 400);
    Data(*this, PageHeader1, &HeadCDS, "text", kSide + 40, 134, 470, 24).SetWordWrap(true);
    ShrinkTexts(PageHeader1);

    // The currency's name takes the room the figures do not need, on two lines when it is long.
    RBnd.SetHeight(37);
    // Both name items are kept for the handler below, which resizes them for every row. The
    // handler copies the array, so it doesn't depend on this local; the items belong to the form.
    std::array<report::QRDBText*, 2> names{};
    for (int s = 0; s < 2; ++s) {
        const int x = s * kSide;
        Data(*this, RBnd, &RowsCDS, "WidVal", x, 1, 36);
        names[s] = &Data(*this, RBnd, &RowsCDS, "ValName", x + 36, 1, 200);
        RightAligned(Data(*this, RBnd, &RowsCDS, "Kol", x + 238, 1, 74));
        RightAligned(Data(*this, RBnd, &RowsCDS, "Kurs", x + 314, 1, 86));
        RightAligned(Data(*this, RBnd, &RowsCDS, "Sum", x + 402, 1, 108));
    }
    // Covers the whole band, so the two-line fit of the names comes after it and is the last
    // setting they get.
    ShrinkTexts(RBnd);
    for (report::QRDBText* n : names)
        FitText(*n, 2);
    Cap(RTextCap, "Пояснение:", 0, 19, 80);
    // The explanation is printed once and runs across both halves, from 80 to 1036, unlike the
    // figures above it, which are repeated.
    Fld(RText, &RowsCDS, "Text", 80, 19, 2 * kSide - 90);
    // A long explanation wraps and the row grows under it.
    RText.SetShrinkFloor(kFitFloor);
    RText.SetWordWrap(true);
    RText.SetAutoStretch(true);
    // Runs before each row and sets every height, position and visibility again, because values
    // left by the previous row would otherwise carry over. A two-line name with an explanation
    // gives a band of 51 with the explanation at 33; a one-line name without it gives a band of 19
    // and hides both explanation items.
    RBnd.BeforePrint = [this, names](report::QRBand&, bool&) {
        const std::string text = RowsCDS.FieldByName("Text").AsString();
        // Measuring the left name is enough: both halves print the same field at the same width of
        // 200.
        const int lines = NameLines(*names[0], RowsCDS.FieldByName("ValName").AsString());
        for (report::QRDBText* n : names)
            n->SetHeight(LinesHeight(lines));
        RBnd.SetHeight(RowHeight(text, lines));
        const bool explained = !core::Trim(text).empty();
        RTextCap.SetEnabled(explained);
        RText.SetEnabled(explained);
        // The height of the row without its explanation is where the explanation begins: 19 under
        // one line, 33 under two.
        RTextCap.SetTop(RowHeight("", lines));
        RText.SetTop(RTextCap.Top());
    };

    SummaryBand1.SetHeight(120);
    for (int s = 0; s < 2; ++s) {
        const int x = s * kSide;
        Captions(*this, SummaryBand1, {{"Всичко:", x + 314, 2, 86}, {"Словом:", x, 22, 60}});
        // Right-aligned at the same place as the row values, so the total stands under its column
        // on both halves.
        RightAligned(Data(*this, SummaryBand1, &HeadCDS, "Suma", x + 402, 2, 108));
        FitText(Data(*this, SummaryBand1, &HeadCDS, "SumaText", x + 62, 22, kSide - 72), 2);
    }
    Captions(*this, SummaryBand1,
             {{"Гл. счетоводител:", 0, 60, 120},
              {"Получил сумата (касиер)", 0, 80, 160},
              {"Касиер", kSide, 60, 60},
              {"подпис", kSide + 100, 80, 60},
              {"печат", kSide + 250, 80, 60},
              {"Арх. номер", 0, 100, 80}});
    Cap(F_GlavSchet, "", 120, 60, 300);
    FitText(Data(*this, SummaryBand1, &HeadCDS, "MOLtext", 175, 80, 300), 2);
    Data(*this, SummaryBand1, &HeadCDS, "Arh", 80, 100, 150);
    Cap(PelvaLogo, kProduct, kSide, 100, 150);
    // The cashier's name at 80 may take two lines, so the archive number and the product label
    // below it make room.
    ShiftBelow(SummaryBand1, 100, 14);
    // Must stay last: it sets captions on labels that have to exist by then.
    FinishCurrencyOrder(*this, QuickRep1);
}

// ---- TValRKO_Rep ----

TValRKO_Rep::TValRKO_Rep(ui::Component* owner) : ui::Form(owner, "ValRKO_Rep") {
    // The same builders as in TValPKO_Rep, so both currency orders read the same field names. The
    // date is therefore PKODate in this layout too.
    cash::MakeCurrencyOrderHead(HeadCDS);
    cash::MakeCurrencyOrderRows(RowsCDS);
    QuickRep1.SetDataSet(&RowsCDS);
    QuickRep1.AddDataSet(&HeadCDS);
    SetCataloguePaper(QuickRep1, "TValRKO_Rep");
    constexpr int kW = 718;
    PageHeader1.SetHeight(200);
    Captions(*this, PageHeader1, {{"Предприятие:", 0, 2, 90}});
    Cap(F_Text, "", 92, 2, 500);
    Captions(*this, PageHeader1, {{"РАЗХОДЕН КАСОВ ОРДЕР", 0, 22, kW}}, true);
    Captions(*this, PageHeader1,
             {{"за валута", 0, 40, kW},
              {"Номер ", 0, 60, 60},
              {"Дата", 240, 60, 40},
              {"Да се брои на ", 0, 80, 110},
              {"Адрес", 0, 98, 110},
              {"Паспорт", 0, 116, 110},
              {"ЕГН", 300, 116, 40},
              {"следната валута:", 0, 140, 160},
              {"В А Л У Т А", 0, 158, 160},
              {"Шифър", 0, 176, 50},
              {"Вид", 50, 176, 150},
              {"Количество:", 210, 168, 110},
              {"Валутен Курс:", 330, 168, 110},
              {"Равностойност в лева:", 450, 168, 180}});
    Data(*this, PageHeader1, &HeadCDS, "NumDoc", 60, 60, 150);
    Data(*this, PageHeader1, &HeadCDS, "PKODate", 280, 60, 100);
    Data(*this, PageHeader1, &HeadCDS, "LName", 110, 80, 600);
    Data(*this, PageHeader1, &HeadCDS, "LAddr", 110, 98, 600);
    Data(*this, PageHeader1, &HeadCDS, "LPass", 110, 116, 180);
    Data(*this, PageHeader1, &HeadCDS, "LEGN", 340, 116, 150);
    // The height is fixed for a name of two lines. There is no explanation under the row here, so
    // the per-row calculation of TValPKO_Rep isn't needed.
    DetailBand1.SetHeight(LinesHeight(2) + 3);
    Data(*this, DetailBand1, &RowsCDS, "WidVal", 0, 1, 50);
    FitText(Data(*this, DetailBand1, &RowsCDS, "ValName", 50, 1, 150), 2);
    RightAligned(Data(*this, DetailBand1, &RowsCDS, "Kol", 210, 1, 110));
    RightAligned(Data(*this, DetailBand1, &RowsCDS, "Kurs", 330, 1, 110));
    RightAligned(Data(*this, DetailBand1, &RowsCDS, "Sum", 450, 1, 180));
    SummaryBand1.SetHeight(170);
    Captions(*this, SummaryBand1,
             {{"Всичко:", 330, 2, 110},
              {"Словом:", 0, 22, 60},
              {"Гл. счетоводител:", 0, 60, 120},
              {"Броил сумата (касиер)", 0, 80, 160},
              {"Ръководител:", 360, 60, 100},
              {"Получих валутата и декларирам, че са ми известни задълженията по отчитането й.", 0,
               104, kW},
              {"Подпис:", 360, 124, 60}});
    // Shares left edge and width with the value column (450, 180), so the total lines up under it.
    RightAligned(Data(*this, SummaryBand1, &HeadCDS, "Suma", 450, 2, 180));
    Data(*this, SummaryBand1, &HeadCDS, "SumaText", 62, 22, 640, 32).SetWordWrap(true);
    Cap(F_GlavSchet, "", 120, 60, 230);
    FitText(Data(*this, SummaryBand1, &HeadCDS, "MOLtext", 175, 80, 180), 2);
    Cap(F_Boss, "", 460, 60, 250);
    Data(*this, SummaryBand1, &HeadCDS, "text", 0, 144, kW, 18);
    Cap(PelvaLogo, kProduct, 560, 150, 150);
    // Clears the second line of the cashier's name at 80. Everything from the declaration at 104
    // downwards moves by 14, and the distances between those rows stay as they were.
    ShiftBelow(SummaryBand1, 104, 14);
    FinishCurrencyOrder(*this, QuickRep1);
}

// ---- TFmRKO_Rep ----

TFmRKO_Rep::TFmRKO_Rep(ui::Component* owner) : ui::Form(owner, "FmRKO_Rep") {
    // A single table holds the whole order, with no separate rows. The form is therefore laid out
    // on the detail band and prints once for each record of Table1.
    cash::MakePaymentOrderTable(Table1);
    Table1.Name = "Table1";
    QuickRep1.SetDataSet(&Table1);
    SetCataloguePaper(QuickRep1, "TFmRKO_Rep");
    constexpr int kW = 718;
    DetailBand1.SetHeight(330);
    Captions(*this, DetailBand1, {{"Предприятие", 0, 2, 80}});
    Cap(F_Text, "", 100, 2, 500);
    Captions(*this, DetailBand1, {{"РАЗХОДЕН КАСОВ ОРДЕР", 0, 24, kW}}, true);
    Captions(*this, DetailBand1,
             {{"Номер ", 0, 52, 60},
              {"Дата", 240, 52, 40},
              {"Да се брой на ", 0, 72, 110},
              {"Адрес", 0, 90, 110},
              {"Личен паспорт", 0, 108, 110},
              {"ЕГН", 300, 108, 40},
              {"Представител на ", 0, 126, 110},
              {"Пълномощно", 0, 144, 110},
              {"от", 300, 144, 30},
              {"За ", 0, 162, 110},
              {"Сумата", 0, 198, 60},
              {"Словом", 0, 216, 60},
              {"Гл. счетоводител", 0, 256, 120},
              {"Ръководител", 360, 256, 100},
              {"Получил сумата", 0, 276, 120},
              {"Бройл сумата", 360, 276, 100},
              {"Арх. номер", 0, 300, 80}});
    Data(*this, DetailBand1, &Table1, "NumDoc", 60, 52, 150);
    Data(*this, DetailBand1, &Table1, "RKODate", 280, 52, 100);
    Data(*this, DetailBand1, &Table1, "LName", 110, 72, 600);
    Data(*this, DetailBand1, &Table1, "LAddr", 110, 90, 600);
    Data(*this, DetailBand1, &Table1, "LPass", 110, 108, 180);
    Data(*this, DetailBand1, &Table1, "LEGN", 340, 108, 150);
    Data(*this, DetailBand1, &Table1, "PlnFrom", 110, 126, 600);
    Data(*this, DetailBand1, &Table1, "PlnN", 110, 144, 180);
    Data(*this, DetailBand1, &Table1, "Plndate", 330, 144, 100);
    Data(*this, DetailBand1, &Table1, "Text", 110, 162, 600, 34).SetWordWrap(true);
    Data(*this, DetailBand1, &Table1, "NmWidDoc", 110, 180, 600);
    Data(*this, DetailBand1, &Table1, "Suma", 62, 198, 150);
    Data(*this, DetailBand1, &Table1, "SumaText", 62, 216, 640, 32).SetWordWrap(true);
    Cap(F_GlavSchet, "", 120, 256, 230);
    Cap(F_Boss, "", 460, 256, 250);
    FitText(Data(*this, DetailBand1, &Table1, "MOLtext", 460, 276, 250), 2);
    Data(*this, DetailBand1, &Table1, "arh", 80, 300, 150);
    // Only the archive number lies this low; it moves from 300 to 314 to clear the second line of
    // the cashier's name at 276.
    ShiftBelow(DetailBand1, 300, 14);
    ShrinkTexts(DetailBand1);
    // Needs the labels created above, so it follows the layout of the band.
    SetFirmCaptions(QuickRep1);
    QuickRep1.OnPreview = [this](report::Report&) {
        ShowPreview(*this, QuickRep1, PreviewForm::Shared);
    };
}

// ---- TPrnCashFrm ----

TPrnCashFrm::TPrnCashFrm(ui::Component* owner) : ui::Form(owner, "PrnCashFrm") {
    // Ime and MrkaT are filled by LookUpNames from the codes in Id and Mrka1; the other fields
    // have to come from the caller.
    Table1.AddFieldDef("No", FieldType::Integer);
    Strings(Table1, {"Id", "Mrka1", "ARH", "Ime", "MrkaT"});
    Floats(Table1, {"Kol1", "EdCena", "ObSum", "DDSsum", "SUMBezDDS"});
    // The total expressions refer to the table by this name, as in SUM(Row.ObSum). Renaming it
    // means changing those texts as well.
    Table1.Name = "Row";
    Table1.CreateDataSet();
    QuickRep1.SetDataSet(&Table1);
    SetCataloguePaper(QuickRep1, "TPrnCashFrm");
    TitleBand1.SetHeight(60);
    // Written with the namespace because this form has a member called Cap, which hides the
    // function of that name inside the class.
    printing::Cap(F_Text, "", 0, 2, 500);
    printing::Cap(ArhLabel, "", 510, 2, 208);
    printing::Cap(QRLabel1, "3.(313.793) Отпечатване на ", 0, 22, 718, 16, true);
    printing::Cap(Cap, "Касова бележка №", 0, 40, 450, 16, true);
    printing::Cap(Dat, "От дата:", 460, 40, 250, 16, true);
    ColumnHeader1.SetHeight(34);
    ColumnHeader1.FrameRef() = report::Frame{true, true, false, false};
    Captions(*this, ColumnHeader1,
             {{"№ ред", 0, 2, 35},
              {"Шифър", 36, 2, 70},
              {"Наименование", 108, 2, 170},
              {"Мяр ка", 280, 2, 40},
              {"Коли чество", 322, 2, 60},
              {"Единична цена", 384, 2, 70},
              {"Сума за плащане", 456, 2, 80},
              {"ДДС", 538, 2, 70},
              {"Сума без ДДС", 610, 2, 80}});
    // Captions of two words take two lines.
    for (report::QRPrintable* p : ColumnHeader1.Printables())
        if (auto* l = dynamic_cast<report::QRCustomLabel*>(p))
            FitText(*l, 2);
    DetailBand1.SetHeight(18);
    Data(*this, DetailBand1, &Table1, "No", 0, 1, 35);
    Data(*this, DetailBand1, &Table1, "Id", 36, 1, 70);
    Data(*this, DetailBand1, &Table1, "Ime", 108, 1, 170);
    Data(*this, DetailBand1, &Table1, "MrkaT", 280, 1, 40);
    // Left edges and widths repeat those of the captions above, so a column has to be changed in
    // both places.
    for (auto [f, x, w] :
         {std::tuple{"Kol1", 322, 60}, std::tuple{"EdCena", 384, 70}, std::tuple{"ObSum", 456, 80},
          std::tuple{"DDSsum", 538, 70}, std::tuple{"SUMBezDDS", 610, 80}})
        RightAligned(Data(*this, DetailBand1, &Table1, f, x, 1, w));
    SummaryBand1.SetHeight(22);
    Captions(*this, SummaryBand1, {{"Общо:", 384, 3, 70}}, true);
    // The references are kept because MaskFields skips expressions; the handler below sets the
    // masks of both totals directly.
    report::QRExpr& total = Expression(*this, SummaryBand1, "SUM(Row.ObSum)", 456, 3, 80);
    report::QRExpr& vat = Expression(*this, SummaryBand1, "SUM(Row.DDSSum)", 538, 3, 70);
    RightAligned(total);
    RightAligned(vat);
    ShrinkTexts(DetailBand1);
    ShrinkTexts(SummaryBand1);
    SetFirmCaptions(QuickRep1);
    // The captured references lead to items owned by the form, so they remain valid after the
    // constructor has returned.
    QuickRep1.BeforePrint = [this, &total, &vat](report::Report&, bool&) {
        MaskFields(QuickRep1, {"Kol1"}, SessionMask(MaskKind::Quantity));
        MaskFields(QuickRep1, {"EdCena"}, SessionMask(MaskKind::Price));
        MaskFields(QuickRep1, {"ObSum", "DDSsum", "SUMBezDDS"}, SessionMask(MaskKind::Amount));
        total.SetMask(SessionMask(MaskKind::Amount));
        vat.SetMask(SessionMask(MaskKind::Amount));
    };
    QuickRep1.OnPreview = [this](report::Report&) {
        ShowPreview(*this, QuickRep1, PreviewForm::Shared);
    };
}

// Call it after the rows are filled and before the preview, otherwise the name and unit columns
// stay as they were. It asks the server for up to two names per row, and repeated codes are looked
// up again.
void TPrnCashFrm::LookUpNames() {
    // The name of a code from a catalogue; "" when it has none.
    auto name = [](const char* table, const std::string& id) -> std::string {
        std::unique_ptr<data::MemTable> rows;
        // A blank code gives an empty name without a call to the server, and so does a failed
        // query. The code travels as the parameter :id, while the table name is joined into the
        // statement, so it must remain one of the fixed names passed below.
        if (core::Trim(id).empty() ||
            !common::ServerSqlTable(std::string("SELECT text_text FROM DBKart.") + table +
                                        " WHERE id = :id",
                                    {{"id", core::Trim(id)}}, 1, rows))
            return {};
        rows->Open();
        return rows->IsEmpty() ? std::string() : rows->Fields(0).AsString();
    };
    // Each row is put into edit mode and posted before moving on, so that both names are stored
    // together.
    for (Table1.First(); !Table1.Eof(); Table1.Next()) {
        Table1.Edit();
        Table1.FieldByName("Ime").SetValue(name("mat", Table1.FieldByName("Id").AsString()));
        Table1.FieldByName("MrkaT").SetValue(name("mrka", Table1.FieldByName("Mrka1").AsString()));
        Table1.Post();
    }
    // The loop ends past the last row; this puts the table back at the start for whoever reads it
    // next.
    Table1.First();
}

// ---- advance reports ----

TfmRepValOtchet::TfmRepValOtchet(ui::Component* owner, std::string name)
    : ui::Form(owner, std::move(name)) {
    // The fields serve both advance reports. TfmRepAVOtchet derives from this form, passes its own
    // name to the constructor and rearranges what is built here.
    Strings(RowsCDS,
            {"Napravl", "NomDoc", "DataDoc", "Dop", "VidValuta", "VidDoc", "An5", "Kontragname"});
    Floats(RowsCDS, {"KolValuta", "Kurs", "KolRealValuta", "Stoin"});
    RowsCDS.Name = "RowsCDS";
    RowsCDS.CreateDataSet();
    QuickRep1.SetDataSet(&RowsCDS);
    // The paper is looked up under this name for the derived report as well, since the name is
    // fixed here and not taken from the constructor's argument.
    SetCataloguePaper(QuickRep1, "TfmRepValOtchet");
    TitleBand1.SetHeight(80);
    Cap(Title, "АВАНСОВ ОТЧЕТ ЗА ВАЛУТА", 0, 22, 718, 16, true);
    Title.SetAlignment(ui::TextAlignment::Center);
    Cap(F_Text, "", 0, 2, 400);
    Captions(*this, TitleBand1, {{"звено", 420, 2, 50}, {"№", 0, 44, 20}, {"Дата:", 150, 44, 40}});
    Cap(QRLabel26, "", 20, 44, 125);
    Cap(QRLabel27, "", 190, 44, 105);
    Cap(QRLabel6, "на ", 300, 44, 195);
    // The advance's date follows its number in QRLabel7.
    Cap(QRLabel7, "аванс №", 0, 62, 400);
    Cap(QRLabel8, "", 420, 62, 298);
    Cap(ARHNL, "", 500, 44, 200);
    ColumnHeader1.SetHeight(20);
    ColumnHeader1.FrameRef() = report::Frame{true, true, false, false};
    Captions(
        *this, ColumnHeader1,
        {{"№", 0, 2, 30}, {"№ док.", 210, 2, 60}, {"Дата", 272, 2, 70}, {"стойност", 640, 2, 78}});
    Cap(VidDocCap, "Вид документ", 32, 2, 176);
    // The five currency captions are made one by one, not through Captions, because their
    // addresses are collected below.
    auto& c1 = Make<report::QRLabel>("ColKol", &ColumnHeader1);
    Cap(c1, "колич.", 344, 2, 70);
    auto& c2 = Make<report::QRLabel>("ColKurs", &ColumnHeader1);
    Cap(c2, "кр. курс", 416, 2, 70);
    auto& c3 = Make<report::QRLabel>("ColReal", &ColumnHeader1);
    Cap(c3, "количество", 488, 2, 70);
    auto& c4 = Make<report::QRLabel>("ColVal", &ColumnHeader1);
    Cap(c4, "валута", 560, 2, 40);
    auto& c5 = Make<report::QRLabel>("ColText", &ColumnHeader1);
    Cap(c5, "текст", 600, 2, 40);
    DetailBand1.SetHeight(18);
    Data(*this, DetailBand1, &RowsCDS, "Napravl", 0, 1, 30);
    Expr(VidDocExpr, "RowsCDS.VidDoc + ' - ' + RowsCDS.An5", 32, 1, 176);
    // Takes the same place as VidDocExpr, so just one of the two may be enabled. Here it is the
    // expression; TfmRepAVOtchet switches to the contractor's name.
    Fld(Kontragname, &RowsCDS, "Kontragname", 32, 1, 176);
    Kontragname.SetEnabled(false);
    Data(*this, DetailBand1, &RowsCDS, "NomDoc", 210, 1, 60);
    Data(*this, DetailBand1, &RowsCDS, "DataDoc", 272, 1, 70);
    // Holds the five captions and then the five data texts of the currency columns, so that the
    // derived report can switch the columns off as a group. The pointers don't own the items; the
    // form does.
    currencyItems_ = {&c1, &c2, &c3, &c4, &c5};
    for (auto [f, x, w] : {std::tuple{"KolValuta", 344, 70}, std::tuple{"Kurs", 416, 70},
                           std::tuple{"KolRealValuta", 488, 70}, std::tuple{"VidValuta", 560, 40},
                           std::tuple{"Dop", 600, 40}})
        currencyItems_.push_back(&Data(*this, DetailBand1, &RowsCDS, f, x, 1, w));
    RightAligned(Data(*this, DetailBand1, &RowsCDS, "Stoin", 640, 1, 78));
    ShrinkTexts(ColumnHeader1);
    ShrinkTexts(DetailBand1);
    SummaryBand1.SetHeight(110);
    Captions(*this, SummaryBand1, {{"Сума на отчета:", 400, 2, 120}});
    Expr(SumExpr, "SUM(RowsCDS.KolRealValuta)", 520, 2, 100);
    Cap(AvansSumCap, "Сума на аванса:", 0, 24, 150);
    Cap(OtchetenoCap, "Отчетено:", 0, 42, 150);
    Cap(OstatakCap, "Остатък:", 0, 60, 150);
    Cap(AvansSumL, "", 150, 24, 150);
    Cap(OtchetenoL, "", 150, 42, 150);
    Cap(OstatakL, "", 150, 60, 150);
    Captions(*this, SummaryBand1,
             {{"Счетоводител:....................................", 0, 86, 300},
              {"Касиер:....................................", 400, 86, 300}});
    // The last page's labels: in the page footer, and on the last page under the summary.
    for (report::QRBand* band :
         {static_cast<report::QRBand*>(&PGFt), static_cast<report::QRBand*>(&ChildBand1)}) {
        band->SetHeight(20);
        // The same set of labels is made on two bands, so the band's name goes into each item's
        // name to keep them distinct.
        auto& logo = Make<report::QRLabel>(band->Name() + "_Logo", band);
        Cap(logo, kProduct, 0, 2, 150);
        auto& maker = Make<report::QRLabel>(band->Name() + "_Maker", band);
        Cap(maker, report::LayoutSession().SupportPhone, 160, 2, 250);
        Captions(*this, *band, {{"Печат", 420, 2, 50}});
        auto& when = Make<report::QRSysData>(band->Name() + "_Printed", band);
        when.SetData(report::SysDataKind::DateTime);
        when.SetBounds(470, 2, 150, 16);
    }
    // Stays off until the summary has been printed; the page footer carries these labels on the
    // pages before that.
    ChildBand1.SetEnabled(false);
    SetFirmCaptions(QuickRep1);
    SetProductLabels(QuickRep1);
    // Every generation starts with the page footer on and the summary's child off.
    QuickRep1.BeforePrint = [this](report::Report&, bool&) {
        // The summary of an earlier run leaves the two bands the other way round. Without this
        // reset, a second generation would print its pages without the footer labels.
        PGFt.SetEnabled(true);
        ChildBand1.SetEnabled(false);
        MaskFields(QuickRep1, {"KolValuta", "KolRealValuta"}, SessionMask(MaskKind::Quantity));
        MaskFields(QuickRep1, {"Kurs"}, SessionMask(MaskKind::Rate));
        MaskFields(QuickRep1, {"Stoin"}, SessionMask(MaskKind::Amount));
    };
    SummaryBand1.AfterPrint = [this](report::QRBand&, bool printed) {
        // A summary that was not printed changes nothing. Once it has been, the footer goes off
        // and the child band on, so the last page shows the labels directly under the summary and
        // not a second time at the bottom.
        if (!printed)
            return;
        PGFt.SetEnabled(false);
        ChildBand1.SetEnabled(true);
    };
    QuickRep1.OnPreview = [this](report::Report&) {
        ShowPreview(*this, QuickRep1, PreviewForm::Shared);
    };
}

TfmRepAVOtchet::TfmRepAVOtchet(ui::Component* owner) : TfmRepValOtchet(owner, "fmRepAVOtchet") {
    // The base constructor has already built and bound the whole layout, so this one only changes
    // captions, visibility and positions and adds a few items.
    Title.SetCaption("АВАНСОВ ОТЧЕТ");
    Captions(*this, TitleBand1, {{"БУЛСТАТ", 420, 22, 60}});
    Cap(BulSt, "", 480, 22, 200);
    VidDocCap.SetCaption("Вид документ / Номер документ / Име на Контрагент");
    // Switches off captions and data texts together; a currency column added to the base form has
    // to be put in that list to disappear here.
    for (report::QRPrintable* p : currencyItems_)
        p->SetEnabled(false);
    VidDocExpr.SetEnabled(false);
    // The wide column takes the place of the currency columns' left part; the document's number
    // and date move right into the rest of it.
    Kontragname.SetEnabled(true);
    // From 32 the column now reaches 468, just short of the document number, which moves to 470.
    Kontragname.SetWidth(436);
    VidDocCap.SetWidth(436);
    // Finds the caption by its exact text and the data text by its field, and changes left edge
    // and width while top and height stay. When nothing matches, nothing moves and no error is
    // raised, so a caption reworded in the base form has to be changed in the calls below too.
    auto moveColumn = [this](const char* caption, const char* field, int x, int w) {
        for (report::QRPrintable* p : ColumnHeader1.Printables())
            if (auto* l = dynamic_cast<report::QRLabel*>(p); l && l->Caption() == caption)
                l->SetBounds(x, l->Top(), w, l->Height());
        for (report::QRPrintable* p : DetailBand1.Printables())
            if (auto* d = dynamic_cast<report::QRDBText*>(p); d && d->DataField() == field)
                d->SetBounds(x, d->Top(), w, d->Height());
    };
    // The number takes 470 to 550 and the date 552 to 636, which fills the space up to the amount
    // at 640.
    moveColumn("№ док.", "NomDoc", 470, 80);
    moveColumn("Дата", "DataDoc", 552, 84);
    // The column summed by the base form is hidden here, so the total is taken from the amounts
    // that print. With its width of 100, a left edge of 618 makes it end at 718, the right edge of
    // the amount column.
    SumExpr.SetExpression("SUM(RowsCDS.Stoin)");
    SumExpr.SetLeft(618);
    // The two balances the caller fills print under their own captions.
    AvansSumCap.SetCaption("Сума на авансите:");
    OtchetenoCap.SetCaption("Отчетено до мемента:");
    OstatakCap.SetCaption("Остатък за отчитане:");
    // Makes room for the extra signature line at 106, below the one the base form puts at 86.
    SummaryBand1.SetHeight(128);
    Captions(*this, SummaryBand1,
             {{"Подотчетно лице:....................................", 0, 106, 300}});
}

} // namespace printing
