// The dot-matrix transfer layout.
#include "printing/TransferLayouts.h"

#include <string>

#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"

namespace printing {

namespace {

// The seven grid columns end at this width, and the right-hand texts of the title are placed to
// end there too: 380 + 374 = 754.
constexpr int kMatrixWidth = 754; // A4 portrait in pixels between the margins
constexpr const char* kMatrixClass = "TPrnMatrixSklRazp_Frm";

// A table that is already open keeps its fields and only loses its rows, so `define` runs once per
// table and the same field is never defined twice.
template <class Define> void MakeMatrixTable(data::MemTable& t, Define define) {
    if (t.Active()) {
        t.EmptyTable();
        return;
    }
    define(t);
    t.CreateDataSet();
}

} // namespace

TPrnMatrixSklRazp_Frm::TPrnMatrixSklRazp_Frm(ui::Component* owner)
    : ui::Form(owner, "PrnMatrixSklRazp_Frm") {
    Head.Name = "Head";
    RowTb.Name = "RowTb";
    Firma.Name = "Firma";
    // RowTb drives the detail rows. Head and Firma are only added beside it, so that the
    // expressions below can name their fields.
    QRep.SetDataSet(&RowTb);
    QRep.AddDataSet(&Head);
    QRep.AddDataSet(&Firma);
    SetCataloguePaper(QRep, kMatrixClass);
    data::DataSet* r = &RowTb;

    Title.SetHeight(120);
    // The caption stays empty here; PrintMatrix sets it once it has read the firm's own title.
    Cap(DocType, "", 0, 0, kMatrixWidth, 20, true);
    DocType.SetAlignment(ui::TextAlignment::Center);
    Expr(FirmaE, "Firma.F_text+' - '+Firma.City", 0, 24, kMatrixWidth);
    Expr(NomE, "'№ '+Head.NomDoc+' / '+Head.Date", 0, 44, kMatrixWidth);
    Expr(PredalE, "'Склад предал: ' + head.prnoskl+' - '+head.PrNameSkl", 0, 64, 370);
    Expr(PrielE, "'Склад приел: '+head.polnozve+' - '+head.PolNameZve", 380, 64, 374);
    Expr(PrMolE, "'МОЛ: '+Head.PrMol", 0, 84, 370);
    Expr(PolMolE, "'МОЛ: '+Head.PolMol", 380, 84, 374);
    // The warehouses take three lines and the persons two; the lines under them move down.
    ShiftBelow(Title, 84, LinesHeight(3) - 18);
    for (report::QRExpr* x : {&PredalE, &PrielE})
        FitText(*x, 3);
    for (report::QRExpr* x : {&PrMolE, &PolMolE})
        FitText(*x, 2);
    // Makes room for the second line of the persons. The height is read back instead of being
    // added to the 120 above, so a change made to the band in between is kept.
    Title.SetHeight(Title.Height() + LinesHeight(2) - 18);
    ShrinkTexts(Title);

    // Column edges: Rnum, NoMat, NameMat, Mesure, Amount, Price, Value.
    static constexpr int e[] = {0, 40, 130, 380, 430, 520, 610, kMatrixWidth};
    Columns.SetHeight(34);
    Columns.FrameRef() = report::Frame{true, true, true, true};
    // Eight edges bound seven captions, so a new column needs both an edge and a caption, and the
    // e[] indexes of the cells and sums after it move by one.
    ColumnCaptions(*this, Columns, e,
                   {"№ по ред", "Шифър на стоката", "Наименование на стоката", "Мярка",
                    "Количество", "Ед. цена (продажна)", "Стойност (продажна)"});
    // A caption its column does not hold goes on two lines.
    for (report::QRPrintable* p : Columns.Printables())
        if (auto* l = dynamic_cast<report::QRCustomLabel*>(p))
            FitText(*l, 2);
    Detail.SetHeight(18);
    // Each cell starts 2 pixels inside its left edge and is 4 narrower than its column. Amount,
    // for example, lies between 430 and 520, so it starts at 432 and is 86 wide.
    Cap(Rnum, "", e[0] + 2, 1, e[1] - e[0] - 4);
    Fld(NoMat, r, "NoMat", e[1] + 2, 1, e[2] - e[1] - 4);
    Fld(NameMat, r, "NameMat", e[2] + 2, 1, e[3] - e[2] - 4);
    Fld(Mesure, r, "Mesure", e[3] + 2, 1, e[4] - e[3] - 4);
    Fld(Amount, r, "Amount", e[4] + 2, 1, e[5] - e[4] - 4);
    Fld(Price, r, "Price", e[5] + 2, 1, e[6] - e[5] - 4);
    Fld(Value, r, "Value", e[6] + 2, 1, e[7] - e[6] - 4);
    for (report::QRDBText* f : {&Amount, &Price, &Value})
        RightAligned(*f);
    // A long code or name wraps in its column and the row grows with it.
    WrapInRow(NoMat);
    // NameMat is the widest column, 250 pixels, yet the table accepts names of up to 200
    // characters, so wrapping is what keeps a long one readable.
    WrapInRow(NameMat);
    ShrinkTexts(Detail);

    Summary.SetHeight(90);
    // The sums reuse the edges of the Amount and Value columns and so stand right under them. Unit
    // prices get no sum, since adding them up would mean nothing.
    Expr(SumAmount, "SUM(RowTb.amount)", e[4] + 2, 2, e[5] - e[4] - 4);
    Expr(SumValue, "SUM(RowTb.Value)", e[6] + 2, 2, e[7] - e[6] - 4);
    RightAligned(SumAmount);
    RightAligned(SumValue);
    Captions(*this, Summary,
             {{"Окачествил: (подпис)", 0, 26, 180},
              {"Предал: (подпис)", 190, 26, 180},
              {"Приел: (подпис)", 380, 26, 180},
              {"Счетоводител: (подпис)", 570, 26, 184}});
    Cap(PelvaLogo, " Pelva 98", kMatrixWidth - 90, 70, 90);
    Cap(MakerL, "Изготвено с Pelva", kMatrixWidth - 260, 70, 160);
    Printed.SetData(report::SysDataKind::DateTime);
    Printed.SetBounds(0, 70, 200, 16);
    ShrinkTexts(Summary);

    // The masks find the controls by name, so a renamed control has to be renamed in these lists
    // as well.
    SetMasks(QRep, MaskKind::Quantity, {"Amount", "SumAmount"});
    SetMasks(QRep, MaskKind::Price, {"Price"});
    SetMasks(QRep, MaskKind::Amount, {"Value", "SumValue"});
    // The row number comes from the record's position at print time. The rows carry no number of
    // their own, and a second run numbers them from the table again.
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        Rnum.SetCaption(std::to_string(RowTb.RecNo()));
    };
    QRep.OnPreview = [this](report::Report&) { ShowPreview(*this, QRep, PreviewForm::Created); };
    SetProductLabels(QRep);
}

void TPrnMatrixSklRazp_Frm::CreateTables() {
    MakeMatrixTable(Head, [](data::MemTable& t) {
        // Date is text like the rest, because NomE joins it to other strings and PrintMatrix
        // copies it over as text.
        for (const char* f : {"NomDoc", "Date", "PrNoSkl", "PrNameSkl", "PrMol", "PolNoZve",
                              "PolNameZve", "PolMol"})
            t.AddFieldDef(f, data::FieldType::String, 120);
    });
    MakeMatrixTable(RowTb, [](data::MemTable& t) {
        t.AddFieldDef("NoMat", data::FieldType::String, 30);
        t.AddFieldDef("NameMat", data::FieldType::String, 200);
        t.AddFieldDef("Mesure", data::FieldType::String, 20);
        // These stay numeric because the summary adds up Amount and Value and the masks format all
        // three.
        for (const char* f : {"Amount", "Price", "Value"})
            t.AddFieldDef(f, data::FieldType::Float);
    });
    MakeMatrixTable(Firma, [](data::MemTable& t) {
        t.AddFieldDef("F_text", data::FieldType::String, 250);
        t.AddFieldDef("City", data::FieldType::String, 120);
    });
}

bool TPrnMatrixSklRazp_Frm::PreviewDocument() {
    return PreviewLayout(QRep, kMatrixClass);
}

} // namespace printing
