// The layout of the receivables provisions report: a group per kind of change and per provision
// group with their totals, a line per receivable, the report's total at the end.
#include "cash/TFSprSchProv.h"

#include <algorithm>

#include "cash/SessionMasks.h"
#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/data/FieldReads.h"
#include "reporting/ReportFrame.h"
#include "reporting/TPreview_form.h"

namespace cash {

namespace {

// Used for the rows and the totals alike, so both follow the session's amount mask.
std::string ProvAmount(double v) {
    return core::FormatFloat(SessionAmountMask(), v);
}

} // namespace

// The steps depend on each other: the table gets its fields, the column positions are worked out,
// and only then are the bands and totals placed from them. The print handlers set here read TProv
// and the sums later, row by row, once SetLines has filled the table.
TFSprSchProv::TFSprSchProv(ui::Component* owner) : ui::Form(owner, "FSprSchProv") {
    SetCaption("Справка");
    reporting::SetLandscapeListPage(QuickRep1);
    QuickRep1.PrintIfEmpty = true;
    TProv.Name = "TProv";
    for (const char* f :
         {"Smetka", "NDost", "NDoc", "GrupaProv", "KlientTxt", "GrupaTxt", "GrProvTxt", "GrKey"})
        TProv.AddFieldDef(f, data::FieldType::String, 200);
    // An integer field, as the outer group breaks on it; GrKey above serves the inner one.
    TProv.AddFieldDef("Grupa", data::FieldType::Integer);
    for (const char* f : {"Prov0", "Prov1", "Razlika"})
        TProv.AddFieldDef(f, data::FieldType::Float);
    TProv.CreateDataSet();

    const int w = QuickRep1.PrintableWidth();
    // Row number, customer, invoice, the two provisions and the difference.
    const int red = 70, doc = 150;
    // The amount width and the three amount positions are members because MakeTotals needs them as
    // well, so they must be set before it is called. The customer column takes what is left: with
    // w = 1000 it is 1000 - 70 - 150 - 450 = 330 wide, the invoice starts at 400 and the amounts
    // at 550, 700 and 850.
    amount_ = 150;
    const int klient = w - red - doc - 3 * amount_;
    const int xKlient = red, xDoc = red + klient;
    xProv0_ = xDoc + doc;
    xProv1_ = xProv0_ + amount_;
    xRazlika_ = xProv1_ + amount_;

    reporting::PlacePageHeader(PageHeaderBand1, F_Text, PathL,
                               "Справка за начисляване на провизии за вземания", PageNo, w);

    TitleBand1.SetHeight(100);
    reporting::PlaceTitle(TitleL, "Справка за провизирането на вземания", LZaPeriod, w);
    // The heading at 56 spans both provision columns, with the previous and the current month
    // under it at 76; the other captions stand at 72 between the two rows.
    reporting::PlaceColumnCaptions(TitleBand1,
                                   {{"№ по ред:", 0, 72, red},
                                    {"Контрагент:", xKlient, 72, klient},
                                    {"№ фактура:", xDoc, 72, doc},
                                    {"Провизия / лева /:", xProv0_, 56, 2 * amount_},
                                    {"Предишен месец:", xProv0_, 76, amount_},
                                    {"Текущ месец:", xProv1_, 76, amount_},
                                    {"Разлика:", xRazlika_, 72, amount_}},
                                   false);
    reporting::PlaceColumnNumbers(ColumnHeaderBand1, {{0, red},
                                                      {xKlient, klient},
                                                      {xDoc, doc},
                                                      {xProv0_, amount_},
                                                      {xProv1_, amount_},
                                                      {xRazlika_, amount_}});

    // The outer group is the kind of change and the inner one the provision group. SetLines sorts
    // in the same order, which keeps the lines of a group together.
    reporting::PlaceGroupHeader(Header1, "TProv.Grupa", Footer1, "GrupaCap", "Група:", 0, 60,
                                GrupaL, w);

    reporting::PlaceGroupHeader(header2, "TProv.GrKey", footer2, "GrProvCap", "Група провизии:", 20,
                                120, GrProvL, w);

    DetailBand1.SetHeight(18);
    RowNo.SetAlignment(ui::TextAlignment::Right);
    RowNo.SetBounds(2, 1, red - 8, 16);
    KlientL.SetBounds(xKlient + 2, 1, klient - 4, 16);
    KlientL.SetShrinkFloor(5);
    NDocL.SetBounds(xDoc + 2, 1, doc - 4, 16);
    NDocL.SetShrinkFloor(5);
    for (report::QRLabel* l : {&Prov0L, &Prov1L, &RazlikaL}) {
        l->SetAlignment(ui::TextAlignment::Right);
        l->SetShrinkFloor(5);
    }
    Prov0L.SetBounds(xProv0_ + 2, 1, amount_ - 4, 16);
    Prov1L.SetBounds(xProv1_ + 2, 1, amount_ - 4, 16);
    RazlikaL.SetBounds(xRazlika_ + 2, 1, amount_ - 4, 16);

    // The prefixes F2, F1 and S tell apart the labels of the three totals rows, which otherwise
    // have the same column names.
    MakeTotals(footer2, "Общо за групата провизии:", group2_, "F2");
    MakeTotals(Footer1, "Общо за групата:", group1_, "F1");
    MakeTotals(SummaryBand1, "Общо:", total_, "S");
    SummaryBand1.FrameRef().Top = true;

    // A group's sums are cleared in its header, before its first line is added, and so are still
    // whole when its footer prints.
    Header1.BeforePrint = [this](report::QRBand&, bool&) {
        group1_ = {};
        GrupaL.SetCaption(data::TextOrEmpty(TProv, "Grupa") + " - " +
                          data::TextOrEmpty(TProv, "GrupaTxt"));
    };
    header2.BeforePrint = [this](report::QRBand&, bool&) {
        group2_ = {};
        GrProvL.SetCaption(data::TextOrEmpty(TProv, "GrProvTxt"));
    };
    // The row number runs on through the groups. One pass adds the line to the inner group, the
    // outer group and the report's total, so the totals hold exactly the lines that went through
    // this handler.
    DetailBand1.BeforePrint = [this](report::QRBand&, bool&) {
        RowNo.SetCaption(std::to_string(++row_));
        const std::string name = data::TextOrEmpty(TProv, "KlientTxt");
        KlientL.SetCaption(data::TextOrEmpty(TProv, "NDost") + " - " + name);
        NDocL.SetCaption(data::TextOrEmpty(TProv, "NDoc"));
        // The difference is read from the line like the two provisions and not worked out as p1 -
        // p0, so it prints as the caller supplied it.
        const double p0 = data::NumberOrZero(TProv, "Prov0"),
                     p1 = data::NumberOrZero(TProv, "Prov1"),
                     r = data::NumberOrZero(TProv, "Razlika");
        Prov0L.SetCaption(ProvAmount(p0));
        Prov1L.SetCaption(ProvAmount(p1));
        RazlikaL.SetCaption(ProvAmount(r));
        for (Sums* s : {&group2_, &group1_, &total_}) {
            s->Prov0 += p0;
            s->Prov1 += p1;
            s->Razlika += r;
        }
    };

    reporting::PlacePageFooter(PageFooterBand1, MakerL, PrintedAt, ProductL, w);

    QuickRep1.OnPreview = [this](report::Report& r) {
        reporting::ShowPreviewModal(r, PreviewCaption);
    };
    FormCreate();
}

// The handler keeps a reference to sums and reads it when the band prints, so the caller must pass
// a member that lives as long as the band, never a temporary. The labels are captured by value,
// since l ends with this method. Their indexes follow the order of the column list: 0 for Prov0, 1
// for Prov1, 2 for Razlika.
void TFSprSchProv::MakeTotals(report::QRBand& band, const std::string& caption, const Sums& sums,
                              const std::string& prefix) {
    const auto l = reporting::PlaceTotalsRow(
        band, caption, prefix, {{"Prov0", xProv0_}, {"Prov1", xProv1_}, {"Razlika", xRazlika_}},
        amount_);
    band.BeforePrint = [&sums, l](report::QRBand&, bool&) {
        l[0]->SetCaption(ProvAmount(sums.Prov0));
        l[1]->SetCaption(ProvAmount(sums.Prov1));
        l[2]->SetCaption(ProvAmount(sums.Razlika));
    };
}

void TFSprSchProv::FormCreate() {
    reporting::ShowFirmName(F_Text);
}

// Lines with View off are left out of both the rows and the totals. The pointers in shown refer to
// the caller's vector and are used only within this call; what the report needs is written into
// TProv.
void TFSprSchProv::SetLines(const std::vector<ProvisionLine>& Lines, const Names& names) {
    std::vector<const ProvisionLine*> shown;
    for (const auto& l : Lines)
        if (l.View)
            shown.push_back(&l);
    // Equal pairs keep the caller's order because the sort is stable. Lines with the keys (2, A),
    // (1, B), (1, A) come out as (1, A), (1, B), (2, A), so each group is one unbroken run.
    std::stable_sort(shown.begin(), shown.end(), [](const auto* a, const auto* b) {
        return a->Grupa != b->Grupa ? a->Grupa < b->Grupa : a->GrupaProv < b->GrupaProv;
    });
    // Gives a pointer into the map, or null for an unknown key, so a missing name can be told from
    // an empty one and no entry is copied.
    const auto find = [](const auto& map, const auto& key) {
        const auto it = map.find(key);
        return it == map.end() ? nullptr : &it->second;
    };
    // A repeated call replaces the earlier lines instead of adding to them.
    TProv.EmptyDataSet();
    for (const ProvisionLine* l : shown) {
        const auto* customer = find(names.Customers, l->NDost);
        const auto* kind = find(names.Kinds, l->Grupa);
        const auto* group = find(names.Groups, l->GrupaProv);
        // A known group shows its code, text and percent: code A with the text "Late" and 25 gives
        // "A - Late - 25%". An unknown one shows the bare code.
        const std::string groupText = group == nullptr
                                          ? l->GrupaProv
                                          : l->GrupaProv + " - " + group->first + " - " +
                                                core::FloatToStr(group->second) + "%";
        TProv.Append();
        TProv.FieldByName("Smetka").SetAsString(l->Smetka);
        TProv.FieldByName("NDost").SetAsString(l->NDost);
        TProv.FieldByName("NDoc").SetAsString(l->NDoc);
        TProv.FieldByName("GrupaProv").SetAsString(l->GrupaProv);
        // An unknown customer doesn't drop the line; it prints with its code and no name.
        TProv.FieldByName("KlientTxt").SetAsString(customer ? *customer : std::string());
        TProv.FieldByName("GrupaTxt").SetAsString(kind ? *kind : std::string());
        TProv.FieldByName("GrProvTxt").SetAsString(groupText);
        // The kind is part of the key so that the inner group also breaks when only the kind
        // changes: 1|A followed by 2|A are two groups, though the provision code is the same.
        TProv.FieldByName("GrKey").SetAsString(std::to_string(l->Grupa) + "|" + l->GrupaProv);
        TProv.FieldByName("Grupa").SetAsInteger(l->Grupa);
        TProv.FieldByName("Prov0").SetAsFloat(l->Prov0);
        TProv.FieldByName("Prov1").SetAsFloat(l->Prov1);
        TProv.FieldByName("Razlika").SetAsFloat(l->Razlika);
        TProv.Post();
    }
    // The row number and the report's total have no header to clear them, so they start from zero
    // here with the new lines.
    row_ = 0;
    group1_ = group2_ = total_ = {};
    TProv.First();
    QuickRep1.SetDataSet(&TProv);
}

} // namespace cash
