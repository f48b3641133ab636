// The stock by lots' layout.
#include "reports/stock/TPartidiNal.h"

#include "common/ClientSession.h"
#include "reports/stock/StockReportFrame.h"

namespace stock {

namespace {

// Lot, unit, quantity, unit price, value.
constexpr int kLotCols[] = {0, 200, 280, 400, 520};

// The width up to the next start less a gap of 2: the unit column gets 280 - 200 - 2 = 78. The
// last column takes the rest of w, as there is no further start to read.
int LotColWidth(int i, int w) {
    return i == 4 ? w - kLotCols[4] : kLotCols[i + 1] - kLotCols[i] - 2;
}

} // namespace

TPartidiNal::TPartidiNal(ui::Component* owner) : ui::Form(owner, "PartidiNal") {
    Qr.Name = "Qr";
    // The form defines its own columns, and they must be in place before CreateDataSet builds the
    // table from them. Whoever fills it has to keep to these names and string lengths, such as 10
    // for MrName.
    Qr.FieldDefs() = {
        {"Sklad", data::FieldType::String, 30},   {"SKLTXT", data::FieldType::String, 80},
        {"Grupa", data::FieldType::String, 20},   {"GRTxt", data::FieldType::String, 80},
        {"Miasto", data::FieldType::String, 20},  {"NoMat", data::FieldType::String, 30},
        {"MatTXT", data::FieldType::String, 120}, {"NameMat", data::FieldType::String, 30},
        {"Mesure", data::FieldType::Integer},     {"MrName", data::FieldType::String, 10},
        {"Amount", data::FieldType::Float},       {"Price", data::FieldType::Float},
        {"Value", data::FieldType::Float},        {"SubGrTxt", data::FieldType::String, 80}};
    Qr.CreateDataSet();
    QRep.SetDataSet(&Qr);
    QRep.PrintIfEmpty = false;
    const int w = QRep.PrintableWidth();
    const auto [bold, title] = MakeStockLayoutFonts();

    // This page header is laid out by hand as two lines across the full width, at 2 to 18 and 20
    // to 36, inside a height of 40.
    PageHeader.SetHeight(40);
    PathL.SetCaption("(3-3122) №716  Наличност на стоки - по доставчици");
    PathL.SetBounds(0, 2, w, 16);
    F_Text.SetBounds(0, 20, w, 16);
    TitleBand.SetHeight(56);
    Cap.SetCaption("Наличност по партиди");
    PlaceStockTitle(Cap, title, w);
    GDL.SetCaption("Година");
    GDL.SetBounds(0, 32, 60, 16);
    GD.SetBounds(62, 32, 60, 16);
    MSL.SetCaption("Месец");
    MSL.SetBounds(140, 32, 60, 16);
    MS.SetBounds(202, 32, 40, 16);

    // The levels are warehouse, group, subgroup and article, and the rows must come sorted that
    // way for each to open once.
    SkladGroup.SetExpression("Qr.Sklad");
    SkladGroup.SetHeight(20);
    SkladL.SetCaption("Склад №");
    SkladL.SetFont(bold);
    SkladL.SetBounds(0, 2, 70, 16);
    Sklad.SetDataField("Sklad");
    Sklad.SetFont(bold);
    Sklad.SetBounds(72, 2, 80, 16);
    SKLTXT.SetDataField("SKLTXT");
    SKLTXT.SetBounds(156, 2, w - 156, 16);
    SkladHead.SetHeight(20);
    SkladHead.FrameRef().Bottom = true;
    const char* heads[] = {"№ стока", "Наименование", "Мярка", "Кол-во", "Ед. цена", "Стойност"};
    // Six headings stand over five lot columns: the first 200 is split between article number and
    // name, as in the article header. From 200 on the starts repeat kLotCols, so a shifted column
    // must be changed in both arrays.
    const int headLeft[] = {0, 100, 200, 280, 400, 520};
    for (int i = 0; i < 6; ++i) {
        auto l = std::make_unique<report::QRLabel>(this, "Head" + std::to_string(i), &SkladHead);
        l->SetCaption(heads[i]);
        l->SetFont(bold);
        // The last heading runs to w instead of reading past the array; the second gets 200 - 100
        // - 2 = 98.
        l->SetBounds(headLeft[i], 2, (i == 5 ? w : headLeft[i + 1]) - headLeft[i] - 2, 16);
        heads_.push_back(std::move(l));
    }
    GrupaGroup.SetExpression("Qr.Grupa");
    GrupaGroup.SetHeight(20);
    GrupaL.SetCaption("Група ");
    GrupaL.SetBounds(10, 2, 60, 16);
    Grupa.SetDataField("Grupa");
    Grupa.SetBounds(72, 2, 80, 16);
    GRTxt.SetDataField("GRTxt");
    GRTxt.SetBounds(156, 2, w - 156, 16);
    MiastoGroup.SetExpression("Qr.Miasto");
    MiastoGroup.SetHeight(20);
    SubGrL.SetCaption("Подгрупа");
    SubGrL.SetBounds(20, 2, 70, 16);
    // The subgroup code comes from Miasto, the same field the group breaks on; its name comes from
    // SubGrTxt.
    SubGr.SetDataField("Miasto");
    SubGr.SetBounds(92, 2, 80, 16);
    SubGrTxt.SetDataField("SubGrTxt");
    SubGrTxt.SetBounds(176, 2, w - 176, 16);
    NoMatGroup.SetExpression("Qr.NoMat");
    // The article is the one level given a footer, so totals are printed per article and not for
    // the levels above it.
    NoMatGroup.SetFooterBand(&ArticleFooter);
    NoMatGroup.SetHeight(20);
    NoMat.SetDataField("NoMat");
    NoMat.SetFont(bold);
    NoMat.SetBounds(0, 2, 98, 16);
    MatTXT.SetDataField("MatTXT");
    MatTXT.SetBounds(100, 2, w - 100, 16);

    Detail.SetHeight(18);
    NameMat.SetDataField("NameMat");
    MrName.SetDataField("MrName");
    KOL.SetDataField("Amount");
    Price.SetDataField("Price");
    SUMA.SetDataField("Value");
    report::QRDBText* cells[] = {&NameMat, &MrName, &KOL, &Price, &SUMA};
    for (int i = 0; i < 5; ++i) {
        cells[i]->SetBounds(kLotCols[i], 1, LotColWidth(i, w), 16);
        // Quantity, unit price and value are aligned right.
        if (i >= 2)
            cells[i]->SetAlignment(ui::TextAlignment::Right);
    }
    ArticleFooter.SetHeight(22);
    ArticleFooter.FrameRef().Top = true;
    TotalL.SetCaption("Общо");
    TotalL.SetFont(bold);
    TotalL.SetBounds(0, 3, 100, 16);
    // The sums stand under quantity and value; the price column between them stays blank, since
    // adding unit prices would mean nothing.
    SKol.SetExpression("SUM(Qr.Amount)");
    SSum.SetExpression("SUM(QR.Value)");
    SKol.SetBounds(kLotCols[2], 3, LotColWidth(2, w), 16);
    SSum.SetBounds(kLotCols[4], 3, LotColWidth(4, w), 16);
    for (auto* e : {&SKol, &SSum}) {
        // Without the reset each article would also carry the sums of those before it.
        e->SetResetAfterPrint(true);
        e->SetFont(bold);
        e->SetAlignment(ui::TextAlignment::Right);
    }

    PlaceStockPageFooter(PageFooter, PelvaLogo, Tel, PrintedL, PrintDate, w);

    // The masks of its own fields.
    const auto& s = common::CurrentSession();
    // Each total gets the mask of the column it sums, so both show the same decimals. The masks
    // are passed on as they are in the session, even when empty.
    KOL.SetMask(s.QuantityMask);
    SKol.SetMask(s.QuantityMask);
    Price.SetMask(s.PriceMask);
    SUMA.SetMask(s.AmountMask);
    SSum.SetMask(s.AmountMask);
    StockLayoutOptions options;
    options.TelephoneLabel = "Tel";
    ApplyStockLayoutOptions(QRep, options);
}

// Switches off the price, the value and the value total, leaving the lots with their quantities
// and the quantity total.
void TPartidiNal::HideValues() {
    Price.SetEnabled(false);
    SUMA.SetEnabled(false);
    SSum.SetEnabled(false);
}

} // namespace stock
