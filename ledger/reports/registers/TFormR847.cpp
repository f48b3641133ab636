// The chronological register's layout for a month.
#include "ledger/reports/registers/TFormR847.h"

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/report/NumberMasks.h"
#include "reporting/TPreview_form.h"

namespace ledger {

namespace {

// Builds the printed page of the monthly chronological register and fills it with data. The
// constructor defines the fields of the table RHO, binds the report to it and creates headings,
// cells, totals and sum expressions from one column table, so they stay aligned. SetRows then
// loads the postings, has the number masks applied and writes the month's totals as text.
// SetDateKind words the date captions and does not depend on the rows. The report prints from RHO,
// so SetRows has to come before the preview.
struct RegisterColumn {
    const char* Field;
    const char* Heading;
    int Left, Width;
    bool Amount;
};
// The order matters: the amounts sit at 4 to 7, sums before quantities, and the constructor
// addresses them as 4 + side and 4 + i. Field must match a field of RHO, as it names the data
// field of the cell and goes into the SUM expression. Each Left after the first is the previous
// Left + Width + 2, for example 628 + 100 + 2 = 730, so widening a column means shifting those
// after it.
constexpr std::array<RegisterColumn, 8> kRegisterColumns{
    {{"TextStOp", "Текст", 0, 300, false},
     {"NDoc", "Номер документ", 302, 100, false},
     {"NEkrDoc", "Номер екр. док.", 404, 70, false},
     {"KSm", "Кореспондираща сметка", 476, 150, false},
     {"SumDt", "Сума Dt", 628, 100, true},
     {"SumKt", "Сума Kt", 730, 100, true},
     {"KolDt", "Колич. Dt", 832, 90, true},
     {"KolKt", "Колич. Kt", 924, 90, true}}};

} // namespace

// Called for two bands; the prefix keeps the component names apart, as in TSumDt and ASumDt, and
// heads_ owns the labels of both.
void TFormR847::Headings(report::QRBand& band, int top, const std::string& prefix) {
    for (const auto& c : kRegisterColumns) {
        auto& l =
            heads_.emplace_back(std::make_unique<report::QRLabel>(this, prefix + c.Field, &band));
        l->SetCaption(c.Heading);
        l->SetAlignment(ui::TextAlignment::Center);
        l->SetWordWrap(true);
        l->SetBounds(c.Left, top, c.Width, 32);
    }
}

TFormR847::TFormR847(ui::Component* owner) : report::TFormR_M(owner, "FormR847") {
    // The group and sum expressions below refer to the table by this name, as in RHO.Arh.
    RHO.Name = "RHO";
    // SetRows appends its values by position, so these definitions and the list given to
    // AppendRecord must change together and keep the same order.
    RHO.AddFieldDef("RepData", data::FieldType::Date);
    RHO.AddFieldDef("NPotr", data::FieldType::Integer);
    for (const char* f : {"Arh", "TextStOp", "NDoc"})
        RHO.AddFieldDef(f, data::FieldType::String, 250);
    RHO.AddFieldDef("NEkrDoc", data::FieldType::Integer);
    RHO.AddFieldDef("NDRed", data::FieldType::Integer);
    RHO.AddFieldDef("KSm", data::FieldType::String, 200);
    for (const char* f : {"SumDt", "SumKt", "KolDt", "KolKt"})
        RHO.AddFieldDef(f, data::FieldType::Float);
    RHO.CreateDataSet();
    R833.SetDataSet(&RHO);
    PathL.SetCaption("(3-308)№847 Хронологичен опис");
    QRL.SetCaption("ХРОНОЛОГИЧЕН ОПИС");
    QRLabel5.SetCaption("Година:");
    QRLabel6.SetCaption("Месец:");
    AccL.SetCaption("Сметка:");
    AccL.SetBounds(300, 56, 56, 17);
    AccZ.SetBounds(360, 56, 80, 17);
    AccT.SetBounds(444, 56, 360, 17);
    dataCh.SetBounds(810, 56, 200, 17);

    TitleChild.SetHeight(150);
    // Three labels to a row: i = 4 gives column 1 and row 1, so left 344 and top 20. The second
    // row ends at 36, above the totals that start at 42.
    for (std::size_t i = 0; i < An.size(); ++i) {
        An[i] = std::make_unique<report::QRLabel>(this, "An" + std::to_string(i + 1), &TitleChild);
        An[i]->SetBounds(4 + static_cast<int>(i % 3) * 340, 2 + static_cast<int>(i / 3) * 18, 336,
                         16);
    }
    const char* totalTexts[] = {
        "Салдо в началото на месеца:", "Обороти за месеца:", "Салдо в края на месеца:"};
    for (std::size_t i = 0; i < 3; ++i) {
        const int top = 42 + static_cast<int>(i) * 18;
        TotalCaptions[i] =
            std::make_unique<report::QRLabel>(this, "TotalL" + std::to_string(i), &TitleChild);
        TotalCaptions[i]->SetCaption(totalTexts[i]);
        TotalCaptions[i]->SetBounds(300, top, 320, 16);
        for (std::size_t side = 0; side < 2; ++side) {
            // Stored row by row, Dt before Kt: the Kt turnover is 1 * 2 + 1 = 3, the same index it
            // has in the values of SetRows.
            auto& t = Totals[i * 2 + side];
            t = std::make_unique<report::QRLabel>(
                this, "Total" + std::to_string(i) + (side ? "Kt" : "Dt"), &TitleChild);
            t->SetAlignment(ui::TextAlignment::Right);
            t->SetBounds(kRegisterColumns[4 + side].Left, top, kRegisterColumns[4 + side].Width,
                         16);
        }
    }
    Headings(TitleChild, 110, "T");
    // The headings of the title serve the first page; from the second on the child prints them.
    Antet.SetHeight(36);
    Headings(Antet, 2, "A");
    Antet.SetEnabled(false);
    // Antet is still enabled after a run, so a second run of the same form has to switch it off
    // again before its first page.
    R833.BeforePrint = [this](report::Report&, bool&) { Antet.SetEnabled(false); };
    TitleChild.AfterPrint = [this](report::QRBand&, bool) { Antet.SetEnabled(true); };

    // SetRows keeps the order it is given, so the lines of one archive number must arrive next to
    // each other to share a group and its sums.
    ArhGroup.SetExpression("RHO.Arh");
    ArhGroup.SetFooterBand(&ArhFooter);
    ArhGroup.SetHeight(20);
    ArhL.SetCaption("Архивен номер");
    ArhL.SetBounds(2, 2, 100, 16);
    Arh.SetBounds(104, 2, 100, 16);
    PotrL.SetCaption("Номер потребител");
    PotrL.SetBounds(210, 2, 120, 16);
    NPotr.SetBounds(332, 2, 60, 16);
    GroupDataCh.SetBounds(400, 2, 150, 16);
    RepData.SetBounds(552, 2, 100, 16);
    // The component name doubles as the field name here, so renaming one of these three controls
    // breaks its link to RHO.
    for (report::QRDBText* t : {&Arh, &NPotr, &RepData}) {
        t->SetDataSet(&RHO);
        t->SetDataField(t->Name());
    }

    Detail.SetHeight(18);
    for (std::size_t i = 0; i < kRegisterColumns.size(); ++i) {
        const auto& c = kRegisterColumns[i];
        Cells[i] = std::make_unique<report::QRDBText>(this, std::string("D") + c.Field, &Detail);
        Cells[i]->SetDataSet(&RHO);
        Cells[i]->SetDataField(c.Field);
        Cells[i]->SetBounds(c.Left + 1, 1, c.Width - 2, 16);
        Cells[i]->SetShrinkFloor(5);
        // The tag separates the sums (columns 4 and 5) from the quantities (6 and 7); the
        // expressions below make the same split with tags of their own.
        if (c.Amount) {
            Cells[i]->SetAlignment(ui::TextAlignment::Right);
            Cells[i]->SetTag(i < 6 ? 999 : 99);
        }
    }
    ArhFooter.SetHeight(20);
    ArhFooter.FrameRef().Top = true;
    Summary.SetHeight(22);
    Summary.FrameRef().Top = true;
    // Both bands get the same expression. The group's copy is reset after it prints, so the next
    // archive number starts from zero, while the one in Summary is left to run over the whole
    // report.
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& c = kRegisterColumns[4 + i];
        const std::string expr = std::string("SUM(RHO.") + c.Field + ")";
        GroupSums[i] =
            std::make_unique<report::QRExpr>(this, std::string("G") + c.Field, &ArhFooter);
        GroupSums[i]->SetResetAfterPrint(true);
        ReportSums[i] =
            std::make_unique<report::QRExpr>(this, std::string("S") + c.Field, &Summary);
        for (auto* e : {GroupSums[i].get(), ReportSums[i].get()}) {
            e->SetExpression(expr);
            e->SetAlignment(ui::TextAlignment::Right);
            e->SetBounds(c.Left + 1, 2, c.Width - 2, 16);
            e->SetTag(i < 2 ? 777 : 77);
        }
    }
    R833.OnPreview = [](report::Report& r) { reporting::ShowPreviewModal(r, "Хронологичен опис"); };
}

void TFormR847::SetDateKind(bool byEntryDate) {
    const char* text = byEntryDate ? "Дата на въвеждане:" : "Счетоводна дата";
    dataCh.SetCaption(text);
    GroupDataCh.SetCaption(text);
}

void TFormR847::SetRows(const std::vector<ChronoLine>& lines, const ChronoTotals& totals) {
    // Emptied first, so a repeated call replaces the lines instead of adding to them.
    RHO.EmptyDataSet();
    for (const auto& l : lines)
        RHO.AppendRecord({l.RepData, l.NPotr, l.Arh, l.TextStOp, l.NDoc, l.NEkrDoc,
                          static_cast<std::int64_t>(l.NDRed), l.KSm, l.SumDt, l.SumKt, l.KolDt,
                          l.KolKt});
    RHO.First();
    {
        const common::ClientSession& cs = common::CurrentSession();
        const core::DisplayMasks masks{cs.AmountMask, cs.QuantityMask, cs.PriceMask, cs.RateMask,
                                       cs.CurrencyAmountMask};
        report::ApplyReportNumberMasks(*this, masks, cs.LongCodesInReports);
    }
    const std::string mask = common::CurrentSession().AmountMask;
    // In the order of Totals: opening balance, turnover, closing balance, each Dt then Kt. These
    // are plain labels without a data field, so they are formatted here, with two decimals when
    // the session has no amount mask.
    const double values[] = {totals.SNperDt, totals.SNperKt, totals.ObperDt,
                             totals.ObperKt, totals.SEperDt, totals.SEperKt};
    for (std::size_t i = 0; i < Totals.size(); ++i)
        Totals[i]->SetCaption(core::FormatFloat(mask.empty() ? "0.00" : mask, values[i]));
}

} // namespace ledger
