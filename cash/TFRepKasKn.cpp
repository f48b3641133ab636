// The leva cash book's layout: bands, columns, the figures and the day groups' running balance.
#include "cash/TFRepKasKn.h"

#include <array>
#include <cmath>

#include "cash/CashBookLayout.h"
#include "cash/SessionMasks.h"
#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "reporting/ReportFrame.h"
#include "reporting/TPreview_form.h"

namespace cash {

namespace {

// The mask is asked from the session on each call, so a figure is formatted with the mask in force
// when its caption is set, not when the form was built.
std::string BookAmount(double v) {
    return core::FormatFloat(SessionAmountMask(), v);
}

// Document kind, number, date, text, receipt, payment: left edge and width.
std::array<BookColumn, 6> BookColumns(int w) {
    // The five fixed columns take 110 + 70 + 72 + 2 * 92 = 436 and the text gets the rest, so w
    // has to be larger than 436. With w = 700 the text is 264 wide and the left edges are 0, 110,
    // 180, 252, 516 and 608. The amounts are measured from the right edge and meet the end of the
    // text exactly; a changed width must stay in this sum or the columns overlap.
    const int kind = 110, number = 70, date = 72, amount = 92;
    const int text = w - kind - number - date - 2 * amount;
    return {{{0, kind},
             {kind, number},
             {kind + number, date},
             {kind + number + date, text},
             {w - 2 * amount, amount},
             {w - amount, amount}}};
}

// Floor drops the time of day, so 45292.25 and 45292.75 both give 45292 and fall under one key of
// days_. A missing field or a null date gives 0, which the print handlers show as an empty date.
long long DayNumber(data::DataSet& rows) {
    const data::Field* f = rows.FindField("Data");
    return f && !f->IsNull() ? static_cast<long long>(std::floor(f->AsFloat())) : 0;
}

} // namespace

// The order matters: the paper and margins are set before the printable width is read, and the
// bands are then laid out from that width. FormCreate comes last and fills captions of labels
// already placed.
TFRepKasKn::TFRepKasKn(ui::Component* owner) : ui::Form(owner, "FRepKasKn") {
    SetUpReport();
    const int w = KasKnQR.PrintableWidth();
    BuildPageHeader(w);
    BuildTitle(w);
    BuildDayBands();
    BuildSummary(w);
    reporting::PlacePageFooter(QRBand5, MakerL, PrintedAt, ProductL, w);

    // PreviewCaption is read when the preview opens, so the caller may set it at any time between
    // construction and preview.
    KasKnQR.OnPreview = [this](report::Report& r) {
        reporting::ShowPreviewModal(r, PreviewCaption);
    };
    FormCreate();
}

// The page in millimetres and the server's fields, empty until rows come.
void TFRepKasKn::SetUpReport() {
    KasKnQR.Page.Paper = report::PaperSize::A4;
    KasKnQR.Page.PageOrientation = report::Orientation::Portrait;
    KasKnQR.ReportUnits = report::Units::MM;
    KasKnQR.Page.TopMargin = 15;
    KasKnQR.Page.BottomMargin = 10;
    KasKnQR.Page.LeftMargin = 15;
    KasKnQR.Page.RightMargin = 10;
    KasKnQR.Options.FirstPageHeader = true;
    KasKnQR.Options.LastPageFooter = true;
    // A period without documents still prints, since the opening and closing balances come from
    // SetFigures and not from the rows.
    KasKnQR.PrintIfEmpty = true;
    KasKnQR.InitialZoom = report::PreviewZoom::Fit;
    // The group expression "QKasaCDS.Data" in BuildDayBands refers to the table by this name; the
    // two must be changed together.
    QKasaCDS.Name = "QKasaCDS";
    // The server's fields, empty until rows come.
    QKasaCDS.AddFieldDef("MD_Text", data::FieldType::String, 100);
    QKasaCDS.AddFieldDef("NDoc", data::FieldType::String, 20);
    QKasaCDS.AddFieldDef("Data", data::FieldType::Date);
    QKasaCDS.AddFieldDef("StopText", data::FieldType::String, 510);
    QKasaCDS.AddFieldDef("Prihod", data::FieldType::Float);
    QKasaCDS.AddFieldDef("Razhod", data::FieldType::Float);
    // This field and NNDoc have no column in the book. They are there for the index passed to
    // SetRows, which orders the documents within a day.
    QKasaCDS.AddFieldDef("KWidDoc", data::FieldType::Integer);
    QKasaCDS.AddFieldDef("NNDoc", data::FieldType::LargeInt);
    QKasaCDS.CreateDataSet();
    KasKnQR.SetDataSet(&QKasaCDS);
}

// The firm and the book's path; the column numbers under them from the second page on.
void TFRepKasKn::BuildPageHeader(int w) {
    const auto cols = BookColumns(w);
    QRBand4.SetHeight(26);
    QRBand4.FrameRef().Bottom = true;
    FText.SetBounds(0, 4, w / 2, 18);
    PathL.SetCaption("(3-350) №360 Касова книга II");
    PathL.SetAlignment(ui::TextAlignment::Right);
    PathL.SetBounds(w / 2, 4, w / 2, 18);

    // The column numbers under the page header from the second page on.
    ChildBand1.SetHeight(18);
    // Off at the start because the first page shows the same numbers in the title band, as HeadNo1
    // to HeadNo6.
    ChildBand1.SetEnabled(false);
    for (int i = 0; i < 6; ++i) {
        auto* l = &Make<report::QRLabel>("ColNo" + std::to_string(i + 1), &ChildBand1);
        l->SetCaption(std::to_string(i + 1));
        l->SetAlignment(ui::TextAlignment::Center);
        PlaceBookCell(*l, cols[static_cast<std::size_t>(i)], 1);
    }
    // Decided anew at the start of each page: page 1 switches the band off, page 2 and later
    // switch it on. A second run of the same report therefore starts correctly too.
    KasKnQR.OnStartPage = [this](report::Report& r) { ChildBand1.SetEnabled(r.PageNumber() > 1); };
}

// The book's title, the cashier, the column heads and the opening balance.
void TFRepKasKn::BuildTitle(int w) {
    const auto cols = BookColumns(w);
    QRBand1.SetHeight(150);
    ui::Font title;
    title.Size = 14;
    title.Bold = true;
    AZagl.SetFont(title);
    AZagl.SetAutoSize(false);
    AZagl.SetAlignment(ui::TextAlignment::Center);
    AZagl.SetCaption("Касова книга за ");
    AZagl.SetBounds(0, 4, w, 24);
    KasierL.SetBounds(0, 32, w / 2, 16);
    LKlon.SetCaption(" ");
    LKlon.SetAlignment(ui::TextAlignment::Right);
    LKlon.SetBounds(w / 2, 32, w / 2, 16);
    const BookColumn heads[6] = {cols[0], cols[1], cols[2], cols[3], cols[4], cols[5]};
    PlaceCashBookHeads(QRBand1, heads);
    for (int i = 0; i < 6; ++i) {
        auto* l = &Make<report::QRLabel>("HeadNo" + std::to_string(i + 1), &QRBand1);
        l->SetCaption(std::to_string(i + 1));
        l->SetAlignment(ui::TextAlignment::Center);
        // The number row sits at 92, under the column heads, and the opening balance follows at
        // 118; both must stay inside the band's height of 150.
        PlaceBookCell(*l, cols[static_cast<std::size_t>(i)], 92);
    }
    QTextNach.SetCaption("Наличност в началото на деня:");
    QTextNach.SetBounds(cols[3].Left + 2, 118, cols[3].Width - 4, 16);
    PlaceBookCell(SaldoPrihod, cols[4], 118, true);
    PlaceBookCell(SaldoRazhod, cols[5], 118, true);
}

// The day's opening, its rows and its turnovers.
void TFRepKasKn::BuildDayBands() {
    const auto cols = BookColumns(KasKnQR.PrintableWidth());
    // The day groups stay off until SetRows is told to show them.
    DayBand.SetEnabled(false);
    DayBand.SetExpression("QKasaCDS.Data");
    DayBand.SetFooterBand(&FTBand);
    DayBand.SetHeight(20);
    DayCap.SetCaption("Дата");
    DayCap.SetBounds(2, 2, 40, 16);
    DayDate.SetBounds(46, 2, 90, 16);
    DSaldoCap.SetCaption("Салдо в началото на деня :");
    DSaldoCap.SetBounds(cols[3].Left + 2, 2, cols[3].Width - 4, 16);
    DSaldoCap.SetAlignment(ui::TextAlignment::Right);
    PlaceBookCell(DSaldo, cols[4], 2, true);
    // The balance is summed again from opening_ for each header instead of being carried from the
    // last one, so it doesn't depend on how often or in what order headers print. With an opening
    // of 100 and a first day of 50 received and 20 paid, the second day opens at 130. Undated rows
    // have key 0 and so count into the opening of the dated days. currentDay_ is left set for the
    // day's footer.
    DayBand.BeforePrint = [this](report::QRBand&, bool&) {
        // Each day starts from the opening plus the net of the days before it.
        currentDay_ = DayNumber(QKasaCDS);
        running_ = opening_;
        for (const auto& [day, sums] : days_)
            if (day < currentDay_)
                running_ += sums.first - sums.second;
        DayDate.SetCaption(
            currentDay_ ? core::DateToStr(core::DateTime(static_cast<double>(currentDay_))) : "");
        DSaldo.SetCaption(BookAmount(running_));
    };

    DetailBnd.SetHeight(18);
    // The component's name doubles as the field name, so renaming one of these three breaks its
    // link to the table.
    for (report::QRDBText* t : {&MD_Text, &NDoc, &StopText}) {
        t->SetDataSet(&QKasaCDS);
        t->SetDataField(t->Name());
    }
    PlaceBookCell(MD_Text, cols[0], 1);
    PlaceBookCell(NDoc, cols[1], 1, true);
    PlaceBookCell(Data, cols[2], 1);
    Data.SetAlignment(ui::TextAlignment::Center);
    PlaceBookCell(StopText, cols[3], 1);
    PlaceBookCell(Prihod, cols[4], 1, true);
    PlaceBookCell(Razhod, cols[5], 1, true);
    // The date and the two amounts are plain labels filled from the current row, because they need
    // the day's date without time and the session's amount mask.
    DetailBnd.BeforePrint = [this](report::QRBand&, bool&) {
        const long long day = DayNumber(QKasaCDS);
        Data.SetCaption(day ? core::DateToStr(core::DateTime(static_cast<double>(day))) : "");
        Prihod.SetCaption(BookAmount(QKasaCDS.FieldByName("Prihod").AsFloat()));
        Razhod.SetCaption(BookAmount(QKasaCDS.FieldByName("Razhod").AsFloat()));
    };

    FTBand.SetEnabled(false);
    FTBand.SetHeight(20);
    FTBand.FrameRef().Top = true;
    FTCap.SetCaption("Обороти за деня");
    FTCap.SetAlignment(ui::TextAlignment::Right);
    FTCap.SetBounds(cols[3].Left + 2, 2, cols[3].Width - 4, 16);
    PlaceBookCell(FTPrihod, cols[4], 2, true);
    PlaceBookCell(FTRazhod, cols[5], 2, true);
    // The footer goes by currentDay_, set by the day's header, and not by the table's current row,
    // which may already belong to another day. The lookup uses find so that an unknown day prints
    // zeros without adding an entry to days_.
    FTBand.BeforePrint = [this](report::QRBand&, bool&) {
        const auto it = days_.find(currentDay_);
        const auto sums = it == days_.end() ? std::make_pair(0.0, 0.0) : it->second;
        FTPrihod.SetCaption(BookAmount(sums.first));
        FTRazhod.SetCaption(BookAmount(sums.second));
    };
}

// The turnovers, the closing balance and the signatures.
void TFRepKasKn::BuildSummary(int w) {
    // The same columns as in the title, so the turnovers and the closing balance stand under the
    // amounts of the rows.
    const auto cols = BookColumns(w);
    QRBand2.SetHeight(130);
    QRBand2.FrameRef().Top = true;
    QTextOb.SetCaption("Обороти за деня:");
    QTextOb.SetBounds(cols[3].Left + 2, 4, cols[3].Width - 4, 16);
    PlaceBookCell(DayPrihod, cols[4], 4, true);
    PlaceBookCell(DayRazhod, cols[5], 4, true);
    ObshtoCap.SetCaption("Общо приход:");
    ObshtoCap.SetBounds(cols[3].Left + 2, 24, cols[3].Width - 4, 16);
    PlaceBookCell(ObshtoPrihod, cols[4], 24, true);
    QTextKraj.SetCaption("Наличност в края на деня:");
    QTextKraj.SetBounds(cols[3].Left + 2, 44, cols[3].Width - 4, 16);
    PlaceBookCell(Ostatak, cols[4], 44, true);
    KasierCap.SetCaption("КАСИЕР: ...........................................");
    KasierCap.SetBounds(0, 76, w / 2, 16);
    KasierL1.SetBounds(w / 2, 76, w / 2, 16);
    GlavSchetCap.SetCaption("ГЛАВЕН СЧЕТОВОДИТЕЛ: ...........................................");
    GlavSchetCap.SetBounds(0, 104, w / 2, 16);
    GlavSchet.SetBounds(w / 2, 104, w / 2, 16);
}

// Without an installed session the two captions keep what they had; with one, a key absent from
// the firm's data gives an empty caption.
void TFRepKasKn::FormCreate() {
    const auto* s = common::InstalledSession();
    if (!s)
        return;
    const auto text = [s](const char* key) {
        const auto it = s->FirmData.find(key);
        return it == s->FirmData.end() ? std::string() : it->second;
    };
    GlavSchet.SetCaption(text("fschet_text"));
    FText.SetCaption(text("f_text"));
}

// Both balances are net: saldoPrihod 500, saldoRazhod 0, prihod 200 and razhod 150 give opening_
// 500, closing_ 550 and a total receipt of 700. The figures are taken as given and not compared
// with the rows. opening_ is read while the day headers print, so this may be called before or
// after SetRows, but before printing.
void TFRepKasKn::SetFigures(double saldoPrihod, double saldoRazhod, double prihod, double razhod) {
    opening_ = saldoPrihod - saldoRazhod;
    closing_ = saldoPrihod + prihod - (saldoRazhod + razhod);
    SaldoPrihod.SetCaption(BookAmount(saldoPrihod));
    SaldoRazhod.SetCaption(BookAmount(saldoRazhod));
    DayPrihod.SetCaption(BookAmount(prihod));
    DayRazhod.SetCaption(BookAmount(razhod));
    ObshtoPrihod.SetCaption(BookAmount(prihod + saldoPrihod));
    Ostatak.SetCaption(BookAmount(closing_));
}

// The day sums are built whatever the two switches say, so details and days only decide which
// bands print. For the day groups the index has to begin with Data: a group breaks when the date
// changes, and scattered rows of one day would print its header and full turnovers more than once.
void TFRepKasKn::SetRows(const data::DataSet& rows, const std::string& index, bool details,
                         bool days) {
    QKasaCDS.CopyDataSet(rows, true);
    if (!index.empty())
        QKasaCDS.SetIndexFieldNames(index);
    // Without this a second call would add its rows to the sums of the first.
    days_.clear();
    for (QKasaCDS.First(); !QKasaCDS.Eof(); QKasaCDS.Next()) {
        // A day met for the first time starts from a pair of zeros, so several documents of one
        // day simply add up.
        auto& d = days_[DayNumber(QKasaCDS)];
        d.first += QKasaCDS.FieldByName("Prihod").AsFloat();
        d.second += QKasaCDS.FieldByName("Razhod").AsFloat();
    }
    // The loop leaves the cursor past the last row; it is put back to the first.
    QKasaCDS.First();
    DetailBnd.SetEnabled(details);
    DayBand.SetEnabled(days);
    FTBand.SetEnabled(days);
}

} // namespace cash
