// The partial chronological register II's layout: its bands, the column captions once under the
// first date and then at the top of each further page, and the record filter of the lines.
#include "ledger/reports/registers/TFSpr308x859.h"

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "reporting/TPreview_form.h"

namespace ledger {

namespace {

// One entry places a column everywhere: its heading in both caption bands, its cell in the row
// and, for the figures, the balances and sums above and below it. Moving a column here moves them
// all together.
struct Register859Column {
    const char* Field; // the data field, or the expression of the text column
    const char* Name;
    // Name is the cell's own name; the headings put a prefix before it.
    const char* Heading;
    // Columns stand 2 units apart: the first ends at 50 and the next starts at 52. The captions
    // that span two columns count on this gap.
    int Left, Width;
    int Tag; // number mask: 999 amounts, 99 quantities, 0 none
};
// The order matters, since other code goes by position: index 2 is built as an expression, index 4
// is centred, and the last four must stay amount Dt, amount Kt, quantity Dt, quantity Kt.
constexpr std::array<Register859Column, 10> k859Columns{{
    {"NPotr", "DNPotr", "Номер потр.", 0, 50, 0},
    {"Arh", "DArh", "Архивен номер ", 52, 80, 0},
    {"Table1.StopOp+' / '+Table1.TextSt", "DText", "Текст", 134, 230, 0},
    {"NDoc", "DNDoc", "Номер на документа", 366, 90, 0},
    {"NEkrDoc", "DNEkrDoc", "Номер екр. док.", 458, 60, 0},
    {"KSm", "DKSm", "Кореспондираща сметка", 520, 130, 0},
    {"SumDt", "DSumDt", "Сума Dt", 652, 90, 999},
    {"SumKt", "DSumKt", "Сума Kt", 744, 90, 999},
    {"KolDt", "DKolDt", "Колич. Dt", 836, 85, 99},
    {"KolKt", "DKolKt", "Колич. Kt", 923, 85, 99},
}};
// Index of SumDt, the first of the four figure columns. It must change when a column is put in
// before them.
constexpr std::size_t k859FirstFigure = 6;

// Six amounts, then the same six for quantities, in Dt and Kt pairs by row: opening balance,
// turnovers, closing balance. BuildBalances computes its index from this order, and the same names
// become the fields of TBM.
constexpr std::array<const char*, 12> k859SummaryFields{
    "SNperDt",  "SNperKt",  "ObperDt",  "ObperKt",  "SEperDt",  "SEperKt",
    "SNperDtK", "SNperKtK", "ObperDtK", "ObperKtK", "SEperDtK", "SEperKtK"};
// Runs parallel to the field names: the text at one index shows the field at the same index.
constexpr std::array<const char*, 12> k859SummaryTexts{"QRSNDt", "QRSNkt", "QRODt",   "QROKt",
                                                       "QRSDt",  "QRSKt",  "QRSNDtK", "QRSNktK",
                                                       "QRODtK", "QROKtK", "QRSDtK",  "QRSKtK"};

// The last balance row ends at 184 + 16 = 200, within 204. The correspondent's figures end at 224
// + 16 = 240, within 246.
constexpr int k859HeadHeight = 204, k859HeadWithCorrespondent = 246;

// Both ends belong to the range; when low is above high nothing fits.
bool Within859Bounds(double v, double low, double high) {
    return v >= low && v <= high;
}

} // namespace

// Called once for each of the two caption bands. The prefix keeps the control names apart,
// "ADNPotr" in one and "CDNPotr" in the other, and heads_ owns the labels.
void TFSpr308x859::Headings(report::QRBand& band, int top, const std::string& prefix) {
    for (const auto& c : k859Columns) {
        auto& h =
            heads_.emplace_back(std::make_unique<report::QRLabel>(this, prefix + c.Name, &band));
        h->SetCaption(c.Heading);
        h->SetAlignment(ui::TextAlignment::Center);
        h->SetWordWrap(true);
        h->SetBounds(c.Left, top, c.Width, 34);
    }
}

// The tables are defined first, because the later steps bind controls to their fields by name.
TFSpr308x859::TFSpr308x859(ui::Component* owner) : report::TFormR_M(owner, "FSpr308x859") {
    DefineTables();
    BuildTitle();
    BuildAccountHead();
    BuildBalances();
    BuildCorrespondentTurnovers();
    BuildDateGroups();
    BuildRowsAndTotals();
    // The handler works on the report it is given and captures nothing from the form.
    R833.OnPreview = [](report::Report& r) {
        reporting::ShowPreviewModal(r, "Хронологичен опис - частичен II");
    };
}

// The description's rows and the account's balances.
void TFSpr308x859::DefineTables() {
    Table1.Name = "Table1";
    Table1.AddFieldDef("RepData", data::FieldType::Date);
    Table1.AddFieldDef("NPotr", data::FieldType::Integer);
    for (const char* f : {"Arh", "StopOp", "TextSt", "TextStOp", "NDoc"})
        Table1.AddFieldDef(f, data::FieldType::String, 250);
    Table1.AddFieldDef("NEkrDoc", data::FieldType::Integer);
    Table1.AddFieldDef("KSm", data::FieldType::String, 200);
    for (const char* f : {"SumDt", "SumKt", "KolDt", "KolKt"})
        Table1.AddFieldDef(f, data::FieldType::Float);
    Table1.CreateDataSet();
    // The filter reads the bounds kept in this object, so SetAmountBounds has to be called before
    // lines are filtered by amount.
    Table1.OnFilterRecord = [this](data::DataSet& ds) { return Table1FilterRecord(ds); };
    TBM.Name = "TBM";
    // The fields come from the same list the summary texts bind to, so the two can't drift apart.
    for (const char* f : k859SummaryFields)
        TBM.AddFieldDef(f, data::FieldType::Float);
    TBM.CreateDataSet();
    R833.SetDataSet(&Table1);
}

void TFSpr308x859::BuildTitle() {
    PathL.SetCaption("(3-308)№859 Хронологичен опис - частичен II");
    QRL.SetCaption("ХРОНОЛОГИЧЕН ОПИС - ЧАСТИЧЕН");
    // The title's month and year labels are switched off, as this register runs over a free
    // period; the period's own caption and text take their place.
    for (auto* l : {&QRLabel5, &Year, &QRLabel6, &Mon})
        l->SetEnabled(false);
    PeriodL.SetCaption("За периода:");
    PeriodL.SetBounds(12, 56, 80, 17);
    Period.SetBounds(96, 56, 200, 17);
    ZaSuma.SetBounds(320, 56, 400, 17);
}

// The account and the correspondent account with their analytic levels.
void TFSpr308x859::BuildAccountHead() {
    // The head holds three blocks from top to bottom: the account from 2, the correspondent
    // account from 56 and the balances from 112.
    QRGrsM.SetHeight(k859HeadHeight);
    AccL.SetCaption("Сметка:");
    AccL.SetBounds(4, 2, 60, 16);
    AccZ.SetBounds(66, 2, 80, 16);
    AccT.SetBounds(150, 2, 400, 16);
    QRLPtr.SetBounds(560, 2, 90, 16);
    QRPtr.SetBounds(652, 2, 350, 16);
    QRK.SetBounds(4, 56, 160, 16);
    KAccZ.SetBounds(166, 56, 80, 16);
    KAccT.SetBounds(250, 56, 400, 16);
    // Five levels, three to a row. Index 4 gets left 4 + 1 * 340 = 344 and the second row, 18
    // lower. The correspondent's second row ends at 92 + 18 - 2 = 108, just above the balances.
    for (std::size_t i = 0; i < 5; ++i) {
        const int left = 4 + static_cast<int>(i % 3) * 340, row = static_cast<int>(i / 3) * 18;
        AN[i] = std::make_unique<report::QRLabel>(this, "AN" + std::to_string(i + 1), &QRGrsM);
        AN[i]->SetBounds(left, 20 + row, 336, 16);
        KAN[i] = std::make_unique<report::QRLabel>(this, "KAN" + std::to_string(i + 1), &QRGrsM);
        KAN[i]->SetBounds(left, 74 + row, 336, 16);
    }
}

// The balances: "стойност" and "количество" over their Dt and Kt, one row per balance.
void TFSpr308x859::BuildBalances() {
    // Each caption spans a Dt and Kt pair together with the gap between them: for the amounts 90 *
    // 2 + 2 = 182, from 652 to 834.
    for (const auto& [text, column] :
         {std::pair{"стойност", k859FirstFigure}, std::pair{"количество", k859FirstFigure + 2}}) {
        const auto& c = k859Columns[column];
        auto& l = heads_.emplace_back(
            std::make_unique<report::QRLabel>(this, std::string("H") + text, &QRGrsM));
        l->SetCaption(text);
        l->SetAlignment(ui::TextAlignment::Center);
        l->SetBounds(c.Left, 112, c.Width * 2 + 2, 16);
    }
    for (std::size_t k = 0; k < 4; ++k) {
        const auto& c = k859Columns[k859FirstFigure + k];
        auto& l = heads_.emplace_back(
            std::make_unique<report::QRLabel>(this, "HSide" + std::to_string(k), &QRGrsM));
        l->SetCaption(k % 2 == 0 ? "Dt" : "Kt");
        l->SetAlignment(ui::TextAlignment::Right);
        l->SetBounds(c.Left, 130, c.Width, 16);
    }
    // The row order must match the pairs in k859SummaryFields, since the row number goes into the
    // field index.
    const char* rowTexts[] = {
        "Салдо в началото на периода:", "Обороти за периода:", "Салдо в края на периода:"};
    for (std::size_t row = 0; row < 3; ++row) {
        const int top = 148 + static_cast<int>(row) * 18;
        auto& l = heads_.emplace_back(
            std::make_unique<report::QRLabel>(this, "RowL" + std::to_string(row), &QRGrsM));
        l->SetCaption(rowTexts[row]);
        l->SetBounds(300, top, 340, 16);
        for (std::size_t k = 0; k < 4; ++k) {
            // Amounts are the first six fields (Dt, Kt per row), quantities the next six.
            const std::size_t field = (k < 2 ? 0 : 6) + row * 2 + k % 2;
            // Row 1 with k = 3, the turnovers' quantity Kt, gives 6 + 2 + 1 = 9, which is ObperKtK
            // shown by QROKtK.
            auto& t = SummaryTexts[field];
            t = std::make_unique<report::QRDBText>(this, k859SummaryTexts[field], &QRGrsM);
            t->SetDataSet(&TBM);
            t->SetDataField(k859SummaryFields[field]);
            t->SetAlignment(ui::TextAlignment::Right);
            t->SetTag(k < 2 ? 999 : 99);
            const auto& c = k859Columns[k859FirstFigure + k];
            t->SetBounds(c.Left, top, c.Width, 16);
        }
    }
}

// The turnovers against the correspondent account, shown only with one.
void TFSpr308x859::BuildCorrespondentTurnovers() {
    KorCap.SetBounds(4, 224, 640, 16);
    KorCap.SetAlignment(ui::TextAlignment::Right);
    // Both arrays follow the order of the four figure columns, so each caption and figure lands
    // over its own column.
    report::QRLabel* captions[] = {&SDT, &SKT, &KDT, &KKT};
    report::QRLabel* figures[] = {&ksdt, &kskt, &KKDT, &KKKT};
    for (std::size_t k = 0; k < 4; ++k) {
        const auto& c = k859Columns[k859FirstFigure + k];
        captions[k]->SetCaption(c.Heading);
        captions[k]->SetAlignment(ui::TextAlignment::Right);
        captions[k]->SetBounds(c.Left, 206, c.Width, 16);
        figures[k]->SetAlignment(ui::TextAlignment::Right);
        figures[k]->SetBounds(c.Left, 224, c.Width, 16);
    }
    // Hidden until ShowCorrespondentTurnovers is called with true; the call also sets the head
    // back to its shorter height.
    ShowCorrespondentTurnovers(false);
}

// The date's group with the captions under its first date and on every further page.
void TFSpr308x859::BuildDateGroups() {
    // The height leaves room for headings of 34 starting at 2, with 2 to spare; ChildBand1 has the
    // same measure for the same labels.
    Antet.SetHeight(38);
    Headings(Antet, 2, "A");
    // A group ends when the date changes from one line to the next, so lines must come sorted by
    // RepData. Otherwise one date would print as several groups, each with its own totals.
    QRGroup2.SetExpression("Table1.RepData");
    QRGroup2.SetFooterBand(&QRBand4);
    QRGroup2.SetHeight(20);
    dateCh.SetCaption("Дата на въвеждане:");
    dateCh.SetBounds(2, 2, 140, 16);
    RepData.SetDataSet(&Table1);
    RepData.SetDataField("RepData");
    RepData.SetBounds(146, 2, 100, 16);
    ChildBand1.SetHeight(38);
    Headings(ChildBand1, 2, "C");
    // Under the first date the group's child prints the captions; from then on the page header's
    // child does, on every further page.
    R833.BeforePrint = [this](report::Report&, bool&) {
        Antet.SetEnabled(false);
        ChildBand1.SetEnabled(true);
    };
    ChildBand1.AfterPrint = [this](report::QRBand&, bool printed) {
        // A band that did not print must not trigger the switch, or the captions would be lost for
        // the first date.
        if (!printed)
            return;
        ChildBand1.SetEnabled(false);
        Antet.SetEnabled(true);
    };
}

// The row's cells, the date's totals and the report's totals.
void TFSpr308x859::BuildRowsAndTotals() {
    QRBand3.SetHeight(18);
    for (std::size_t i = 0; i < k859Columns.size(); ++i) {
        const auto& c = k859Columns[i];
        // The text column joins two fields of the line, which a plain data text can't show, so it
        // alone is an expression.
        if (i == 2) {
            auto e = std::make_unique<report::QRExpr>(this, c.Name, &QRBand3);
            e->SetExpression(c.Field);
            Cells[i] = std::move(e);
        } else {
            auto t = std::make_unique<report::QRDBText>(this, c.Name, &QRBand3);
            t->SetDataSet(&Table1);
            t->SetDataField(c.Field);
            Cells[i] = std::move(t);
        }
        // The cell is drawn in by 1 on each side, so text of neighbouring columns doesn't touch.
        Cells[i]->SetBounds(c.Left + 1, 1, c.Width - 2, 16);
        Cells[i]->SetShrinkFloor(5);
        if (c.Tag != 0) {
            Cells[i]->SetAlignment(ui::TextAlignment::Right);
            Cells[i]->SetTag(c.Tag);
        } else if (i == 4) {
            Cells[i]->SetAlignment(ui::TextAlignment::Center);
        }
    }
    QRBand4.SetHeight(20);
    QRBand4.FrameRef().Top = true;
    QRBand6.SetHeight(22);
    QRBand6.FrameRef().Top = true;
    TotalL.SetCaption("Общо обороти за периода:");
    TotalL.SetBounds(300, 2, 340, 16);
    // The sums name their columns through the same table as the cells, so they stay under the
    // figures they add up.
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& c = k859Columns[k859FirstFigure + i];
        const std::string expr = std::string("SUM(Table1.") + c.Field + ")";
        DateSums[i] = std::make_unique<report::QRExpr>(this, std::string("G") + c.Field, &QRBand4);
        // The date's sum starts again from zero after each footer while the report's sum runs on.
        // Dates with 100 and 50 print 100 and 50 in their footers and 150 at the end.
        DateSums[i]->SetResetAfterPrint(true);
        ReportSums[i] =
            std::make_unique<report::QRExpr>(this, std::string("S") + c.Field, &QRBand6);
        for (auto* e : {DateSums[i].get(), ReportSums[i].get()}) {
            e->SetExpression(expr);
            e->SetAlignment(ui::TextAlignment::Right);
            e->SetBounds(c.Left + 1, 2, c.Width - 2, 16);
            // Sums carry tags of their own, 777 where the column has 999 and 77 where it has 99,
            // so totals can be told apart from row figures.
            e->SetTag(c.Tag == 999 ? 777 : 77);
        }
    }
}

// The nine labels and the head's height have to change together: the labels lie from 206 down,
// below the end of the shorter head.
void TFSpr308x859::ShowCorrespondentTurnovers(bool shown) {
    for (report::QRLabel* l : {&KorCap, &SDT, &SKT, &KDT, &KKT, &ksdt, &kskt, &KKDT, &KKKT})
        l->SetEnabled(shown);
    QRGrsM.SetHeight(shown ? k859HeadWithCorrespondent : k859HeadHeight);
}

// The bounds are rounded by the session's masks just as the line figures are in
// Table1FilterRecord, so a figure that prints equal to a bound is also compared as equal. One
// range serves amounts and quantities, whose masks may differ, hence two rounded pairs; FSuma1 and
// FSuma2 keep the values as given.
void TFSpr308x859::SetAmountBounds(double low, double high) {
    const auto& s = common::CurrentSession();
    FSuma1 = low;
    FSuma2 = high;
    lowAmount_ = common::RoundUpByMask(s.AmountMask, low);
    highAmount_ = common::RoundUpByMask(s.AmountMask, high);
    lowQty_ = common::RoundUpByMask(s.QuantityMask, low);
    highQty_ = common::RoundUpByMask(s.QuantityMask, high);
}

bool TFSpr308x859::Table1FilterRecord(data::DataSet& lines) const {
    const auto& s = common::CurrentSession();
    // An empty figure counts as 0, so a range that includes zero also accepts lines by their blank
    // side.
    const auto value = [&](const char* field, const std::string& mask) {
        const data::Field& f = lines.FieldByName(field);
        return common::RoundUpByMask(mask, f.IsNull() ? 0.0 : f.AsFloat());
    };
    // One fitting figure is enough. With 100 to 200, a line of amount 500 and quantity 120 stays
    // because of its quantity, while amount 500 with quantity 3 drops out.
    return Within859Bounds(value("SumDt", s.AmountMask), lowAmount_, highAmount_) ||
           Within859Bounds(value("SumKt", s.AmountMask), lowAmount_, highAmount_) ||
           Within859Bounds(value("KolDt", s.QuantityMask), lowQty_, highQty_) ||
           Within859Bounds(value("KolKt", s.QuantityMask), lowQty_, highQty_);
}

} // namespace ledger
