// The card file's layout.
#include "reports/stock/TS9SForm700.h"

#include "reports/stock/StockReportFrame.h"

namespace stock {

// Lays out the card file as a plain six-column list over MemTb. One array of column starts places
// both the headings and the cells, and parallel arrays supply their captions and fields, so index
// i means the same column throughout. The shared stock helpers fill the page header, title and
// footer, and the layout options are applied once everything is in place.
TS9SForm700::TS9SForm700(ui::Component* owner) : ui::Form(owner, "S9SForm700") {
    MemTb.Name = "MemTb";
    QuickRep1.SetDataSet(&MemTb);
    QuickRep1.PrintIfEmpty = false;
    const int w = QuickRep1.PrintableWidth();
    const auto [bold, title] = MakeStockLayoutFonts();

    PlaceStockPageHeader(PageHeader, PathL, PageL, "стр.", PageNo, F_Text, w);
    TitleBand.SetHeight(30);
    TitleL.SetCaption("КАРТОТЕКА НА СТОКИТЕ И МАТЕРИАЛИТЕ");
    PlaceStockTitle(TitleL, title, w);

    // Code, name, unit, group, subgroup, kind.
    const int cols[] = {0, 120, 420, 480, 560, 640};
    // A column ends 2 before the next one starts: column 1 is 420 - 120 - 2 = 298 wide. The last
    // runs to the page edge, which also avoids reading past the array.
    const auto width = [&](int i) { return (i == 5 ? w : cols[i + 1]) - cols[i] - 2; };
    const char* heads[] = {"Код / Означение", "Наименование", "Мяр ка",
                           "Група",           "Под - група",  "Вид"};
    HeadBand.SetHeight(38);
    HeadBand.FrameRef().Top = true;
    HeadBand.FrameRef().Bottom = true;
    for (int i = 0; i < 6; ++i) {
        auto l = std::make_unique<report::QRLabel>(this, "Head" + std::to_string(i), &HeadBand);
        l->SetCaption(heads[i]);
        l->SetFont(bold);
        l->SetWordWrap(true);
        l->SetBounds(cols[i], 2, width(i), 34);
        // Hands the label to the form, which keeps it for as long as the report may print.
        heads_.push_back(std::move(l));
    }
    Detail.SetHeight(18);
    // Same order as the fields and cols; a swap in one array alone would print a value under the
    // wrong heading.
    report::QRDBText* cells[] = {&Id, &Name, &MrName, &Gr, &SubGr, &Vid};
    const char* fields[] = {"Id", "Name", "MrName", "Gr", "SubGr", "Vid"};
    for (int i = 0; i < 6; ++i) {
        cells[i]->SetDataField(fields[i]);
        cells[i]->SetBounds(cols[i], 1, width(i), 16);
    }
    // A name longer than its 298 wraps and stretches instead of being cut to one line.
    Name.SetWordWrap(true);
    Name.SetAutoStretch(true);

    PlaceStockPageFooter(PageFooter, PelvaLogo, Tel, PrintedL, PrintDate, w);

    StockLayoutOptions options;
    options.TelephoneLabel = "Tel";
    ApplyStockLayoutOptions(QuickRep1, options);
}

} // namespace stock
