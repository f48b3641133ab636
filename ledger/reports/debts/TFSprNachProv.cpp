// The layout of the month's provisions: columns [ 1 ] to [ 9 ], a header and totals per
// provision group, the month's totals.
#include "ledger/reports/debts/TFSprNachProv.h"

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "reporting/ReportFrame.h"
#include "reporting/TPreview_form.h"

namespace ledger {

namespace {

// A field the row set lacks and a field that is null both give an empty string, so a row set
// without the column still prints, with a blank cell.
std::string NachText(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}

// Missing and null fields count as 0, so such a row adds nothing to the sums.
double NachNumber(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? 0 : f->AsFloat();
}

// The amount mask comes from the installed session; without a session, or with an empty mask, two
// decimals are used, so the layout can format amounts before any session exists.
std::string NachAmount(double v) {
    const auto* s = common::InstalledSession();
    return core::FormatFloat(s != nullptr && !s->AmountMask.empty() ? s->AmountMask : "0.00", v);
}

} // namespace

// The order of the steps matters: the table's fields first, then the column geometry, then the
// bands that use it, and the print handlers last. No rows are bound here; SetRows does that.
TFSprNachProv::TFSprNachProv(ui::Component* owner) : ui::Form(owner, "FSprNachProv") {
    SetCaption("Справка");
    reporting::SetLandscapeListPage(QuickRep1);
    TProv.Name = "TProv";
    // SrokPl is a text field although it holds a date: SetRows stores it already formatted and the
    // detail band prints it as it is.
    for (const char* f : {"NDost", "NDoc", "CustName", "SrokPl"})
        TProv.AddFieldDef(f, data::FieldType::String, 100);
    TProv.AddFieldDef("Grupa", data::FieldType::Integer);
    TProv.AddFieldDef("Zakasn", data::FieldType::Integer);
    for (const char* f : {"Percent", "Ostatak", "PredhProv", "Provizia"})
        TProv.AddFieldDef(f, data::FieldType::Float);
    TProv.CreateDataSet();

    const int w = QuickRep1.PrintableWidth();
    const int red = 60, doc = 110, date = 120, late = 80, percent = 80;
    amount_ = 120;
    // The customer column takes what the fixed columns leave. They use 60 + 110 + 120 + 80 + 80 =
    // 450 and three amounts of 120 another 360, so a printable width of 1000 leaves 190 for the
    // customer.
    const int klient = w - red - doc - date - late - percent - 3 * amount_;
    const int xKlient = red, xDoc = xKlient + klient;
    // Each left edge is the previous edge plus the previous width, and the last column ends
    // exactly at w. The edges of the three amount columns are members because MakeTotals places
    // the totals under the same columns.
    xOstatak_ = xDoc + doc;
    const int xSrok = xOstatak_ + amount_, xLate = xSrok + date, xPercent = xLate + late;
    xPredh_ = xPercent + percent;
    xProv_ = xPredh_ + amount_;

    reporting::PlacePageHeader(PageHeaderBand1, F_Text, PathL,
                               "Справка за начисляване на провизии за вземания", PageNo, w);

    TitleBand1.SetHeight(110);
    reporting::PlaceTitle(TitleL, "Справка за изчисляването на провизии за вземания", LZaPeriod, w);
    const int twoLines = 40;
    // The provision caption spans two amount columns at height 56, and the captions of the
    // previous and the current month stand beneath it at 78.
    reporting::PlaceColumnCaptions(TitleBand1,
                                   {{"№ по ред:", 0, 70, red},
                                    {"Контрагент:", xKlient, 70, klient},
                                    {"№ фактура:", xDoc, 70, doc},
                                    {"Сума:", xOstatak_, 70, amount_},
                                    {"Дата на възн. на вземането:", xSrok, 62, date, twoLines},
                                    {"Закъснение:", xLate, 70, late},
                                    {"% провизия:", xPercent, 70, percent},
                                    {"Провизия / лева /:", xPredh_, 56, 2 * amount_},
                                    {"Предишен месец:", xPredh_, 78, amount_},
                                    {"Текущ месец:", xProv_, 78, amount_}},
                                   true);
    // One pair of left edge and width per printed column, nine in all; the spanning provision
    // caption gets no number of its own.
    reporting::PlaceColumnNumbers(ColumnHeaderBand1, {{0, red},
                                                      {xKlient, klient},
                                                      {xDoc, doc},
                                                      {xOstatak_, amount_},
                                                      {xSrok, date},
                                                      {xLate, late},
                                                      {xPercent, percent},
                                                      {xPredh_, amount_},
                                                      {xProv_, amount_}});

    // The group breaks whenever TProv.Grupa changes, so the rows must lie sorted by Grupa, which
    // SetRows sees to. The prefix is the table name set above; renaming one needs the other
    // changed too.
    reporting::PlaceGroupHeader(Header1, "TProv.Grupa", Footer1, "GrupaCap", "Група:", 0, 60,
                                GrupaL, w);

    DetailBand1.SetHeight(18);
    RowNo.SetAlignment(ui::TextAlignment::Right);
    RowNo.SetBounds(2, 1, red - 8, 16);
    KlientL.SetBounds(xKlient + 2, 1, klient - 4, 16);
    NDocL.SetBounds(xDoc + 2, 1, doc - 4, 16);
    OstatakL.SetBounds(xOstatak_ + 2, 1, amount_ - 4, 16);
    SrokL.SetBounds(xSrok + 2, 1, date - 4, 16);
    ZakasnL.SetBounds(xLate + 2, 1, late - 4, 16);
    PercentL.SetBounds(xPercent + 2, 1, percent - 4, 16);
    PredhL.SetBounds(xPredh_ + 2, 1, amount_ - 4, 16);
    ProvL.SetBounds(xProv_ + 2, 1, amount_ - 4, 16);
    for (report::QRLabel* l :
         {&KlientL, &NDocL, &OstatakL, &SrokL, &ZakasnL, &PercentL, &PredhL, &ProvL})
        l->SetShrinkFloor(5);
    for (report::QRLabel* l : {&OstatakL, &ZakasnL, &PercentL, &PredhL, &ProvL})
        l->SetAlignment(ui::TextAlignment::Right);

    // Both calls come after the geometry above, because MakeTotals reads the column edges at once.
    // The sums are handed over by reference and are still zero here.
    MakeTotals(Footer1, "Общо за групата:", group_, "F1");
    MakeTotals(SummaryBand1, "Общо:", total_, "S");
    SummaryBand1.FrameRef().Top = true;

    // Every run counts afresh: a print or an export from the preview lays the report out again.
    QuickRep1.BeforePrint = [this](report::Report&, bool&) {
        row_ = 0;
        group_ = total_ = {};
    };
    // The group sums restart at the header, before the first detail of the group adds to them, so
    // the footer shows that group alone.
    Header1.BeforePrint = [this](report::QRBand&, bool&) {
        group_ = {};
        const int g = static_cast<int>(NachNumber(TProv, "Grupa"));
        const auto it = groups_.find(g);
        // A group with a name prints as number, dash and name; a number missing from groups_
        // prints alone, and a null Grupa prints as 0.
        GrupaL.SetCaption(std::to_string(g) + (it == groups_.end() ? "" : " - " + it->second));
    };
    DetailBand1.BeforePrint = [this](report::QRBand&, bool&) {
        // The row number runs on through the groups: after a first group of three rows the second
        // one starts at 4.
        RowNo.SetCaption(std::to_string(++row_));
        KlientL.SetCaption(NachText(TProv, "CustName"));
        NDocL.SetCaption(NachText(TProv, "NDoc"));
        SrokL.SetCaption(NachText(TProv, "SrokPl"));
        ZakasnL.SetCaption(NachText(TProv, "Zakasn"));
        // The percentage has a fixed three decimals, independent of the session's amount mask.
        PercentL.SetCaption(core::FormatFloat("0.000", NachNumber(TProv, "Percent")));
        const double o = NachNumber(TProv, "Ostatak"), p0 = NachNumber(TProv, "PredhProv"),
                     p1 = NachNumber(TProv, "Provizia");
        OstatakL.SetCaption(NachAmount(o));
        PredhL.SetCaption(NachAmount(p0));
        ProvL.SetCaption(NachAmount(p1));
        // The same row goes into both levels, as the raw values and not the formatted texts. The
        // group footer and the summary print after the details they add up.
        for (Sums* s : {&group_, &total_}) {
            s->Ostatak += o;
            s->PredhProv += p0;
            s->Provizia += p1;
        }
    };

    reporting::PlacePageFooter(PageFooterBand1, MakerL, PrintedAt, ProductL, w);

    // PreviewCaption is read when the preview opens, so it may be set at any time between
    // construction and preview.
    QuickRep1.OnPreview = [this](report::Report& r) {
        reporting::ShowPreviewModal(r, PreviewCaption);
    };
    reporting::ShowFirmName(F_Text);
}

// Serves the group footer and the summary alike: the labels come back in the order of the list
// passed in, so index 0 is Ostatak, 1 PredhProv and 2 Provizia.
void TFSprNachProv::MakeTotals(report::QRBand& band, const std::string& caption, const Sums& sums,
                               const std::string& prefix) {
    const auto l = reporting::PlaceTotalsRow(
        band, caption, prefix,
        {{"Ostatak", xOstatak_}, {"PredhProv", xPredh_}, {"Provizia", xProv_}}, amount_);
    // The sums are captured by reference, so the handler prints their value at print time and not
    // the zeros of the construction. They must outlive the band, so pass members and never a
    // temporary; the labels are a local and are captured by copy.
    band.BeforePrint = [&sums, l](report::QRBand&, bool&) {
        l[0]->SetCaption(NachAmount(sums.Ostatak));
        l[1]->SetCaption(NachAmount(sums.PredhProv));
        l[2]->SetCaption(NachAmount(sums.Provizia));
    };
}

void TFSprNachProv::SetRows(data::DataSet& rows, const std::map<int, std::string>& groups,
                            const std::string& period) {
    groups_ = groups;
    LZaPeriod.SetCaption(period);
    // Emptying first lets a second call replace the rows instead of adding to them.
    TProv.EmptyDataSet();
    // The loop moves the cursor of the caller's data set and leaves it at the end.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        TProv.Append();
        for (const char* f : {"NDost", "NDoc", "CustName"})
            TProv.FieldByName(f).SetAsString(NachText(rows, f));
        const data::Field* due = rows.FindField("SrokPl");
        // A null due date becomes an empty text; 5 March 2024 becomes "05.03.2024 г.".
        TProv.FieldByName("SrokPl").SetAsString(
            due == nullptr || due->IsNull()
                ? std::string()
                : core::FormatDateTime("dd.mm.yyyy г.", due->AsDateTime()));
        // A null delay is stored as 0 and therefore prints as 0, not as a blank cell.
        for (const char* f : {"Grupa", "Zakasn"})
            TProv.FieldByName(f).SetAsInteger(static_cast<int>(NachNumber(rows, f)));
        for (const char* f : {"Percent", "Ostatak", "PredhProv", "Provizia"})
            TProv.FieldByName(f).SetAsFloat(NachNumber(rows, f));
        TProv.Post();
    }
    // Sorting by Grupa first keeps the rows of a group together; otherwise the same group would
    // open several headers, each with partial totals.
    TProv.SetIndexFieldNames("Grupa;NDost;NDoc");
    TProv.First();
    QuickRep1.SetDataSet(&TProv);
}

} // namespace ledger
