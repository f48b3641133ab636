// The cash book's layout in leva and in a currency: bands, the seven columns and the figures.
#include "cash/CashBookLayout.h"

#include <array>

#include "cash/SessionMasks.h"
#include "common/ClientSession.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "reporting/ReportFrame.h"
#include "reporting/TPreview_form.h"

namespace cash {

namespace {

// Kind, number, date, text (the rest of the width), receipt, payment, correspondent account;
// the currency book's kind is a short "ПКО"/"РКО".
std::array<BookColumn, 7> BookColumns(int w, bool currency) {
    const std::array<int, 7> widths = currency ? std::array<int, 7>{40, 70, 72, 0, 88, 88, 110}
                                               : std::array<int, 7>{90, 130, 72, 0, 84, 84, 100};
    int fixed = 0;
    for (int x : widths)
        fixed += x;
    std::array<BookColumn, 7> out{};
    int left = 0;
    for (std::size_t i = 0; i < 7; ++i) {
        const int width = widths[i] ? widths[i] : w - fixed;
        out[i] = {left, width};
        left += width;
    }
    return out;
}

// A caption that ends where the receipt column starts.
void PlaceFigureCaption(report::QRLabel& l, const char* text, const BookColumn& receipt, int top) {
    l.SetCaption(text);
    l.SetAlignment(ui::TextAlignment::Right);
    l.SetBounds(2, top, receipt.Left - 6, 16);
}

} // namespace

void PlaceBookCell(report::QRCustomLabel& l, const BookColumn& c, int top, bool right) {
    l.SetBounds(c.Left + 2, top, c.Width - 4, 16);
    l.SetShrinkFloor(5);
    if (right)
        l.SetAlignment(ui::TextAlignment::Right);
}

int PlaceCashBookHeads(report::QRBand& band, const BookColumn (&cols)[6]) {
    const struct {
        const char* text;
        int left, width, top;
    } heads[] = {
        {"ДОКУМЕНТ (основание)", cols[0].Left, cols[3].Left, 54},
        {"ВИД", cols[0].Left, cols[0].Width, 72},
        {"Номер", cols[1].Left, cols[1].Width, 72},
        {"Дата", cols[2].Left, cols[2].Width, 72},
        {"Пояснителен текст", cols[3].Left, cols[3].Width, 63},
        {"Сума", cols[4].Left, 2 * cols[4].Width, 54},
        {"ПРИХОД", cols[4].Left, cols[4].Width, 72},
        {"РАЗХОД", cols[5].Left, cols[5].Width, 72},
    };
    int n = 0;
    for (const auto& h : heads) {
        auto& l = band.Owner()->Make<report::QRLabel>("Head" + std::to_string(++n), &band);
        l.SetCaption(h.text);
        l.SetAlignment(ui::TextAlignment::Center);
        l.SetBounds(h.left + 2, h.top, h.width - 4, 16);
        l.SetShrinkFloor(5);
    }
    return n;
}

CashBookLayout::CashBookLayout(ui::Component* owner, CashBookCurrency currency)
    : ui::Form(owner, currency == CashBookCurrency::Foreign ? "QValKasKn" : "KasKnRF"),
      currency_(currency) {
    const bool inCurrency = InCurrency();
    KasKnQR.Page.Paper = report::PaperSize::A4;
    KasKnQR.Page.PageOrientation = report::Orientation::Portrait;
    KasKnQR.ReportUnits = report::Units::MM;
    KasKnQR.Page.TopMargin = 15;
    KasKnQR.Page.BottomMargin = 10;
    KasKnQR.Page.LeftMargin = 15;
    KasKnQR.Page.RightMargin = 10;
    KasKnQR.Options.FirstPageHeader = true;
    KasKnQR.Options.LastPageFooter = true;
    KasKnQR.PrintIfEmpty = true;
    KasKnTb.Name = inCurrency ? "ValKasaCDS" : "KasKnTb";
    for (const char* f : {"MDS_Text", "NDoc", "StopText", "Smetka"})
        KasKnTb.AddFieldDef(f, data::FieldType::String, 200);
    KasKnTb.AddFieldDef("Data", data::FieldType::Date);
    KasKnTb.AddFieldDef("Prihod", data::FieldType::Float);
    KasKnTb.AddFieldDef("Razhod", data::FieldType::Float);
    KasKnTb.AddFieldDef("KWidDoc", data::FieldType::Integer);
    KasKnTb.CreateDataSet();
    KasKnQR.SetDataSet(&KasKnTb);
    const int w = KasKnQR.PrintableWidth();
    const auto cols = BookColumns(w, inCurrency);

    reporting::PlacePageHeader(
        QRBand4, FirmL, PathL,
        inCurrency ? "(3-308)№900.Валутна касова книга" : "(3-308)№899. Касова книга", PageNo, w);

    // The title: "КАСА за " and the day beside it; the currency book's title takes its day or
    // period in itself, across the page.
    QRBand1.SetHeight(150);
    ui::Font title;
    title.Size = 14;
    title.Bold = true;
    KasaZa.SetFont(title);
    MesGodL.SetFont(title);
    if (inCurrency) {
        KasaZa.SetCaption("Валутна каса за: ");
        KasaZa.SetAutoSize(false);
        KasaZa.SetAlignment(ui::TextAlignment::Center);
        KasaZa.SetBounds(0, 4, w, 24);
    } else {
        KasaZa.SetCaption("КАСА за ");
        KasaZa.SetAlignment(ui::TextAlignment::Right);
        KasaZa.SetBounds(0, 4, w / 2, 24);
        MesGodL.SetBounds(w / 2 + 4, 4, w / 2 - 4, 24);
    }
    KasierL.SetBounds(0, 32, w, 16);
    const BookColumn first[6] = {cols[0], cols[1], cols[2], cols[3], cols[4], cols[5]};
    const int heads = PlaceCashBookHeads(QRBand1, first);
    auto& account = Make<report::QRLabel>("Head" + std::to_string(heads + 1), &QRBand1);
    account.SetCaption(inCurrency ? "Кореспондираща сметка" : "Коресп. сметка");
    account.SetAlignment(ui::TextAlignment::Center);
    PlaceBookCell(account, cols[6], 63);
    for (int i = 0; i < 7; ++i) {
        auto& l = Make<report::QRLabel>("ColNo" + std::to_string(i + 1), &QRBand1);
        const std::string number = std::to_string(i + 1);
        l.SetCaption(inCurrency ? "-" + number + "-" : number);
        l.SetAlignment(ui::TextAlignment::Center);
        PlaceBookCell(l, cols[static_cast<std::size_t>(i)], 92);
    }
    PlaceFigureCaption(NachCap, "Наличност в началото на деня:", cols[4], 118);
    PlaceBookCell(SaldoPrihod, cols[4], 118, true);
    PlaceBookCell(SaldoRazhod, cols[5], 118, true);

    QRBand3.SetHeight(18);
    for (report::QRDBText* t : {&NDoc, &StopText, &Smetka}) {
        t->SetDataSet(&KasKnTb);
        t->SetDataField(t->Name());
    }
    PlaceBookCell(Kind, cols[0], 1);
    PlaceBookCell(NDoc, cols[1], 1, true);
    PlaceBookCell(Data, cols[2], 1);
    Data.SetAlignment(ui::TextAlignment::Center);
    PlaceBookCell(StopText, cols[3], 1);
    PlaceBookCell(Prihod, cols[4], 1, true);
    PlaceBookCell(Razhod, cols[5], 1, true);
    PlaceBookCell(Smetka, cols[6], 1);
    QRBand3.BeforePrint = [this](report::QRBand&, bool&) {
        const bool currencyRow = InCurrency();
        Kind.SetCaption(currencyRow
                            ? (KasKnTb.FieldByName("KWidDoc").AsLargeInt() == 24 ? "ПКО" : "РКО")
                            : KasKnTb.FieldByName("MDS_Text").AsString());
        const data::Field& day = KasKnTb.FieldByName("Data");
        Data.SetCaption(day.IsNull() ? std::string() : core::DateToStr(day.AsDateTime()));
        // The currency book leaves a zero cell empty.
        for (report::QRLabel* cell : {&Prihod, &Razhod}) {
            const std::string text = Figure(KasKnTb.FieldByName(cell->Name()).AsFloat());
            cell->SetCaption(currencyRow && core::ParseAmountDef(text, 0) == 0 ? std::string()
                                                                               : text);
        }
    };

    QRBand2.SetHeight(130);
    QRBand2.FrameRef().Top = true;
    PlaceFigureCaption(ObCap, "Обороти за деня:", cols[4], 4);
    PlaceBookCell(DayPrihod, cols[4], 4, true);
    PlaceBookCell(DayRazhod, cols[5], 4, true);
    PlaceFigureCaption(ObshtoCap, "Общо приход:", cols[4], 24);
    PlaceBookCell(ObshtoPrihod, cols[4], 24, true);
    PlaceFigureCaption(KrajCap, "Наличност в края на деня:", cols[4], 44);
    PlaceBookCell(Ostatak, cols[4], 44, true);
    KasierCap.SetCaption("КАСИЕР: ...........................................");
    KasierCap.SetBounds(0, 76, w / 2, 16);
    GlavSchetCap.SetCaption("ГЛАВЕН СЧЕТОВОДИТЕЛ: ...........................................");
    GlavSchetCap.SetBounds(0, 104, w / 2, 16);
    FSchet_Text.SetBounds(w / 2, 104, w / 2, 16);

    reporting::PlacePageFooter(QRBand5, MakerL, PrintedAt, ProductL, w);

    if (const auto* s = common::InstalledSession()) {
        const auto text = [s](const char* key) {
            const auto it = s->FirmData.find(key);
            return it == s->FirmData.end() ? std::string() : it->second;
        };
        FirmL.SetCaption(text("f_text"));
        FSchet_Text.SetCaption(text("fschet_text"));
    }
    KasKnQR.OnPreview = [inCurrency](report::Report& r) {
        reporting::ShowPreviewModal(r, inCurrency ? "Валутна касова книга" : "Касова книга");
    };
}

std::string CashBookLayout::Figure(double v) const {
    return core::FormatFloat(InCurrency() ? SessionQuantityMask() : SessionAmountMask(), v);
}

void CashBookLayout::SetFigures(double saldoPrihod, double saldoRazhod, double prihod,
                                double razhod) {
    SaldoPrihod.SetCaption(Figure(saldoPrihod));
    SaldoRazhod.SetCaption(Figure(saldoRazhod));
    DayPrihod.SetCaption(Figure(prihod));
    DayRazhod.SetCaption(Figure(razhod));
    ObshtoPrihod.SetCaption(Figure(saldoPrihod + prihod));
    Ostatak.SetCaption(Figure(saldoPrihod + prihod - (razhod + saldoRazhod)));
}

void CashBookLayout::SetRows(const data::DataSet& rows) {
    KasKnTb.CopyDataSet(rows, true);
    KasKnTb.SetIndexFieldNames("Data");
    KasKnTb.First();
}

} // namespace cash
