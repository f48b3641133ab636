// The currency cash book's layout: bands, columns, the kind of each order and the figures in the
// quantity mask, zero amounts printed empty.
#include "cash/workstation/TQValKasKn.h"

#include <array>
#include <cmath>

#include "cash/workstation/SessionMasks.h"
#include "common/ClientSession.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "reporting/TPreview_form.h"

namespace cash {

namespace {

// Lays the page out in code and fills its cells. The constructor declares the row table, has
// CurrencyColumns split the printable width into seven columns, and places headings, detail cells
// and summary figures on those same columns, so they line up. Rows arrive through SetRows and are
// turned into text one at a time by the detail band's BeforePrint; SetFigures writes the opening,
// turnover and closing amounts straight into labels. The figures are never summed from the rows,
// so a caller must pass rows and figures that belong together, and do so before the report is
// printed.
std::string Quantity(double v) {
    return core::FormatFloat(SessionQuantityMask(), v);
}

// An amount cell: empty when it reads as 0.
std::string QuantityOrEmpty(double v) {
    // The test is made on the formatted text, not on v: under a mask with two decimals 0.004 reads
    // "0.00" and so prints as an empty cell.
    const std::string text = Quantity(v);
    return core::ParseAmountDef(text, 0) == 0 ? std::string() : text;
}

struct CurrencyColumn {
    int Left, Width;
};

// Kind, number, date, text, receipt, payment, correspondent account.
std::array<CurrencyColumn, 7> CurrencyColumns(int w) {
    const int kind = 40, number = 70, date = 72, amount = 88, account = 110;
    // The text column takes what the fixed ones leave: they need 40 + 70 + 72 + 2 * 88 + 110 =
    // 468, so w = 700 gives 232. A w of 468 or less would leave it no width at all.
    const int text = w - kind - number - date - 2 * amount - account;
    int left = 0;
    std::array<CurrencyColumn, 7> out{};
    const int widths[7] = {kind, number, date, text, amount, amount, account};
    // Each column starts where the one before it ends. For w = 700 the left edges are 0, 40, 110,
    // 182, 414, 502 and 590, and the last column ends at 700.
    for (int i = 0; i < 7; ++i) {
        out[static_cast<std::size_t>(i)] = {left, widths[i]};
        left += widths[i];
    }
    return out;
}

// Puts a label inside its column with 2 units free on either side, so neighbouring texts don't
// touch: the first column, 0 to 40, gives a label at 2 that is 36 wide. Without the right flag the
// label's alignment is left as it was, so a centred label stays centred.
void PlaceCell(report::QRCustomLabel& l, const CurrencyColumn& c, int top, bool right = false) {
    l.SetBounds(c.Left + 2, top, c.Width - 4, 16);
    l.SetShrinkFloor(5);
    if (right)
        l.SetAlignment(ui::TextAlignment::Right);
}

} // namespace

// Builds the whole layout once. Page settings come first because the column widths are derived
// from them, and FormCreate comes last because it writes into labels placed here.
TQValKasKn::TQValKasKn(ui::Component* owner) : ui::Form(owner, "QValKasKn") {
    QuickRep1.Page.Paper = report::PaperSize::A4;
    QuickRep1.Page.PageOrientation = report::Orientation::Portrait;
    QuickRep1.ReportUnits = report::Units::MM;
    QuickRep1.Page.TopMargin = 15;
    QuickRep1.Page.BottomMargin = 10;
    QuickRep1.Page.LeftMargin = 15;
    QuickRep1.Page.RightMargin = 10;
    QuickRep1.Options.FirstPageHeader = true;
    QuickRep1.Options.LastPageFooter = true;
    // A day without orders still prints its headings, balances and turnovers.
    QuickRep1.PrintIfEmpty = true;
    ValKasaCDS.Name = "ValKasaCDS";
    // The field names are a contract: NDoc, StopText and Smetka must match the names of the bound
    // cells below, and BeforePrint looks up the other four by name.
    for (const char* f : {"NDoc", "StopText", "Smetka"})
        ValKasaCDS.AddFieldDef(f, data::FieldType::String, 200);
    ValKasaCDS.AddFieldDef("Data", data::FieldType::Date);
    ValKasaCDS.AddFieldDef("Prihod", data::FieldType::Float);
    ValKasaCDS.AddFieldDef("Razhod", data::FieldType::Float);
    ValKasaCDS.AddFieldDef("KWidDoc", data::FieldType::Integer);
    ValKasaCDS.CreateDataSet();
    QuickRep1.SetDataSet(&ValKasaCDS);
    // Read only after paper, orientation and margins are set, since every position below depends
    // on it.
    const int w = QuickRep1.PrintableWidth();
    const auto cols = CurrencyColumns(w);

    PageHeaderBand1.SetHeight(26);
    PageHeaderBand1.FrameRef().Bottom = true;
    F_Text.SetBounds(0, 4, w / 2, 18);
    PathL.SetCaption("(3-308)№900.Валутна касова книга");
    PathL.SetAlignment(ui::TextAlignment::Right);
    // Ends at w - 80, which leaves room for the page caption at w - 70 and the number at w - 36.
    PathL.SetBounds(w / 2, 4, w / 2 - 80, 18);
    auto& page = Make<report::QRLabel>("PageCap", &PageHeaderBand1);
    page.SetCaption("стр.");
    page.SetBounds(w - 70, 4, 30, 18);
    PageNo.SetData(report::SysDataKind::PageNumber);
    PageNo.SetBounds(w - 36, 4, 36, 18);

    TitleBand1.SetHeight(150);
    LText.SetBounds(0, 4, w, 16);
    ui::Font title;
    title.Size = 14;
    title.Bold = true;
    LValKasaZa.SetFont(title);
    LValKasaZa.SetAutoSize(false);
    LValKasaZa.SetAlignment(ui::TextAlignment::Center);
    LValKasaZa.SetCaption("Валутна каса за: ");
    LValKasaZa.SetBounds(0, 24, w, 24);
    // Two heading rows at 56 and 74. A heading over several columns stands in the upper row: the
    // document group is as wide as cols[3].Left because its three columns start at 0. Headings
    // without a group sit at 65, halfway between the rows.
    const struct {
        const char* text;
        int left, width, top;
    } heads[] = {
        {"ДОКУМЕНТ (основание)", cols[0].Left, cols[3].Left, 56},
        {"ВИД", cols[0].Left, cols[0].Width, 74},
        {"Номер", cols[1].Left, cols[1].Width, 74},
        {"Дата", cols[2].Left, cols[2].Width, 74},
        {"Пояснителен текст", cols[3].Left, cols[3].Width, 65},
        {"Сума", cols[4].Left, 2 * cols[4].Width, 56},
        {"ПРИХОД", cols[4].Left, cols[4].Width, 74},
        {"РАЗХОД", cols[5].Left, cols[5].Width, 74},
        {"Кореспондираща сметка", cols[6].Left, cols[6].Width, 65},
    };
    int n = 0;
    for (const auto& h : heads) {
        auto& l = Make<report::QRLabel>("Head" + std::to_string(++n), &TitleBand1);
        l.SetCaption(h.text);
        l.SetAlignment(ui::TextAlignment::Center);
        l.SetBounds(h.left + 2, h.top, h.width - 4, 16);
        l.SetShrinkFloor(5);
    }
    for (int i = 0; i < 7; ++i) {
        auto& l = Make<report::QRLabel>("ColNo" + std::to_string(i + 1), &TitleBand1);
        l.SetCaption("-" + std::to_string(i + 1) + "-");
        l.SetAlignment(ui::TextAlignment::Center);
        PlaceCell(l, cols[static_cast<std::size_t>(i)], 94);
    }
    QRLabel30.SetCaption("Наличност в началото на деня:");
    QRLabel30.SetBounds(cols[3].Left + 2, 120, cols[3].Width - 4, 16);
    PlaceCell(LSaldoP, cols[4], 120, true);
    PlaceCell(LSaldoR, cols[5], 120, true);

    DetailBand1.SetHeight(18);
    // These cells show their field directly, and the component's name doubles as the field name,
    // so renaming one of them breaks its binding.
    for (report::QRDBText* t : {&NDoc, &StopText, &Smetka}) {
        t->SetDataSet(&ValKasaCDS);
        t->SetDataField(t->Name());
    }
    PlaceCell(Kind, cols[0], 1);
    PlaceCell(NDoc, cols[1], 1);
    PlaceCell(Data, cols[2], 1);
    Data.SetAlignment(ui::TextAlignment::Center);
    PlaceCell(StopText, cols[3], 1);
    PlaceCell(Prihod, cols[4], 1, true);
    PlaceCell(Razhod, cols[5], 1, true);
    PlaceCell(Smetka, cols[6], 1);
    // Runs before each detail row is printed and fills the cells that need more than the raw field
    // value.
    DetailBand1.BeforePrint = [this](report::QRBand&, bool&) {
        // Only 24 prints as "ПКО"; every other value prints as "РКО".
        Kind.SetCaption(ValKasaCDS.FieldByName("KWidDoc").AsLargeInt() == 24 ? "ПКО" : "РКО");
        const data::Field& day = ValKasaCDS.FieldByName("Data");
        Data.SetCaption(day.IsNull() ? std::string() : core::DateToStr(day.AsDateTime()));
        Prihod.SetCaption(QuantityOrEmpty(ValKasaCDS.FieldByName("Prihod").AsFloat()));
        Razhod.SetCaption(QuantityOrEmpty(ValKasaCDS.FieldByName("Razhod").AsFloat()));
    };

    SummaryBand1.SetHeight(130);
    SummaryBand1.FrameRef().Top = true;
    QRLabel31.SetCaption("Обороти за деня:");
    QRLabel31.SetBounds(cols[3].Left + 2, 4, cols[3].Width - 4, 16);
    PlaceCell(DayPrihod, cols[4], 4, true);
    PlaceCell(DayRazhod, cols[5], 4, true);
    QRLabel32.SetCaption("Общо приход:");
    QRLabel32.SetBounds(cols[3].Left + 2, 24, cols[3].Width - 4, 16);
    PlaceCell(ObshtoPrihod, cols[4], 24, true);
    QRLabel33.SetCaption("Наличност в края на деня:");
    QRLabel33.SetBounds(cols[3].Left + 2, 44, cols[3].Width - 4, 16);
    PlaceCell(Ostatak, cols[4], 44, true);
    KasierCap.SetCaption("КАСИЕР: ...........................................");
    KasierCap.SetBounds(0, 76, w / 2, 16);
    GlavSchetCap.SetCaption("ГЛАВЕН СЧЕТОВОДИТЕЛ: ...........................................");
    GlavSchetCap.SetBounds(0, 104, w / 2, 16);
    F_GlavSchet.SetBounds(w / 2, 104, w / 2, 16);

    PageFooterBand1.SetHeight(20);
    MakerL.SetCaption("Pelva");
    MakerL.SetBounds(0, 3, 150, 15);
    PrintedAt.SetData(report::SysDataKind::DateTime);
    PrintedAt.SetBounds(w / 2 - 70, 3, 140, 15);
    ProductL.SetCaption("Printed");
    ProductL.SetAlignment(ui::TextAlignment::Right);
    ProductL.SetBounds(w - 90, 3, 90, 15);
    ui::Font product;
    product.FontColor = ui::clWhite;
    ProductL.SetFont(product);
    ProductL.SetColor(ui::clBlack);

    QuickRep1.OnPreview = [](report::Report& r) {
        reporting::ShowPreviewModal(r, "Валутна касова книга");
    };
    FormCreate();
}

// Fills in the firm's texts from the session. Without a session both labels keep what they had,
// and a key absent from FirmData gives an empty caption.
void TQValKasKn::FormCreate() {
    const auto* s = common::InstalledSession();
    if (!s)
        return;
    const auto text = [s](const char* key) {
        const auto it = s->FirmData.find(key);
        return it == s->FirmData.end() ? std::string() : it->second;
    };
    F_Text.SetCaption(text("f_text"));
    F_GlavSchet.SetCaption(text("fschet_text"));
}

// Amounts of zero are printed here, unlike in the detail rows. With an opening 100 and 0 and a day
// of 50 and 30, the total receipts are 150 and the closing balance is 100 + 50 - (0 + 30) = 120.
void TQValKasKn::SetFigures(double saldoPrihod, double saldoRazhod, double prihod, double razhod) {
    LSaldoP.SetCaption(Quantity(saldoPrihod));
    LSaldoR.SetCaption(Quantity(saldoRazhod));
    DayPrihod.SetCaption(Quantity(prihod));
    DayRazhod.SetCaption(Quantity(razhod));
    ObshtoPrihod.SetCaption(Quantity(prihod + saldoPrihod));
    Ostatak.SetCaption(Quantity(saldoPrihod + prihod - (saldoRazhod + razhod)));
}

// Copies the rows into the form's own table, orders them by date and returns to the first one. The
// index names the date alone, so it sets no order between orders of the same day.
void TQValKasKn::SetRows(const data::DataSet& rows) {
    ValKasaCDS.CopyDataSet(rows, true);
    ValKasaCDS.SetIndexFieldNames("Data");
    ValKasaCDS.First();
}

} // namespace cash
