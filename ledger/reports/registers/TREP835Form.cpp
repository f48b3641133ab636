// The general ledger layout.
#include "ledger/reports/registers/TREP835Form.h"

#include "common/ClientSession.h"
#include "platform/core/Format.h"

namespace ledger {

namespace {

// Lays out a ledger report that prints a block for each account: its balances, one line per
// corresponding account with six turnovers, and a footer with their sums. The lines come from
// CDS_GK and drive the report, while the balances are looked up in CDS_OV when an account's header
// is about to print. The caller fills both tables, and the lines of an account must stand together
// because a change of Sm starts a new block. Events on the header and footer switch HeadingsChild
// on and off, so that a page continuing an account repeats the column headings.
constexpr int kTextLeft = 120;
constexpr int kAmountsLeft = 300;
// Day, month and year, first for Dt and then for Kt. AddHeadings relies on this order: field 4,
// "ObMKt", stands under kPeriods[4 % 3], "за месеца", in the Kt half.
const char* const kFields[] = {"ObDayDt", "ObMDt", "ObYDt", "ObDayKt", "ObMKt", "ObYKt"};
const char* const kPeriods[] = {"за деня", "за месеца", "от нач. на год."};

std::string Amount(double v) {
    const std::string mask = common::CurrentSession().AmountMask;
    return core::FormatFloat(mask.empty() ? "0.00" : mask, v);
}

} // namespace

TREP835Form::TREP835Form(ui::Component* owner) : report::TFormR_M(owner, "REP835Form") {
    CDS_GK.Name = "CDS_GK";
    CDS_OV.Name = "CDS_OV";
    R833.SetDataSet(&CDS_GK);
    R833.AddDataSet(&CDS_OV);
    const int width = R833.PrintableWidth();
    // Whole division, so up to five units stay unused at the right: a width of 1000 gives (1000 -
    // 300) / 6 = 116. AddHeadings repeats the formula, and both must agree or the headings drift
    // from their columns.
    const int w = (width - kAmountsLeft) / 6;
    QRL.SetCaption("ГЛАВНА КНИГА");
    BulstatL.SetAlignment(ui::TextAlignment::Right);
    BulstatL.SetBounds(width - 300, 56, 296, 17);

    AccountGroup.SetExpression("CDS_GK.Sm");
    AccountGroup.SetFooterBand(&AccountFooter);
    // Holds four balance lines from 24 in steps of 18, then the headings from 100, whose lower row
    // ends at 135.
    AccountGroup.SetHeight(136);
    AccountGroup.FrameRef().Top = true;
    AccountCap.SetCaption("Сметка:");
    AccountCap.SetBounds(2, 4, 60, 17);
    AccSm.SetDataSet(&CDS_GK);
    AccSm.SetDataField("Sm");
    AccSm.SetBounds(64, 4, 170, 17);
    AccText.SetBounds(240, 4, width - 244, 17);
    struct Line {
        report::QRLabel *Cap, *Dt, *Kt;
        const char* Text;
    };
    const Line lines[] = {{&SNYCap, &SNYDt, &SNYKt, "Салдо в началото на годината:"},
                          {&SNMCap, &SNMDt, &SNMKt, "Салдо в началото на месеца:"},
                          {&SNDayCap, &SNDayDt, &SNDayKt, "Салдо в началото на деня:"},
                          {&SEDayCap, &SEDayDt, &SEDayKt, "Салдо в края на деня:"}};
    int top = 24;
    for (const auto& l : lines) {
        l.Cap->SetCaption(l.Text);
        l.Cap->SetBounds(20, top, 230, 17);
        l.Dt->SetAlignment(ui::TextAlignment::Right);
        l.Dt->SetBounds(260, top, 120, 17);
        l.Kt->SetAlignment(ui::TextAlignment::Right);
        l.Kt->SetBounds(390, top, 120, 17);
        top += 18;
    }
    // The same headings are made twice, for the account's header and for continued pages. The
    // prefix and the running number keep the names distinct: GH0 to GH9, then CH10 to CH19.
    AddHeadings(AccountGroup, top + 4, "G");
    HeadingsChild.SetHeight(40);
    AddHeadings(HeadingsChild, 2, "C");
    HeadingsChild.SetEnabled(false);

    Detail.SetHeight(18);
    SmK.SetDataSet(&CDS_GK);
    SmK.SetDataField("SmK");
    SmK.SetBounds(2, 1, kTextLeft - 4, 16);
    SmK.SetShrinkFloor(5);
    LineText.SetDataSet(&CDS_GK);
    LineText.SetDataField("text");
    LineText.SetBounds(kTextLeft, 1, kAmountsLeft - kTextLeft - 4, 16);
    // A long text wraps and stretches its line instead of being cut off.
    LineText.SetWordWrap(true);
    LineText.SetAutoStretch(true);
    AccountFooter.SetHeight(20);
    AccountFooter.FrameRef().Top = true;
    for (std::size_t i = 0; i < Amounts.size(); ++i) {
        const int left = kAmountsLeft + static_cast<int>(i) * w;
        Amounts[i] = std::make_unique<report::QRDBText>(this, kFields[i], &Detail);
        Amounts[i]->SetDataSet(&CDS_GK);
        Amounts[i]->SetDataField(kFields[i]);
        Amounts[i]->SetAlignment(ui::TextAlignment::Right);
        Amounts[i]->SetBounds(left + 2, 1, w - 4, 16);
        Amounts[i]->SetTag(999);
        Sums[i] =
            std::make_unique<report::QRExpr>(this, std::string("Sum") + kFields[i], &AccountFooter);
        Sums[i]->SetExpression(std::string("SUM(CDS_GK.") + kFields[i] + ")");
        // Clears the sum after each footer, so the next account does not begin with this one's
        // turnovers.
        Sums[i]->SetResetAfterPrint(true);
        Sums[i]->SetAlignment(ui::TextAlignment::Right);
        Sums[i]->SetBounds(left + 2, 2, w - 4, 16);
        Sums[i]->SetTag(777);
    }

    Summary.SetHeight(40);
    ChiefCap.SetCaption("ГЛАВЕН СЧЕТОВОДИТЕЛ: "
                        "........................................................");
    ChiefCap.SetBounds(2, 16, 520, 17);
    GLSchet.SetBounds(530, 16, 300, 17);

    // The balances of the account of the group from CDS_OV.
    AccountGroup.BeforePrint = [this](report::QRBand&, bool&) {
        const std::string sm = CDS_GK.FieldByName("Sm").AsString();
        // Moves CDS_OV to the account, and the lambda below reads from that row. An account
        // without balances prints with an empty name and formatted zeros, not with the figures of
        // the previous one.
        const bool found = CDS_OV.Locate("Sm", {data::Value(sm)});
        const auto v = [&](const char* f) {
            return found ? Amount(CDS_OV.FieldByName(f).AsFloat()) : Amount(0);
        };
        AccText.SetCaption(found ? CDS_OV.FieldByName("Text").AsString() : std::string());
        SNYDt.SetCaption(v("SNYDt"));
        SNYKt.SetCaption(v("SNYKt"));
        SNMDt.SetCaption(v("SNMDt"));
        SNMKt.SetCaption(v("SNMKt"));
        SNDayDt.SetCaption(v("SNDayDt"));
        SNDayKt.SetCaption(v("SNDayKt"));
        SEDayDt.SetCaption(v("SEDayDt"));
        SEDayKt.SetCaption(v("SEDayKt"));
    };
    // From here on a new page falls inside the account and needs the headings repeated. A header
    // that did not print changes nothing.
    AccountGroup.AfterPrint = [this](report::QRBand&, bool printed) {
        if (printed)
            HeadingsChild.SetEnabled(true);
    };
    // The next account's header brings its own headings, so a page starting with it must not show
    // them twice.
    AccountFooter.AfterPrint = [this](report::QRBand&, bool) { HeadingsChild.SetEnabled(false); };
    // Resets the state left by an earlier run, for instance when a preview is followed by
    // printing.
    R833.BeforePrint = [this](report::Report&, bool&) { HeadingsChild.SetEnabled(false); };
}

void TREP835Form::AddHeadings(report::QRBand& band, int top, const std::string& prefix) {
    const int w = (R833.PrintableWidth() - kAmountsLeft) / 6;
    const auto add = [&](const std::string& text, int left, int t, int width) {
        auto l = std::make_unique<report::QRLabel>(
            this, prefix + "H" + std::to_string(headings_.size()), &band);
        l->SetCaption(text);
        l->SetAlignment(ui::TextAlignment::Center);
        l->SetBounds(left, t, width, 17);
        headings_.push_back(std::move(l));
    };
    // The two text headings have one row and sit 9 lower, halfway between the two rows of the
    // turnover headings.
    add("Коресп. сметка", 0, top + 9, kTextLeft);
    add("Текст", kTextLeft, top + 9, kAmountsLeft - kTextLeft);
    add("Обороти - Dt", kAmountsLeft, top, 3 * w);
    add("Обороти - Kt", kAmountsLeft + 3 * w, top, 3 * w);
    for (int i = 0; i < 6; ++i)
        add(kPeriods[i % 3], kAmountsLeft + i * w, top + 18, w);
}

// Call before the report runs; nothing here turns it back. The closing line keeps its labels and
// still reads SEDayDt and SEDayKt, so those fields must then hold the balance at the month's end.
void TREP835Form::UseMonthEnd() {
    for (report::QRLabel* l : {&SNDayCap, &SNDayDt, &SNDayKt})
        l->SetEnabled(false);
    SEDayCap.SetCaption("Салдо в края на месеца:");
}

} // namespace ledger
