// The layout of the sales invoices with rows of kind 29 (portrait): the firm's page header, the
// title and period, one line per invoice and the standard page footer.
#include "reports/trade/invoices/TErrorFakt.h"

#include <array>
#include <cstdlib>

#include "common/KartLookup.h"
#include "reporting/TPreview_form.h"

namespace trade {

namespace {

// Number, date, document type, archive numbers, customer, total.
constexpr std::array<int, 6> kWidths{90, 80, 40, 120, 0, 100};

// A column absent from the table and a null value both give empty text, so a row set lacking a
// column still prints.
std::string FaktText(data::DataSet& rows, const char* name) {
    const data::Field* f = rows.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}

// The number counterpart of FaktText: an absent column or a null counts as 0.
long long FaktInt(data::DataSet& rows, const char* name) {
    const data::Field* f = rows.FindField(name);
    return f == nullptr || f->IsNull() ? 0 : f->AsLargeInt();
}

} // namespace

// Joins the two parts of an amount kept as whole numbers: 12 and 5 give "12.05". The sign is taken
// from either part, since a whole part of 0 cannot carry it: 0 and -5 give "-0.05". Only the last
// two digits of the hundredths are used, with nothing carried into the whole part.
std::string InvoiceTotalText(long long whole, long long hundredths) {
    const bool negative = whole < 0 || hundredths < 0;
    const long long cents = std::llabs(hundredths) % 100;
    return std::string(negative ? "-" : "") + std::to_string(std::llabs(whole)) + "." +
           (cents < 10 ? "0" : "") + std::to_string(cents);
}

TErrorFakt::TErrorFakt(ui::Component* owner) : report::TFormR_M(owner, "ErrorFakt") {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    TB.Name = "TB";
    R833.SetDataSet(&TB);
    const int w = R833.PrintableWidth();
    QRSysData2.SetLeft(w - 40);
    QRLabel3.SetLeft(w - 74);
    F_Text.SetWidth(w / 2 - 8);
    PathL.SetBounds(w / 2, 10, w / 2 - 78, 17);
    PathL.SetCaption("(3-313) №");
    QRLabel7.SetLeft(w - 200);
    QRSysData1.SetLeft(w - 125);
    PelvaLogo.SetColor(ui::clBlack);
    PelvaLogo.FontRef().FontColor = ui::clWhite;
    for (report::QRCustomLabel* l : {&QRL, &QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);

    QRBand1.SetHeight(64);
    ui::Font title;
    title.Size = 14;
    title.Bold = true;
    Titl.SetFont(title);
    Titl.SetAutoSize(false);
    Titl.SetAlignment(ui::TextAlignment::Center);
    Titl.SetBounds(4, 8, w - 8, 24);
    Titl.SetShrinkFloor(5);
    per.SetAutoSize(false);
    per.SetAlignment(ui::TextAlignment::Center);
    per.SetBounds(4, 38, w - 8, 17);
    per.SetShrinkFloor(5);

    // Left edges from the fixed widths, the customer column counting as 0 for now: 0, 90, 170,
    // 210, 330, 330, with x ending at 430.
    std::array<int, 6> lefts{};
    int x = 0;
    for (std::size_t i = 0; i < kWidths.size(); ++i) {
        lefts[i] = x;
        x += kWidths[i];
    }
    // The customer column takes what the fixed ones leave: a printable width of 700 gives 270.
    const int customer = w - (x - kWidths[4]);
    // Only the column right of the customer moves by that width: at 700 the total goes from 330 to
    // 600 and, being 100 wide, ends at the right edge.
    for (std::size_t i = 5; i < kWidths.size(); ++i)
        lefts[i] += customer;
    // A width of 0 marks the stretching column.
    const auto width = [&](std::size_t i) { return kWidths[i] ? kWidths[i] : customer; };

    ColumnHeader.SetHeight(22);
    ColumnHeader.FrameRef().Top = true;
    ColumnHeader.FrameRef().Bottom = true;
    const char* const captions[6] = {
        "Фактура №", "От дата", "НЕД", "Архивен №", "Клиент № - Наименование", "Обща сума"};
    for (std::size_t i = 0; i < 6; ++i) {
        auto& cap = Make<report::QRLabel>("Cap" + std::to_string(i + 1), &ColumnHeader);
        cap.SetCaption(captions[i]);
        cap.SetAlignment(ui::TextAlignment::Center);
        cap.SetBounds(lefts[i] + 1, 3, width(i) - 2, 16);
        cap.SetShrinkFloor(5);
    }

    Detail.SetHeight(18);
    // Same order as kWidths and the captions; a cell out of place would print under another
    // column's heading.
    report::QRLabel* cells[6] = {&SarnL, &SudL, &NedL, &ArchiveL, &CustomerL, &TotalL};
    for (std::size_t i = 0; i < 6; ++i) {
        cells[i]->SetBounds(lefts[i] + 1, 1, width(i) - 2, 16);
        cells[i]->SetShrinkFloor(5);
    }
    TotalL.SetAlignment(ui::TextAlignment::Right);
    // The field names do not tell what is printed: BelR holds the customer's number, and Godina
    // and Mesec hold the whole part and the hundredths of the total.
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        SarnL.SetCaption(FaktText(TB, "SARN"));
        SudL.SetCaption(FaktText(TB, "SUD"));
        NedL.SetCaption(FaktText(TB, "NED"));
        ArchiveL.SetCaption(FaktText(TB, "SAR1") + "-" + FaktText(TB, "SAR2"));
        const std::string id = FaktText(TB, "BelR");
        // Declared anew for each line, so a customer whose name is not found cannot show the
        // previous line's name.
        std::string name;
        common::KartNoToName("FBDATA", "Klienty", "Text_Text", id, name, true);
        CustomerL.SetCaption(id + "-" + name);
        TotalL.SetCaption(InvoiceTotalText(FaktInt(TB, "Godina"), FaktInt(TB, "Mesec")));
    };

    R833.OnPreview = [this](report::Report& r) { reporting::ShowPreviewModal(r, PreviewCaption); };
}

// Fills the table the report was bound to in the constructor, so it has to be called before the
// preview, and goes back to the first row.
void TErrorFakt::SetRows(const data::DataSet& rows) {
    TB.CopyDataSet(rows, true);
    TB.First();
}

} // namespace trade
