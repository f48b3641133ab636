// The movement of goods by document kind's layout: the column pairs under their captions, the
// warehouse groups with their account and totals, and the closing of each article.
#include "reports/stock/TZUQMatmoveFrm.h"

#include "reports/stock/StockReportFrame.h"

namespace stock {

namespace {

// Code, name; then quantity and value of the opening, purchases, sales, the other movements and
// the closing.
constexpr int kZuqCols[] = {0, 70, 250, 320, 395, 465, 540, 610, 685, 755, 830, 900};
// Places are given by index, 0 to 11, so a changed offset in kZuqCols moves captions, figures and
// totals together. BuildRows also reads the array directly for two widths.
constexpr StockColumns kZuqColumns{kZuqCols};

// The ten figures of a row (masks: tag 77 quantities, 777 values).
constexpr const char* kZuqFigures[] = {"Qr.NalKol",
                                       "Qr.NalSum",
                                       "Qr.Kng",
                                       "Qr.Sng",
                                       "Qr.Kdt",
                                       "Qr.Sdt",
                                       "Qr.KKt",
                                       "Qr.Skt",
                                       "(Qr.NalKol + Qr.Kng) - Qr.Kdt+(Qr.KKt)",
                                       "(Qr.NalSum+Qr.Sng)-Qr.Sdt+(Qr.Skt)"};
// Runs parallel to kZuqFigures: entry i names the cell that shows figure i, and with "Total" in
// front the sum under it, as in Nkol and TotalNkol. Both arrays need the same order and length.
constexpr const char* kZuqFigureNames[] = {"Nkol", "NSum", "Kng", "Sng",   "Kdt",
                                           "Sdt",  "KKt",  "Skt", "ExKol", "ExSum"};

} // namespace

// Binds the table, then lays the bands out from top to bottom with one shared width w. The name Qr
// is set because the expressions refer to the table by it.
TZUQMatmoveFrm::TZUQMatmoveFrm(ui::Component* owner) : ui::Form(owner, "ZUQMatmoveFrm") {
    Qr.Name = "Qr";
    // Set before the printable width is read, as the turned page is what w must measure; the last
    // column starts at 900.
    Qrep.Page.PageOrientation = report::Orientation::Landscape;
    Qrep.SetDataSet(&Qr);
    Qrep.PrintIfEmpty = false;
    const int w = Qrep.PrintableWidth();
    PlaceStockPageHeader(QRBand5, PathL, PageL, "стр.", PageNo, F_Text, w);
    PathL.SetCaption("(3-3122) №3275  Движение на  материали(стоки)");
    BuildHead(w);
    BuildRows(w);
    PlaceStockPageFooter(QRBand6, PelvaLogo, Tel, PrintedL, PrintDate, w);
    StockLayoutOptions options;
    // The label is named by string, so this must equal the name given to Tel in the header.
    options.TelephoneLabel = "Tel";
    ApplyStockLayoutOptions(Qrep, options);
}

// Fills the title band and the two-storey column header; w is the printable width.
void TZUQMatmoveFrm::BuildHead(int w) {
    const auto [bold, title] = MakeStockLayoutFonts();
    QRBand1.SetHeight(84);
    TitleL.SetCaption("Движение на стоки(материали) ");
    PlaceStockTitle(TitleL, title, w);
    // The three centred lines fall at 24, 42 and 60, inside the band's height of 84.
    int top = 24;
    for (report::QRLabel* l : {&Period, &Skld, &Stok}) {
        l->SetFont(bold);
        l->SetAlignment(ui::TextAlignment::Center);
        kZuqColumns.Place(*l, 0, w, top);
        // Widens the label after Place, so that centring is over the whole page and not over
        // column 0.
        l->SetWidth(w);
        top += 18;
    }

    QRBand2.SetHeight(40);
    QRBand2.FrameRef().Top = true;
    QRBand2.FrameRef().Bottom = true;
    // Makes one header label and hands it to cells_. A span above 1 covers exactly two columns,
    // whatever the number; a single caption from column 2 on is right-aligned to stand over its
    // figures.
    const auto caption = [&](const std::string& name, const char* text, int col, int top,
                             int span) {
        auto l = std::make_unique<report::QRLabel>(this, name, &QRBand2);
        l->SetCaption(text);
        l->SetFont(bold);
        kZuqColumns.Place(*l, col, w, top);
        if (span > 1) {
            l->SetAlignment(ui::TextAlignment::Center);
            l->SetWidth(kZuqColumns.Width(col, w) + kZuqColumns.Width(col + 1, w) + 2);
        } else if (col >= 2) {
            l->SetAlignment(ui::TextAlignment::Right);
        }
        cells_.push_back(std::move(l));
    };
    caption("MtHead", "Означение", 0, 11, 1);
    caption("NameHead", "Наименование", 1, 11, 1);
    const char* pairs[] = {"Начално салдо", "Покупки", "Продажби", "Уточняващи (липси)",
                           "Крайно салдо"};
    // Pair i takes columns 2 + 2i and 3 + 2i. For i = 1, the purchases, these are 4 and 5, at
    // offsets 395 and 465, where BuildRows puts figures 2 and 3.
    for (int i = 0; i < 5; ++i) {
        caption("PairHead" + std::to_string(i), pairs[i], 2 + 2 * i, 2, 2);
        caption("QtyHead" + std::to_string(i), "Кол.", 2 + 2 * i, 20, 1);
        caption("SumHead" + std::to_string(i), "Стойност", 3 + 2 * i, 20, 1);
    }
}

// Lays out the warehouse header, the article row and the group's totals, using the same columns as
// BuildHead.
void TZUQMatmoveFrm::BuildRows(int w) {
    const ui::Font bold = MakeStockLayoutFonts().Bold;
    // The account is part of the key, so one warehouse with two accounts gives two groups, each
    // with its own totals.
    QRGroup1.SetExpression("Qr.Smetka + ' ' + Qr.An1");
    QRGroup1.SetFooterBand(&QRBand4);
    QRGroup1.SetHeight(20);
    SkladL.SetCaption("Склад №");
    An1.SetDataField("An1");
    SkladName.SetDataField("Sklad");
    SmetkaExpr.SetExpression("'Сметка:'+Qr.Smetka");
    report::QRCustomLabel* head[] = {&SkladL, &An1, &SkladName, &SmetkaExpr};
    const int headCols[] = {0, 1, 2, 8};
    for (int i = 0; i < 4; ++i) {
        head[i]->SetFont(bold);
        kZuqColumns.Place(*head[i], headCols[i], w, 2);
    }
    // These widths follow Place because both texts run over several columns: the name gets 685 -
    // 250 - 2 = 433, and the account the rest of the line from 685.
    SkladName.SetWidth(kZuqCols[8] - kZuqCols[2] - 2);
    SmetkaExpr.SetWidth(w - kZuqCols[8]);

    QRBand3.SetHeight(18);
    mt.SetDataField("An2");
    MatName.SetDataField("Mat");
    kZuqColumns.Place(mt, 0, w);
    kZuqColumns.Place(MatName, 1, w);
    QRBand4.SetHeight(22);
    QRBand4.FrameRef().Top = true;
    TotalL.SetCaption("Общо ");
    TotalL.SetFont(bold);
    kZuqColumns.Place(TotalL, 0, w, 3);
    // Each pass makes a row cell and the total below it from the same expression and column. Even
    // i is a quantity and odd i a value. The closing quantity, i = 8, lands in column 10: with
    // opening 100, purchases 40, sales 60 and other movements 5 it shows (100 + 40) - 60 + 5 = 85.
    for (int i = 0; i < 10; ++i) {
        auto e = std::make_unique<report::QRExpr>(this, kZuqFigureNames[i], &QRBand3);
        e->SetExpression(kZuqFigures[i]);
        e->SetTag(i % 2 == 0 ? 77 : 777);
        e->SetAlignment(ui::TextAlignment::Right);
        kZuqColumns.Place(*e, 2 + i, w);
        auto sum = std::make_unique<report::QRExpr>(this, std::string("Total") + kZuqFigureNames[i],
                                                    &QRBand4);
        sum->SetExpression(std::string("SUM(") + kZuqFigures[i] + ")");
        sum->SetTag(i % 2 == 0 ? 77 : 777);
        // Starts the sum afresh for the next group; without it each footer would include the
        // groups before it.
        sum->SetResetAfterPrint(true);
        sum->SetFont(bold);
        sum->SetAlignment(ui::TextAlignment::Right);
        kZuqColumns.Place(*sum, 2 + i, w, 3);
        // The moves come last, as e and sum are empty afterwards.
        cells_.push_back(std::move(e));
        cells_.push_back(std::move(sum));
    }
}

} // namespace stock
