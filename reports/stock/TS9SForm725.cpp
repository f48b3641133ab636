// The layout of the receipts of articles from suppliers.
#include "reports/stock/TS9SForm725.h"

#include "reports/stock/StockReportFrame.h"

namespace stock {

namespace {

// Article, name, unit, price, quantity, value, warehouse, document.
constexpr int kCols725[] = {0, 72, 192, 244, 312, 396, 484, 544};
constexpr StockColumns kColumns725{kCols725};
// The supplier's code and name after its caption.
constexpr int kDostCaption = 80;

} // namespace

TS9SForm725::TS9SForm725(ui::Component* owner) : ui::Form(owner, "S9SForm725") {
    MemTb.Name = "MemTb";
    QuickRep1.SetDataSet(&MemTb);
    QuickRep1.PrintIfEmpty = false;
    const int w = QuickRep1.PrintableWidth();
    const auto [bold, title] = MakeStockLayoutFonts();

    PlaceStockPageHeader(PageHeader, PathL, PageL, "Стр.", PageNo, F_Text, w);
    PathL.SetCaption("(3-312-725). Приход на материали от доставчици");
    TitleBand.SetHeight(48);
    TitleL.SetCaption("Приход на материали от доставчици");
    PlaceStockTitle(TitleL, title, w);
    PerCap.SetAlignment(ui::TextAlignment::Center);
    PerCap.SetBounds(0, 26, w, 16);

    int n = 0;
    for (report::QRBand* band :
         {static_cast<report::QRBand*>(&QRBand7), static_cast<report::QRBand*>(&ChildBand1)}) {
        band->SetHeight(38);
        band->FrameRef().Top = true;
        band->FrameRef().Bottom = true;
        int col = 0;
        for (const char* text : {"Материал", "Наименование", "Мярка", "Дост. цена", "Количество",
                                 "Дост. Стойност", "Склад №", "Документ №"}) {
            auto l = std::make_unique<report::QRLabel>(this, "Head" + std::to_string(n++), band);
            l->SetCaption(text);
            l->SetFont(bold);
            l->SetWordWrap(true);
            kColumns725.Place(*l, col, w, 3, 32);
            if (col >= 3 && col <= 5)
                l->SetAlignment(ui::TextAlignment::Right);
            ++col;
            captions_.push_back(std::move(l));
        }
    }

    DataBnd.SetExpression("MemTb.Data");
    DataBnd.SetFooterBand(&FDataBnd);
    DataBnd.SetHeight(20);
    DataL.SetCaption("Дата:");
    DataL.SetFont(bold);
    kColumns725.Place(DataL, 0, w, 2);
    DataT.SetDataField("Data");
    DataT.SetFont(bold);
    kColumns725.Place(DataT, 1, w, 2);

    CuBnd.SetExpression("MemTb.Dostav");
    CuBnd.SetFooterBand(&FtBnd);
    CuBnd.SetHeight(20);
    DostL.SetCaption("Доставчик:");
    DostL.SetFont(bold);
    DostL.SetBounds(0, 2, kDostCaption - 2, 16);
    DostExpr.SetExpression("MemTb.Dostav + ' - '+MemTb.DOSTName");
    DostExpr.SetFont(bold);
    DostExpr.SetBounds(kDostCaption, 2, w - kDostCaption, 16);

    Detail.SetHeight(18);
    report::QRDBText* cells[] = {&NoMat, &NameMat, &Mesure, &Price, &Amount, &Value, &Sklad, &NDoc};
    const char* fields[] = {"NoMat",  "NameMat", "Mesure", "Price",
                            "Amount", "Value",   "Sklad",  "NDoc"};
    for (int i = 0; i < 8; ++i) {
        cells[i]->SetDataField(fields[i]);
        kColumns725.Place(*cells[i], i, w);
    }
    NameMat.SetWordWrap(true);
    NameMat.SetAutoStretch(true);
    Price.SetTag(9);
    Amount.SetTag(99);
    Value.SetTag(999);
    for (report::QRDBText* l : {&Price, &Amount, &Value})
        l->SetAlignment(ui::TextAlignment::Right);
    Sklad.SetAlignment(ui::TextAlignment::Center);

    const auto totals = [&](report::QRBand& band, report::QRExpr& label, const char* text,
                            report::QRExpr& amount, report::QRExpr& value, bool reset) {
        band.SetHeight(22);
        label.SetExpression(text);
        label.SetFont(bold);
        label.SetBounds(0, 3, kCols725[4] - 2, 16);
        amount.SetExpression("SUM(MemTb.Amount)");
        amount.SetTag(77);
        value.SetExpression("SUM(MemTb.Value)");
        value.SetTag(777);
        for (report::QRExpr* e : {&amount, &value}) {
            e->SetResetAfterPrint(reset);
            e->SetFont(bold);
            e->SetAlignment(ui::TextAlignment::Right);
        }
        kColumns725.Place(amount, 4, w, 3);
        kColumns725.Place(value, 5, w, 3);
    };
    totals(FtBnd, FtL, "'Общо за доставчика:'", FtAmount, FtValue, true);
    FtBnd.FrameRef().Top = true;
    totals(FDataBnd, FDataL, "'Общо за датата:'", FDataAmount, FDataValue, true);
    FDataBnd.FrameRef().Top = true;

    SummaryBand.SetHeight(50);
    SummaryBand.FrameRef().Top = true;
    TotalL.SetCaption("Общо :");
    TotalL.SetFont(bold);
    kColumns725.Place(TotalL, 0, w, 3);
    SumAmount.SetExpression("SUM(MemTb.Amount)");
    SumAmount.SetTag(77);
    SumValue.SetExpression("SUM(MemTb.Value)");
    SumValue.SetTag(777);
    for (report::QRExpr* e : {&SumAmount, &SumValue}) {
        e->SetFont(bold);
        e->SetAlignment(ui::TextAlignment::Right);
    }
    kColumns725.Place(SumAmount, 4, w, 3);
    kColumns725.Place(SumValue, 5, w, 3);
    SchetL.SetCaption("Счетоводител: ................................");
    SchetL.SetBounds(0, 28, 300, 16);
    FSchet_Text.SetBounds(302, 28, w - 302, 16);

    PlaceStockPageFooter(PageFooter, PelvaLogo, Tel, PrintedL, PrintDate, w);

    StockLayoutOptions options;
    options.ChiefAccountantLabel = "FSchet_Text";
    options.TelephoneLabel = "Tel";
    options.ColumnHeader = &QRBand7;
    options.Continuation = &ChildBand1;
    ApplyStockLayoutOptions(QuickRep1, options);
}

void TS9SForm725::ArrangeKind(int kind) {
    // A group left out is taken off the report with its footer.
    const auto remove = [](report::QRGroup& group, report::QRBand& footer) {
        group.SetEnabled(false);
        footer.SetEnabled(false);
        group.SetFooterBand(nullptr);
        group.SetReport(nullptr);
        footer.SetReport(nullptr);
    };
    if (kind != 3)
        remove(DataBnd, FDataBnd);
    if (kind == 1)
        remove(CuBnd, FtBnd);
}

} // namespace stock
