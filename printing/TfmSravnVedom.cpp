// The comparison sheet of a stock count.
#include "printing/TfmSravnVedom.h"

#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"

namespace printing {

namespace {

// 297 mm less two margins of 10 mm is 277 mm, which at 96 pixels to the inch is 1047.
constexpr int kSheetWidth = 1047; // A4 landscape between margins of 10 mm
constexpr const char* kSheetClass = "TfmSravnVedom";
constexpr const char* kSheetTitle = "Сравнителна ведомост за установяване на липси и/или излишъци";

// The value of the expression as a number; none when it has none (a division by zero).
bool ExprNumber(report::QRPrintable& sender, double& x) {
    // A sender that is not an expression, or whose value is not a number, returns false and leaves
    // x untouched, so callers must test the result before using x.
    auto* e = dynamic_cast<report::QRExpr*>(&sender);
    if (!e)
        return false;
    const report::ExprValue v = e->Value();
    if (!v.IsNumber())
        return false;
    x = v.NumberValue();
    return true;
}

// A total below half of the smallest printed step counts as zero.
bool TotalIsZero(report::QRExpr& e) {
    const report::ExprValue v = e.Value();
    // Sums of fractions rarely cancel exactly: 0.1 + 0.2 - 0.3 leaves about 5.5e-17, which counts
    // as zero here, while 0.000001 does not. A total without a numeric value counts as zero too.
    return !v.IsNumber() || std::abs(v.NumberValue()) < 5e-7;
}

} // namespace

// Builds the whole sheet: the columns, the row formulas, their totals and the print handlers. The
// order matters in places, since the totals are made from the text of the row formulas and the
// masks are set by element name.
TfmSravnVedom::TfmSravnVedom(ui::Component* owner) : ui::Form(owner, "fmSravnVedom") {
    // The formulas below address the fields as Table1.Amount and so on, so the table must carry
    // exactly this name.
    Table1.Name = "Table1";
    QuickRep1.SetDataSet(&Table1);
    SetCataloguePaper(QuickRep1, kSheetClass);
    data::DataSet* r = &Table1;

    PageHeader1.SetHeight(38);
    Cap(HeadLabel, std::string("(3-312-740). ") + kSheetTitle, 0, 2, 600);
    Captions(*this, PageHeader1, {{"Стр.", kSheetWidth - 80, 2, 40}});
    PageNo.SetData(report::SysDataKind::PageNumber);
    PageNo.SetBounds(kSheetWidth - 40, 2, 40, 16);
    Cap(ArhNL, "", kSheetWidth - 300, 2, 200);
    Cap(F_Text, "", 0, 20, 600);

    TitleBand1.SetHeight(96);
    Captions(*this, TitleBand1, {{kSheetTitle, 200, 4, 640}}, true);
    Cap(QRLabel37, "към 30.06.2000", 420, 24, 300);
    Captions(
        *this, TitleBand1,
        {{"Склад:", 0, 48, 60}, {"Мол:", 0, 70, 60}, {"Утвърдил: ______________", 800, 48, 240}});
    Cap(QRLabel3, "", 60, 48, 600);
    Cap(QRLabel5, "", 60, 70, 600);
    for (report::QRLabel* l : {&QRLabel3, &QRLabel5}) {
        // With automatic size off, a long warehouse or person name keeps to its 600 pixels.
        l->SetAutoSize(false);
        FitText(*l);
    }

    // Column edges: NoMat, NameMat, Mesure, then quantity and value of the books, of what was
    // found, of the shortages and of the surpluses.
    static constexpr int e[] = {0, 90, 328, 375, 459, 543, 627, 711, 795, 879, 963, kSheetWidth};
    ColumnHeader1.SetHeight(40);
    ColumnHeader1.FrameRef() = report::Frame{true, true, true, true};
    Captions(*this, ColumnHeader1,
             {{"№", e[0] + 1, 12, e[1] - e[0] - 2},
              {"Наименование", e[1] + 1, 12, e[2] - e[1] - 2},
              {"Мярка", e[2] + 1, 12, e[3] - e[2] - 2},
              {"Търсено", e[3] + 1, 2, e[5] - e[3] - 2},
              {"Намерено", e[5] + 1, 2, e[7] - e[5] - 2},
              {"Липси", e[7] + 1, 2, e[9] - e[7] - 2},
              {"Излишъци", e[9] + 1, 2, e[11] - e[9] - 2}},
             true);
    for (int pair = 0; pair < 4; ++pair) {
        // Each pair takes two columns, quantity then value. Pair 0 starts at edge 3 and covers 375
        // to 459 and 459 to 543; pair 3 starts at edge 9 and ends at edge 11, the right side of
        // the sheet.
        const int at = 3 + 2 * pair;
        auto& quantity =
            Make<report::QRLabel>("ColumnQuantity" + std::to_string(pair + 1), &ColumnHeader1);
        auto& value =
            Make<report::QRLabel>("ColumnValue" + std::to_string(pair + 1), &ColumnHeader1);
        Cap(quantity, "Количество", e[at] + 1, 22, e[at + 1] - e[at] - 2);
        Cap(value, "Стойност", e[at + 1] + 1, 22, e[at + 2] - e[at + 1] - 2);
    }

    DetailBand1.SetHeight(18);
    Fld(NoMat, r, "NoMat", e[0] + 2, 1, e[1] - e[0] - 4);
    Fld(NameMat, r, "NameMat", e[1] + 2, 1, e[2] - e[1] - 4);
    Fld(Mesure, r, "Mesure", e[2] + 2, 1, e[3] - e[2] - 4);
    // The field names do not tell their contents: Amount is the quantity by the books, Price2 its
    // value by the books, and Price the quantity found. The formulas below depend on this reading.
    Fld(Amount, r, "Amount", e[3] + 2, 1, e[4] - e[3] - 4);
    Fld(Price2, r, "Price2", e[4] + 2, 1, e[5] - e[4] - 4);
    Fld(Price, r, "Price", e[5] + 2, 1, e[6] - e[5] - 4);
    // With a book value present, the found quantity is valued at the book unit price: Amount 10,
    // Price2 50 and Price 8 give 8 * 50 / 10 = 40.
    Expr(NamerenaSuma,
         "IF(Table1.Price2<>0,Table1.Price*Table1.Price2/Table1.Amount,Table1.Price2-Table1.Value)",
         e[6] + 2, 1, e[7] - e[6] - 4);
    // The shortage stays negative in the formula: 8 found against 10 gives -2. Only the printed
    // text loses the sign, in QRExpr1Print.
    Expr(QRExpr1, "IF(Table1.Price - Table1.Amount<0,Table1.Price - Table1.Amount,0.0)", e[7] + 2,
         1, e[8] - e[7] - 4);
    // The difference is turned round here, so the value is already positive: (10 - 8) * (50 / 10)
    // = 10.
    Expr(QRExpr13,
         "IF(Table1.Price - Table1.Amount<0,(Table1.Amount - Table1.Price)*(Table1.Price2 / "
         "Table1.Amount),0.0)",
         e[8] + 2, 1, e[9] - e[8] - 4);
    // The mirror of the shortage: 13 found against 10 gives 3, and a row with no surplus gives
    // 0.0. A row can thus show a shortage or a surplus, not both.
    Expr(QRExpr6, "IF(Table1.Price - Table1.Amount>0,Table1.Price - Table1.Amount,0.0)", e[9] + 2,
         1, e[10] - e[9] - 4);
    // A row marked 'True' in Res1 takes its surplus value straight from Value, with no unit price
    // needed. Other rows are valued at the book unit price: 3 over, at 50 / 10, gives 15.
    Expr(IzlishakSuma,
         "IF(Table1.Res1='True',Table1.Value,IF(Table1.Price - Table1.Amount>0,(Table1.Price - "
         "Table1.Amount)*(Table1.Price2 / Table1.amount),0.0))",
         e[10] + 2, 1, e[11] - e[10] - 4);

    // The goods' code and name wrap and the row grows with them; the figures shrink.
    StretchText(NoMat);
    StretchText(NameMat);
    StretchText(Mesure);
    ShrinkTexts(DetailBand1);

    SummaryBand1.SetHeight(60);
    SummaryBand1.FrameRef() = report::Frame{true, false, false, false};
    Captions(*this, SummaryBand1,
             {{"Общо :", e[1] + 2, 2, 100},
              {"Счетоводител: ................................", 0, 36, 300}});
    Expr(SumAmount, "SUM(Table1.Amount)", e[3] + 2, 2, e[4] - e[3] - 4);
    Expr(SumPrice2, "SUM(Table1.Price2)", e[4] + 2, 2, e[5] - e[4] - 4);
    Expr(SumPrice, "SUM(Table1.Price)", e[5] + 2, 2, e[6] - e[5] - 4);
    Expr(SumNamerena,
         "SUM(IF(Table1.Price2 <> 0,Table1.Price2 / Table1.Amount * Table1.Price,Table1.Value))",
         e[6] + 2, 2, e[7] - e[6] - 4);
    // These four totals wrap the text of the row formulas in SUM, so a change to a row formula
    // reaches its total as well. The row expressions must therefore be set before this point.
    Expr(QRExpr4, "SUM(" + QRExpr1.ExpressionText() + ")", e[7] + 2, 2, e[8] - e[7] - 4);
    Expr(QRExpr2, "SUM(" + QRExpr13.ExpressionText() + ")", e[8] + 2, 2, e[9] - e[8] - 4);
    Expr(QRExpr11, "SUM(" + QRExpr6.ExpressionText() + ")", e[9] + 2, 2, e[10] - e[9] - 4);
    Expr(QRExpr9, "SUM(" + IzlishakSuma.ExpressionText() + ")", e[10] + 2, 2, e[11] - e[10] - 4);
    Cap(Glav_Schet, "", 300, 36, 400);
    ShrinkTexts(SummaryBand1);

    PageFooter1.SetHeight(20);
    Cap(PelvaLogo, " Pelva v.98W ", kSheetWidth - 90, 2, 90);
    Cap(Tel, "", 200, 2, 400);
    Captions(*this, PageFooter1, {{"Печат", 0, 2, 50}});
    Printed.SetData(report::SysDataKind::DateTime);
    Printed.SetBounds(50, 2, 150, 16);
    Cap(MakerL, "Изготвено с Pelva", kSheetWidth - 260, 2, 160);

    for (report::QRCustomLabel* l :
         {static_cast<report::QRCustomLabel*>(&Amount), static_cast<report::QRCustomLabel*>(&Price),
          static_cast<report::QRCustomLabel*>(&Price2)})
        RightAligned(*l);
    for (report::QRExpr* x :
         {&NamerenaSuma, &QRExpr1, &QRExpr13, &QRExpr6, &IzlishakSuma, &SumAmount, &SumPrice2,
          &SumPrice, &SumNamerena, &QRExpr4, &QRExpr2, &QRExpr11, &QRExpr9})
        RightAligned(*x);
    // Masks are given by element name, so renaming an element means changing it here too.
    // QRExpr1Print later formats with the mask its element holds.
    SetMasks(
        QuickRep1, MaskKind::Quantity,
        {"Amount", "Price", "QRExpr1", "QRExpr6", "SumAmount", "SumPrice", "QRExpr4", "QRExpr11"});
    // The shortage value is a value: it prints in the amount mask like the other values.
    SetMasks(QuickRep1, MaskKind::Amount,
             {"Price2", "NamerenaSuma", "QRExpr13", "IzlishakSuma", "SumPrice2", "SumNamerena",
              "QRExpr2", "QRExpr9"});

    // One handler serves the row shortages and the total QRExpr4; the sender tells it which value
    // and mask to use.
    const auto positive = [this](report::QRPrintable& sender, std::string& value) {
        QRExpr1Print(sender, value);
    };
    QRExpr1.OnPrint = positive;
    QRExpr13.OnPrint = positive;
    QRExpr4.OnPrint = positive;
    NamerenaSuma.OnPrint = [this](report::QRPrintable&, std::string& value) {
        NamerenaSumaPrint(value);
    };
    // The two value totals are checked against their quantity totals, so they have handlers of
    // their own.
    QRExpr2.OnPrint = [this](report::QRPrintable&, std::string& value) { QRExpr2Print(value); };
    QRExpr9.OnPrint = [this](report::QRPrintable&, std::string& value) { QRExpr9Print(value); };
    OnCreate = [this](ui::Component&) { FormCreate(); };
    QuickRep1.OnPreview = [this](report::Report&) { QuickRep1Preview(); };
}

// Rebuilds Table1 for the sheet: first the fields the layout needs, with fixed types and sizes,
// then whatever else the given structure has. It must run before rows are put in, since the old
// definitions are dropped.
void TfmSravnVedom::CreateTable(const data::DataSet& structure) {
    struct Need {
        const char* Name;
        data::FieldType Type;
        int Size;
    };
    static constexpr Need kNeeds[] = {
        {"NoMat", data::FieldType::String, 40},  {"NameMat", data::FieldType::String, 255},
        {"Mesure", data::FieldType::String, 20}, {"Amount", data::FieldType::Float, 0},
        {"Price", data::FieldType::Float, 0},    {"Value", data::FieldType::Float, 0},
        {"Price2", data::FieldType::Float, 0},   {"Res1", data::FieldType::String, 60}};
    Table1.Close();
    Table1.FieldDefs().clear();
    // The old indexes go too, as they could name fields that the new structure lacks.
    Table1.IndexDefs().clear();
    for (const Need& n : kNeeds)
        Table1.AddFieldDef(n.Name, n.Type, n.Size);
    // The structure's other fields stay on the table, empty.
    for (const data::FieldDef& d : structure.FieldDefs()) {
        bool written = false;
        // Names are compared without regard to case, so a "nomat" in the structure is not added
        // beside NoMat; the type and size from kNeeds hold.
        for (const Need& n : kNeeds)
            written = written || core::SameText(d.Name, n.Name);
        if (!written)
            Table1.FieldDefs().push_back(d);
    }
    Table1.CreateDataSet();
}

// True means the preview ran. A core::Error from the check, the opening or the preview is shown as
// a message and gives false; other exceptions pass on to the caller.
bool TfmSravnVedom::PreviewDocument() {
    try {
        CheckLayoutFields(QuickRep1);
        if (!Table1.Active())
            Table1.Open();
        // A count without rows still gives a sheet with its headings. The table must be open by
        // now for IsEmpty to be asked.
        QuickRep1.PrintIfEmpty = Table1.IsEmpty();
        Table1.First();
        // The report's OnPreview handler leads to QuickRep1Preview, which opens the window.
        QuickRep1.Preview();
        return true;
    } catch (const core::Error& e) {
        ui::ShowMessageDialog(e.what(), ui::mtWarning, "PELVA '98", {ui::mbOK});
        return false;
    }
}

void TfmSravnVedom::FormCreate() {
    SetFirmCaptions(QuickRep1);
    SetProductLabels(QuickRep1);
}

void TfmSravnVedom::QuickRep1Preview() {
    ShowPreview(*this, QuickRep1, PreviewForm::Created, {}, "Сравнителна ведомост");
}

void TfmSravnVedom::QRExpr1Print(report::QRPrintable& sender, std::string& value) {
    double x = 0;
    if (!ExprNumber(sender, x))
        return;
    const auto* l = dynamic_cast<report::QRCustomLabel*>(&sender);
    // Only the text changes: a shortage of -2 prints as 2 while the expression keeps its sign, so
    // sums are unaffected. A value that is not a number keeps the text it came with.
    value = core::FormatFloat(l ? l->Mask() : std::string(), std::abs(x));
}

void TfmSravnVedom::NamerenaSumaPrint(std::string& value) {
    // On a row marked "True" the text of Value replaces the computed figure. This touches the
    // printed cell only; SumNamerena works from its own formula.
    if (Table1.FieldByName("Res1").AsString() == "True")
        value = Table1.FieldByName("Value").AsString();
}

void TfmSravnVedom::QRExpr2Print(std::string& value) {
    // When the shortage quantities add up to zero, the value total prints as zero in the amount
    // mask, so no tiny remainder or text of a failed division shows beside it.
    if (TotalIsZero(QRExpr4))
        value = core::FormatFloat(SessionMask(MaskKind::Amount), 0);
}

void TfmSravnVedom::QRExpr9Print(std::string& value) {
    // The surplus value follows the surplus quantity in the same way: it is QRExpr11 that is
    // tested, not the value total itself.
    if (TotalIsZero(QRExpr11))
        value = core::FormatFloat(SessionMask(MaskKind::Amount), 0);
}

} // namespace printing
