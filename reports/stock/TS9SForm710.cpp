// The material movement card's layout.
#include "reports/stock/TS9SForm710.h"

#include "reports/stock/StockReportFrame.h"

namespace stock {

namespace {

// Document number and date; archive number, archive row, screen document, user; entry and
// accounting dates; receipts and issues in quantity and value.
constexpr int kCardCols[] = {0, 90, 170, 260, 330, 400, 460, 540, 620, 720, 820, 920};

// Used for the title's balances as well as for headings, cells and totals, so changing a start
// also shifts parts of the title.
constexpr StockColumns kCardColumns{kCardCols};

// Must follow the order of kCardCols. Entries 8 to 11 are the figures that get right alignment,
// tags and a sum, quantity at even indexes and value at odd ones.
constexpr const char* kCardFields[] = {"Ndoc",  "DataDoc", "Sarh",   "ArhNo",  "NED",    "Potr",
                                       "DataW", "DataSch", "PriKol", "PriSto", "RazKol", "RazSto"};

} // namespace

// Builds the card for the normal case, with rows to print; ShowNoMovement switches it to the empty
// case afterwards. The warehouse, material, dates and balances get a place here but no text.
TS9SForm710::TS9SForm710(ui::Component* owner) : ui::Form(owner, "S9SForm710") {
    // The totals are written as "SUM(Table2....)", so they depend on this name.
    Table2.Name = "Table2";
    // Set before the width is read, so that w measures the landscape page; the last column starts
    // only at 920.
    QuickRep1.Page.PageOrientation = report::Orientation::Landscape;
    QuickRep1.SetDataSet(&Table2);
    QuickRep1.PrintIfEmpty = false;
    const int w = QuickRep1.PrintableWidth();
    const auto [bold, title] = MakeStockLayoutFonts();
    PlaceStockPageHeader(QRBand1, PathL, PageL, "Стр.", PageNo, F_Text, w);
    // Set after the header helper so that this text is the one that stays.
    PathL.SetCaption("(3-312-710). Картон за движението на материалите");

    QRBand2.SetHeight(110);
    PlaceStockTitle(QRLabel1, title, w);
    MatN.SetAlignment(ui::TextAlignment::Center);
    MatN.SetFont(bold);
    kCardColumns.Place(MatN, 0, w, 24);
    // Place fits the label to column 0; it is widened to the page so that its text is centred
    // across the whole width.
    MatN.SetWidth(w);
    // Puts a caption in one column and its bold value in the next: OtL goes to column 4 at 330 and
    // OTData to column 5 at 400. As col + 1 is used, col can be 10 at most.
    const auto pair = [&](report::QRLabel& caption, const char* text, report::QRLabel& value,
                          int col, int top) {
        caption.SetCaption(text);
        kCardColumns.Place(caption, col, w, top);
        kCardColumns.Place(value, col + 1, w, top);
        value.SetFont(bold);
    };
    pair(SklL, "Склад N", SKL, 0, 46);
    // Widened over columns 1 to 3, 330 - 90 - 2 = 238, stopping before OtL.
    SKL.SetWidth(kCardCols[4] - kCardCols[1] - 2);
    pair(OtL, "От ", OTData, 4, 46);
    pair(DoL, "До ", DoData, 6, 46);
    BegL.SetCaption("Салдо в началото на периода");
    kCardColumns.Place(BegL, 0, w, 68);
    BegL.SetWidth(kCardCols[8] - 2);
    EndL.SetCaption("Салдо в края на периода");
    kCardColumns.Place(EndL, 0, w, 88);
    EndL.SetWidth(kCardCols[8] - 2);
    // The balances stand in columns 8 and 9, in line with the receipts' quantity and value below.
    for (auto [l, col, top] : {std::tuple{&KOlBeg, 8, 68}, std::tuple{&StoBeg, 9, 68},
                               std::tuple{&KolEnd, 8, 88}, std::tuple{&StoEnd, 9, 88}}) {
        l->SetFont(bold);
        l->SetAlignment(ui::TextAlignment::Right);
        kCardColumns.Place(*l, col, w, top);
    }

    HeadBand.SetHeight(40);
    HeadBand.FrameRef().Top = true;
    HeadBand.FrameRef().Bottom = true;
    const char* groups[][2] = {{"ДОКУМЕНТ", nullptr},
                               {"ВЪВЕЖДАНЕ", nullptr},
                               {"ДАТИ", nullptr},
                               {"Приход", nullptr},
                               {"Разход", nullptr}};
    // First and last column of each heading group, both included.
    const int groupCols[][2] = {{0, 1}, {2, 5}, {6, 7}, {8, 9}, {10, 11}};
    for (int g = 0; g < 5; ++g) {
        auto l =
            std::make_unique<report::QRLabel>(this, "HeadGroup" + std::to_string(g), &HeadBand);
        l->SetCaption(groups[g][0]);
        l->SetFont(bold);
        l->SetAlignment(ui::TextAlignment::Center);
        kCardColumns.Place(*l, groupCols[g][0], w, 2);
        // From the group's first start to the end of its last column: for columns 2 to 5 that is
        // 400 - 170 = 230 plus the width of column 5.
        l->SetWidth(kCardCols[groupCols[g][1]] + kCardColumns.Width(groupCols[g][1], w) -
                    kCardCols[groupCols[g][0]]);
        cells_.push_back(std::move(l));
    }
    const char* heads[] = {"№",          "Дата",      "Архивен №",  " Арх.№ ред",
                           "№ екр. док", "№ потреб.", "Въвежд.",    "Счетов.",
                           "Количество", "Стойност",  "Количество", "Стойност"};
    DataBand.SetHeight(18);
    // Creates heading and cell together, so both take their column from the same index.
    for (int i = 0; i < 12; ++i) {
        auto h = std::make_unique<report::QRLabel>(this, "Head" + std::to_string(i), &HeadBand);
        h->SetCaption(heads[i]);
        h->SetFont(bold);
        kCardColumns.Place(*h, i, w, 21);
        // The cell is named after its field; the totals below add the prefix Sum, which keeps the
        // component names distinct.
        auto cell = std::make_unique<report::QRDBText>(this, kCardFields[i], &DataBand);
        cell->SetDataField(kCardFields[i]);
        kCardColumns.Place(*cell, i, w);
        if (i >= 8) {
            h->SetAlignment(ui::TextAlignment::Right);
            cell->SetAlignment(ui::TextAlignment::Right);
            // Columns 8 and 10 are quantities and get 99, columns 9 and 11 are values and get 999.
            cell->SetTag(i % 2 == 0 ? 99 : 999);
        }
        cells_.push_back(std::move(h));
        cells_.push_back(std::move(cell));
    }

    NoMoveBand.SetHeight(20);
    // Both this band and DataBand are detail bands, so only one is enabled at a time.
    NoMoveBand.SetEnabled(false);
    NoMoveL.SetCaption("Няма движение за избрания период");
    NoMoveL.SetFont(bold);
    kCardColumns.Place(NoMoveL, 0, w, 2);
    NoMoveL.SetWidth(kCardCols[8] - 2);

    QRBand4.SetHeight(22);
    QRBand4.FrameRef().Top = true;
    TotalL.SetCaption("ОБЩО :");
    TotalL.SetFont(bold);
    kCardColumns.Place(TotalL, 0, w, 3);
    // One total under each figure column: index 8 gives SumPriKol with SUM(Table2.PriKol) and tag
    // 77, index 9 SumPriSto with tag 777.
    for (int i = 8; i < 12; ++i) {
        auto e =
            std::make_unique<report::QRExpr>(this, std::string("Sum") + kCardFields[i], &QRBand4);
        e->SetExpression(std::string("SUM(Table2.") + kCardFields[i] + ")");
        e->SetTag(i % 2 == 0 ? 77 : 777);
        e->SetFont(bold);
        e->SetAlignment(ui::TextAlignment::Right);
        kCardColumns.Place(*e, i, w, 3);
        cells_.push_back(std::move(e));
    }
    PlaceStockPageFooter(QRBand5, PelvaLogo, Tel, PrintedL, PrintDate, w);

    StockLayoutOptions options;
    options.TelephoneLabel = "Tel";
    ApplyStockLayoutOptions(QuickRep1, options);
}

// Call it once, and only while Table2 has no rows. The report is set not to print when empty, so a
// blank row is added to make it print, and the detail band is exchanged for the message. Nothing
// here switches back: rows loaded later would stay hidden, and a second call would add another row
// and so another message line.
void TS9SForm710::ShowNoMovement() {
    Table2.Append();
    Table2.Post();
    DataBand.SetEnabled(false);
    NoMoveBand.SetEnabled(true);
}

} // namespace stock
