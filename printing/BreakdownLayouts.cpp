// Quantities and prices of the breakdown prints.
#include "printing/BreakdownLayouts.h"

#include <cmath>
#include <initializer_list>

#include "common/NumberHelpers.h"

namespace printing {

// Turns one recipe need into the three figures of a printed row. The steps build on one another:
// the unit price is rounded first and the sale price is worked out from that rounded value. Both
// masks take part in the arithmetic as well as in the display, so a different mask can change the
// result.
PreliminaryLine ComputePreliminaryNeed(const PreliminaryNeed& need, double recKol, double kol,
                                       double pointPrice, double markUp,
                                       const std::string& quantityMask,
                                       const std::string& priceMask) {
    PreliminaryLine l;
    // The net need (gross less waste) is given for recKol units and scaled to kol. With KolBrutto
    // 12, Otpadak 2, recKol 100 and kol 50 it is 10 * 50 / 100 = 5. A recipe quantity of zero
    // gives 0 instead of a division by zero.
    const double q = recKol == 0 ? 0 : (need.KolBrutto - need.Otpadak) * kol / recKol;
    l.Kol = common::RoundUpByMask(quantityMask, q);
    // The sign of Tocki chooses the meaning: zero or more is a number of points to multiply by
    // pointPrice, while a negative value is the price itself with its sign turned. Tocki 4 at
    // pointPrice 0.5 gives 2; Tocki -3.2 gives 3.2 whatever the point price is.
    const double price = need.Tocki >= 0 ? need.Tocki * pointPrice : -need.Tocki;
    l.EdCena = common::RoundUpByMask(priceMask, price);
    // markUp is a percentage added to the rounded unit price, so the two printed prices agree with
    // each other: 2.50 with markUp 20 gives 3.00 before the last rounding.
    l.ProdCena = common::RoundUpByMask(priceMask, l.EdCena + l.EdCena * markUp / 100);
    return l;
}

// The share in percent, 3 of 12 being 25. A zero kolGl yields 0, the same rule that the Share
// expression of TPRazpad_Per applies inside the report.
double BreakdownShare(double kol, double kolGl) {
    return kolGl == 0 ? 0 : kol / kolGl * 100;
}

// A zero quantity yields price 0, as the UnitPrice expression of TPRazpad_Per does.
double BreakdownUnitPrice(double stoinost, double kol) {
    return kol == 0 ? 0 : stoinost / kol;
}

} // namespace printing

#include "common/KartLookup.h"
#include "common/WorkSession.h"
#include "platform/core/Format.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"

namespace printing {

namespace {
// The column tables below end at 716, just inside this width, so a wider column has to take its
// room from its neighbours.
constexpr int kWidth = 718; // A4 portrait between margins of 10 mm

// Page footer of the breakdown prints: "Печат" with the moment, the product label and the
// support telephone.
void BreakdownFooter(ui::Component& form, report::QRBand& footer, report::QRSysData& printed,
                     report::QRLabel& logo, report::QRLabel& phone) {
    // The texts stand side by side on one line: the moment ends at 200, the label fills 300 to
    // 380, and the telephone takes the rest from 440 to the right margin.
    footer.SetHeight(20);
    Captions(form, footer, {{"Печат", 0, 2, 50}});
    printed.SetData(report::SysDataKind::DateTime);
    printed.SetBounds(50, 2, 150, 16);
    Cap(logo, " Pelva v.98W ", 300, 2, 80);
    logo.SetAlignment(ui::TextAlignment::Center);
    Cap(phone, "", 440, 2, kWidth - 440);
    RightAligned(phone);
}
} // namespace

// ---------------------------------------------------------------- breakdown document

TPrnRazpadF::TPrnRazpadF(ui::Component* owner) : ui::Form(owner, "PrnRazpadF") {
    // The expressions SUM(RepCDS.Kol) and SUM(RepCDS.Suma) refer to the dataset by this name, so a
    // change here must be repeated in them.
    RepCDS.Name = "RepCDS";
    QRep.SetDataSet(&RepCDS);
    PageHeader.SetHeight(22);
    Cap(F_Text, "", 0, 2, 400);
    Cap(QRLabel17, "Разпад", 420, 2, 200);
    Captions(*this, PageHeader, {{"Стр.", 640, 2, 30}});
    PageNo.SetBounds(670, 2, 48, 16);
    Title.SetHeight(140);
    Cap(TitleL, "РАЗПАД", 0, 2, kWidth, 20, true);
    TitleL.SetAlignment(ui::TextAlignment::Center);
    Captions(*this, Title,
             {{"Дата:", 0, 30, 110},
              {"N документ:", 360, 30, 110},
              {"По рецепта:", 0, 70, 110},
              {"Стойност:", 0, 90, 110},
              {"Количество:", 0, 110, 110}});
    Cap(QRLabel2, "Изделие разпад:", 0, 50, 110);
    // These values start blank and get their text after construction, before the preview. Their
    // left edges follow the widths of the captions beside them, 110 in the left half and 470 in
    // the right.
    Cap(QRL_Data, "", 110, 30, 200);
    Cap(QRL_NDoc, "", 470, 30, 200);
    Cap(QRL_Mat, "", 110, 50, 600);
    Cap(QRL_Recepta, "", 110, 70, 600);
    Cap(QRL_Stoinost, "", 110, 90, 200);
    Cap(QRL_KOl, "", 110, 110, 120);
    Cap(QRL_Miarka, "", 234, 110, 80);
    Columns.SetHeight(20);
    Columns.FrameRef() = report::Frame{true, true, true, true};
    Captions(*this, Columns,
             {{"Шифър/ Означение", 2, 2, 124},
              {"Наименование", 128, 2, 236},
              {"Мярка", 366, 2, 60},
              {"Количество", 428, 2, 94},
              {"Ед. цена", 524, 2, 94},
              {"Сума", 620, 2, 96}},
             true);
    Detail.SetHeight(18);
    // Each field repeats the left edge and width of its title in Columns, and the totals in
    // Summary reuse those of Kol and Suma. Move a column in all three places together.
    Fld(Kod, &RepCDS, "Kod", 2, 1, 124);
    Fld(Text, &RepCDS, "Text", 128, 1, 236);
    Fld(Miarka, &RepCDS, "Miarka", 366, 1, 60);
    Fld(Kol, &RepCDS, "Kol", 428, 1, 94);
    Fld(Cena, &RepCDS, "Cena", 524, 1, 94);
    Fld(Suma, &RepCDS, "Suma", 620, 1, 96);
    // A long code, name or unit wraps in its column and the row grows with it.
    for (report::QRDBText* t : {&Kod, &Text, &Miarka})
        WrapInRow(*t);
    ShrinkTexts(Columns);
    ShrinkTexts(Detail);
    Summary.SetHeight(110);
    Summary.FrameRef().Top = true;
    Captions(*this, Summary, {{"ВСИЧКО:", 128, 4, 200}}, true);
    // The totals are not reset after printing, since the document has no groups and the summary
    // closes the whole of it.
    Expr(SumKol, "SUM(RepCDS.Kol)", 428, 4, 94);
    Expr(SumSuma, "SUM(RepCDS.Suma)", 620, 4, 96);
    for (report::QRCustomLabel* l :
         std::initializer_list<report::QRCustomLabel*>{&Kol, &Cena, &Suma, &SumKol, &SumSuma})
        RightAligned(*l);
    Captions(*this, Summary,
             {{"Предал:", 0, 34, 60},
              {"Склад", 0, 54, 60},
              {"МОЛ:", 0, 74, 60},
              {"Приел:", 360, 34, 60},
              {"Склад", 360, 54, 60},
              {"МОЛ:", 360, 74, 60}});
    Cap(Creator, "", 60, 34, 290);
    Cap(QRL_Skl_Pred, "", 60, 54, 290);
    Cap(QRL_Mol_Pred, "", 60, 74, 290);
    Cap(QRL_Skl_Priel, "", 420, 54, 290);
    Cap(QRL_Mol_Priel, "", 420, 74, 290);
    ShrinkTexts(Title);
    ShrinkTexts(Summary);
    BreakdownFooter(*this, PageFooter, Printed, PelvaLogo, TelefonL);
    // The masks and captions are set from OnCreate and not here, so they are applied after every
    // band and field above has been built.
    OnCreate = [this](ui::Component&) { FormCreate(); };
    QRep.OnPreview = [this](report::Report&) {
        ShowPreview(*this, QRep, PreviewForm::Own, {}, "Разпад");
    };
}

void TPrnRazpadF::FormCreate() {
    SetFirmCaptions(QRep);
    SetProductLabels(QRep);
    // The components are named as text, so the compiler does not notice when one is renamed; the
    // lists here have to follow by hand.
    SetMasks(QRep, MaskKind::Quantity, {"Kol", "SumKol"});
    SetMasks(QRep, MaskKind::Price, {"Cena"});
    SetMasks(QRep, MaskKind::Amount, {"Suma", "SumSuma"});
}

bool TPrnRazpadF::PreviewDocument() {
    return PreviewLayout(QRep, "TPrnRazpadF");
}

// ---------------------------------------------------------------- breakdowns of a period

void CreateBreakdownPeriodTables(data::Session& work) {
    // Builds one table in the Temp database of the given session. The materials flag adds the
    // columns of a single material between the document columns and the product totals, which both
    // tables share.
    auto make = [&work](const char* name, bool materials) {
        data::Table t(work);
        t.SetDatabaseName("Temp");
        t.SetTableName(name);
        // A table left by an earlier run is dropped with its rows, so each run starts empty and
        // with the current columns.
        if (t.Exists())
            t.DeleteTable();
        t.AddFieldDef("ID_Glava", data::FieldType::String, 30);
        t.AddFieldDef("Sar1", data::FieldType::Integer);
        t.AddFieldDef("Sar2", data::FieldType::Integer);
        t.AddFieldDef("NDok", data::FieldType::String, 20);
        if (materials) {
            t.AddFieldDef("ID_Mat", data::FieldType::String, 30);
            t.AddFieldDef("Mat_Name", data::FieldType::String, 120);
            t.AddFieldDef("ID_Miarka", data::FieldType::String, 10);
            t.AddFieldDef("Kol", data::FieldType::Float);
            t.AddFieldDef("Stoinost", data::FieldType::Float);
        }
        t.AddFieldDef("Kol_Gl", data::FieldType::Float);
        t.AddFieldDef("Stoinost_Gl", data::FieldType::Float);
        t.CreateTable();
    };
    // The first table holds the materials used and the second the quantity and amount of the
    // product per document; OpenQuery joins them on ID_Glava. Both are left empty here and must be
    // filled before that query runs.
    make("Razpad_Period2", true);
    make("Razpad_Period3", false);
}

namespace {

// The column titles of the period report on a band.
void PeriodTitles(ui::Component& form, report::QRBand& band, int y) {
    // The positions match the fields of the Detail band in TPRazpad_Per. The titles are drawn on
    // two bands at different heights, so y is the one thing that varies.
    Captions(form, band,
             {{"Материал", 2, y, 80},
              {"Наименование", 84, y, 216},
              {"Кол-во", 302, y, 80},
              {"Стойност", 384, y, 90},
              {"Мярка", 476, y, 100},
              {"%", 578, y, 50},
              {"Ед. цена", 630, y, 86}},
             true);
}

} // namespace

// Lays out a report grouped by product: a heading with the product's totals, a row for each
// material, then a footer with the sums. Names of products and units are looked up while the bands
// print, because Query2 delivers just their ids.
TPRazpad_Per::TPRazpad_Per(ui::Component* owner)
    : ui::Form(owner, "PRazpad_Per"), Query2(common::WorkSession()) {
    // The group expression and all the SUM and IF expressions below address the query by this
    // name.
    Query2.Name = "Query2";
    QRep.SetDataSet(&Query2);
    PageHeader.SetHeight(22);
    Cap(F_Text, "", 0, 2, 300);
    Captions(*this, PageHeader,
             {{"(3-312-727). Вложени материали за изделие", 300, 2, 330}, {"Стр.", 640, 2, 30}});
    PageNo.SetBounds(670, 2, 48, 16);
    TitlesChild.SetHeight(20);
    TitlesChild.FrameRef() = report::Frame{true, true, false, false};
    PeriodTitles(*this, TitlesChild, 2);
    // The first page already has the column titles inside the Title band, so this band would print
    // them twice there.
    TitlesChild.SetEnabled(false);
    Title.SetHeight(84);
    Captions(*this, Title, {{"РАЗПАД ЗА ПЕРИОД", 0, 2, kWidth}}, true);
    Captions(*this, Title, {{"От дата", 200, 28, 60}, {"До дата", 380, 28, 60}});
    Cap(OTData, "", 262, 28, 100);
    Cap(DoData, "", 442, 28, 100);
    Cap(Klient, "", 0, 44, kWidth);
    PeriodTitles(*this, Title, 62);
    // A new group starts whenever ID_Glava changes from one row to the next. The rows must
    // therefore arrive sorted by it, which the Order By in OpenQuery ensures; otherwise a product
    // would be split into several groups with partial sums.
    GlavaGroup.SetExpression("Query2.ID_Glava");
    GlavaGroup.SetFooterBand(&GroupFooter);
    GlavaGroup.SetHeight(22);
    Captions(*this, GlavaGroup, {{"За разпад на:", 2, 3, 96}}, true);
    Fld(ID_Glava, &Query2, "ID_Glava", 100, 3, 70);
    Cap(Glava, "", 172, 3, 128, 16, true);
    Fld(Kol_Gl, &Query2, "Kol_Gl", 302, 3, 80);
    Fld(Stoinost_Gl, &Query2, "Stoinost_Gl", 384, 3, 90);
    Detail.SetHeight(18);
    Fld(ID_Mat, &Query2, "ID_Mat", 2, 1, 80);
    Fld(Mat_Name, &Query2, "Mat_Name", 84, 1, 216);
    Fld(Kol, &Query2, "Kol", 302, 1, 80);
    Fld(Stoinost, &Query2, "Stoinost", 384, 1, 90);
    Cap(Miarka, "", 476, 1, 100);
    // The quantity of the row as a percentage of the product's quantity, guarded against a zero
    // divisor: 3 of 12 prints 25.00.
    Expr(Share, "IF(Query2.Kol_Gl <> 0, Query2.Kol/Query2.Kol_Gl*100, 0)", 578, 1, 50);
    Expr(UnitPrice, "IF(Query2.Kol <> 0, Query2.Stoinost/Query2.Kol, 0)", 630, 1, 86);
    Share.SetMask("##0.00");
    UnitPrice.SetMask("##0.00");
    // Long codes and names, the product's too, wrap in their columns and the rows grow with
    // them; codes and units shrink first.
    for (report::QRCustomLabel* l : std::initializer_list<report::QRCustomLabel*>{
             &ID_Glava, &Glava, &ID_Mat, &Mat_Name, &Miarka})
        WrapInRow(*l);
    for (report::QRCustomLabel* l :
         std::initializer_list<report::QRCustomLabel*>{&ID_Glava, &ID_Mat, &Miarka})
        l->SetShrinkFloor(kFitFloor);
    ShrinkTexts(GlavaGroup);
    ShrinkTexts(Detail);
    NoMovement.SetHeight(20);
    Captions(*this, NoMovement, {{"Няма движение за избрания период", 84, 2, 400}});
    // Stays hidden unless it is enabled before the print.
    NoMovement.SetEnabled(false);
    GroupFooter.SetHeight(22);
    GroupFooter.FrameRef().Top = true;
    Captions(*this, GroupFooter, {{"ОБЩО :", 84, 3, 216}}, true);
    Expr(SumKol, "SUM(Query2.Kol)", 302, 3, 80);
    Expr(SumStoinost, "SUM(Query2.Stoinost)", 384, 3, 90);
    // Adds up the row shares with the same zero guard inside the sum. Rows of 3 and 6 for a
    // product of 12 give 25 + 50 = 75, so nothing forces the total to 100.
    Expr(SumShare, "SUM(IF(Query2.Kol_Gl <> 0, Query2.Kol / Query2.Kol_Gl * 100, 0))", 578, 3, 50);
    SumShare.SetMask("##0.00");
    // Without the reset the footer of the second product would also contain the sums of the first.
    for (report::QRExpr* e : {&SumKol, &SumStoinost, &SumShare})
        e->SetResetAfterPrint(true);
    for (report::QRCustomLabel* l : std::initializer_list<report::QRCustomLabel*>{
             &Kol_Gl, &Stoinost_Gl, &Kol, &Stoinost, &Share, &UnitPrice, &SumKol, &SumStoinost,
             &SumShare})
        RightAligned(*l);
    BreakdownFooter(*this, PageFooter, Printed, PelvaLogo, Tel1);

    // Every run starts without the titles under the page header; pages after the first have them.
    QRep.BeforePrint = [this](report::Report&, bool&) {
        TitlesChild.SetEnabled(false);
        // Emptying the cache makes every run read the names afresh, so a name changed between two
        // previews is picked up.
        names_.clear();
    };
    // Page 1 leaves the band off; page 2 turns it on and it stays on to the end of the run, until
    // BeforePrint turns it off for the next one.
    QRep.OnStartPage = [this](report::Report& r) {
        if (r.PageNumber() > 1)
            TitlesChild.SetEnabled(true);
    };
    GlavaGroup.BeforePrint = [this](report::QRBand&, bool&) {
        Glava.SetCaption(Lookup("Mat", Query2.FieldByName("ID_Glava").AsString()));
    };
    // Query2 carries the unit's id alone, so the caption has to be replaced for each row before
    // the band prints; otherwise it would keep the unit of the row before.
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        Miarka.SetCaption(Lookup("Mrka", Query2.FieldByName("ID_Miarka").AsString()));
    };
    OnCreate = [this](ui::Component&) { FormCreate(); };
    QRep.OnPreview = [this](report::Report&) { ShowPreview(*this, QRep, PreviewForm::Shared); };
}

void TPRazpad_Per::FormCreate() {
    SetFirmCaptions(QRep);
    SetProductLabels(QRep);
    // Share, SumShare and UnitPrice are absent from these lists because they keep the fixed
    // two-decimal mask set in the constructor.
    SetMasks(QRep, MaskKind::Quantity, {"Kol_Gl", "Kol", "SumKol"});
    SetMasks(QRep, MaskKind::Amount, {"Stoinost_Gl", "Stoinost", "SumStoinost"});
}

// Returns the name for an id from the cache names_, and asks KartNoToName just the first time a
// table and id pair is seen in a run.
std::string TPRazpad_Per::Lookup(const char* table, const std::string& id) {
    // The table name is part of the key because both kinds of name share one cache: id 12 in Mat
    // and id 12 in Mrka must not answer for each other.
    const std::string key = std::string(table) + '\n' + id;
    auto it = names_.find(key);
    if (it != names_.end())
        return it->second;
    std::string name;
    // A failed lookup is cached as an empty name too, so the row prints blank and the search is
    // not repeated for every further row with that id.
    if (!common::KartNoToName("DBKart", table, "Text_Text", id, name, true))
        name.clear();
    return names_.emplace(key, name).first->second;
}

void TPRazpad_Per::OpenQuery() {
    // Closing first lets the method be called again for another period.
    Query2.Close();
    // A product with several documents in Razpad_Period3 counts each of its materials once.
    Query2.SetSQL(
        "Select RP2.ID_Mat, Min(RP2.Mat_Name) as Mat_Name, Min(RP2.ID_Miarka) as ID_Miarka, "
        "cast(Sum(RP2.Kol) as float) as Kol, cast(Sum(RP2.Stoinost) as float) as Stoinost, "
        "RP2.ID_Glava, cast(Max(RP3.Kol_Gl) as float) as Kol_Gl, "
        "cast(Max(RP3.Stoinost_Gl) as float) as Stoinost_Gl "
        "From Razpad_Period2 RP2 Join (Select ID_Glava, Sum(Kol_Gl) as Kol_Gl, "
        "Sum(Stoinost_Gl) as Stoinost_Gl From Razpad_Period3 Group By ID_Glava) RP3 "
        "On RP3.ID_Glava = RP2.ID_Glava "
        "Group By RP2.ID_Glava, RP2.ID_Mat Order By RP2.ID_Glava, RP2.ID_Mat");
    Query2.Open();
}

bool TPRazpad_Per::PreviewDocument() {
    // OpenQuery is not called from here; run it first, after the period tables are filled.
    return PreviewLayout(QRep, "TPRazpad_Per");
}

// ---------------------------------------------------------------- preliminary breakdown

TPrnPredRazpadF::TPrnPredRazpadF(ui::Component* owner) : ui::Form(owner, "PrnPredRazpadF") {
    Needs.Name = "Needs";
    QRep.SetDataSet(&Needs);
    PageHeader.SetHeight(22);
    Cap(F_Text, "", 0, 2, 400);
    Captions(*this, PageHeader, {{"Предварителен разпад", 400, 2, 200}, {"Стр.", 640, 2, 30}});
    PageNo.SetBounds(670, 2, 48, 16);
    Title.SetHeight(120);
    Captions(*this, Title, {{"ПРЕДВАРИТЕЛЕН РАЗПАД", 0, 2, kWidth}}, true);
    Captions(*this, Title,
             {{"Изделие разпад:", 0, 30, 120},
              {"По рецепта:", 0, 48, 120},
              {"Количество:", 0, 66, 120},
              {"Мярка:", 0, 84, 120},
              {"Ед. цена:", 0, 102, 120}});
    Cap(QRL_Mat, "", 120, 30, 500);
    Cap(QRL_Recepta, "", 120, 48, 500);
    Cap(QRL_Kol, "", 120, 66, 200);
    Cap(QRL_Miarka, "", 120, 84, 200);
    Cap(QRL_EdCena, "", 120, 102, 200);
    Columns.SetHeight(20);
    Columns.FrameRef() = report::Frame{true, true, true, true};
    Captions(*this, Columns,
             {{"Шифър", 2, 2, 80},
              {"Наименование", 84, 2, 300},
              {"Мярка", 386, 2, 60},
              {"Количество", 448, 2, 88},
              {"Ед. цена", 538, 2, 88},
              {"Прод. цена", 628, 2, 88}},
             true);
    Detail.SetHeight(18);
    Fld(NeedID, &Needs, "NeedID", 2, 1, 80);
    Fld(Need_Text, &Needs, "Need_Text", 84, 1, 300);
    Fld(MqrkaText, &Needs, "TextS_Text", 386, 1, 60);
    // These three are labels and not data fields because their values are in no column of Needs;
    // the handler below computes them for each row.
    Cap(KolTxt, "", 448, 1, 88);
    Cap(EdCenaTxt, "", 538, 1, 88);
    Cap(Prod_CenaTxt, "", 628, 1, 88);
    for (report::QRLabel* l : {&KolTxt, &EdCenaTxt, &Prod_CenaTxt})
        RightAligned(*l);
    // A long code or name wraps in its column and the row grows with it.
    WrapInRow(NeedID);
    WrapInRow(Need_Text);
    ShrinkTexts(Detail);
    // RecKol, Kol, EdCena, Proc and the two masks are members read at print time, so they must
    // have their values before the preview starts. EdCena serves as the price of one point here,
    // not as the unit price of the row.
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        PreliminaryNeed n;
        n.KolBrutto = Needs.FieldByName("Need_KolBrutto").AsFloat();
        n.Otpadak = Needs.FieldByName("Need_Otpadak").AsFloat();
        n.Tocki = Needs.FieldByName("Need_Tocki").AsFloat();
        const PreliminaryLine l =
            ComputePreliminaryNeed(n, RecKol, Kol, EdCena, Proc, QuantityMask, PriceMask);
        // Each figure is formatted with the mask it was rounded by, so the text shows exactly the
        // rounded value.
        KolTxt.SetCaption(core::FormatFloat(QuantityMask, l.Kol));
        EdCenaTxt.SetCaption(core::FormatFloat(PriceMask, l.EdCena));
        Prod_CenaTxt.SetCaption(core::FormatFloat(PriceMask, l.ProdCena));
    };
    Summary.SetHeight(30);
    Captions(*this, Summary,
             {{"Технолог: /.................................................../", 0, 8, 500}});
    PageFooter.SetHeight(20);
    Captions(*this, PageFooter, {{"Печат", 0, 2, 50}});
    Printed.SetData(report::SysDataKind::DateTime);
    Printed.SetBounds(50, 2, 150, 16);
    SetProductLabels(QRep);
    QRep.OnPreview = [this](report::Report&) { ShowPreview(*this, QRep, PreviewForm::Shared); };
}

bool TPrnPredRazpadF::PreviewDocument() {
    // The masks are fetched at each preview and ahead of PreviewLayout, because the Detail handler
    // both rounds and formats with them.
    QuantityMask = SessionMask(MaskKind::Quantity);
    PriceMask = SessionMask(MaskKind::Price);
    // The three fields listed are read by the Detail handler alone and no field on the bands is
    // bound to them. If the handler starts to read another such field, add it to this list.
    return PreviewLayout(
        QRep, "TPrnPredRazpadF",
        {{&Needs, "Need_KolBrutto"}, {&Needs, "Need_Otpadak"}, {&Needs, "Need_Tocki"}});
}

} // namespace printing
