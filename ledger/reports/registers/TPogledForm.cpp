// The account view window: its controls, the figures it shows and its monthly rows.
#include "ledger/reports/registers/TPogledForm.h"

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "ledger/reports/registers/TPrnPogled_Frm.h"
#include "platform/core/Format.h"

namespace ledger {

namespace {

// Builds a dialog that shows one account's balances and turnovers and prints them. The constructor
// lays out the controls and defines the table Pogled. ShowFigures then fills the labels, the memos
// and one table row per month. PrnBtnClick reads those captions and rows back, so the print
// repeats what was last shown instead of calculating again. Account has to be set before
// ShowFigures, which writes it into the rows, and Year and Month before printing. Whether
// quantities are shown is kept only as the visibility of KPanel, which Layout sets and
// ShowsQuantities reads.
constexpr std::array<const char*, 12> kMonthNames = {
    "Януари", "Февруари", "Март",      "Април",    "Май",     "Юни",
    "Юли",    "Август",   "Септември", "Октомври", "Ноември", "Декември"};

constexpr int kRow = 20;
constexpr int kLine = 16; // one memo line

// Read from the session at each call, so a changed mask takes effect at the next ShowFigures. An
// empty mask falls back to two decimals.
std::string AmountMask() {
    const std::string& m = common::CurrentSession().AmountMask;
    return m.empty() ? "0.00" : m;
}

std::string QuantityMask() {
    const std::string& m = common::CurrentSession().QuantityMask;
    return m.empty() ? "0.###" : m;
}

// Debit and credit share one mask: the callers pass the amount mask for values and the quantity
// mask for quantities.
void SetPair(ui::Label& dt, ui::Label& kt, const TurnoverPair& p, const std::string& mask) {
    dt.SetCaption(core::FormatFloat(mask, p.Dt));
    kt.SetCaption(core::FormatFloat(mask, p.Kt));
}

void Amount(ui::Label& l, int left, int top) {
    l.SetAlignment(ui::TextAlignment::Right);
    l.SetBounds(left, top, 110, 16);
}

} // namespace

TPogledForm::TPogledForm(ui::Component* owner) : ui::Form(owner, "PogledForm") {
    SetCaption("Поглед към сметка");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 640, 600);
    GodinaT.SetCaption("Година:");
    GodinaT.SetBounds(8, 8, 56, 16);
    GodinaL.SetBounds(68, 8, 60, 16);
    MesecT.SetCaption("Месец:");
    MesecT.SetBounds(150, 8, 50, 16);
    MesecL.SetBounds(204, 8, 40, 16);
    SmetkaL.SetBounds(8, 30, 620, 16);
    // Five labels 18 apart: the last begins at 50 + 4 * 18 = 122 and ends at 138, just above the
    // panels at 146.
    const auto levels = LevelLabels();
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i]->SetBounds(8, 50 + static_cast<int>(i) * 18, 620, 16);

    // Values: the four rows of figures, then the months.
    SPanel.SetCaption("Стойност");
    SPanel.SetBounds(8, 146, 400, 128);
    DtL.SetCaption("Dt");
    KtL.SetCaption("Kt");
    for (auto* l : {&DtL, &KtL})
        l->SetAlignment(ui::TextAlignment::Right);
    DtL.SetBounds(166, 18, 110, 16);
    KtL.SetBounds(282, 18, 110, 16);
    // Ties each row's text to its four labels. Positions count from the parent panel, and SPanel
    // and KPanel both begin at 146, so one top puts the values and quantities of a row level with
    // each other.
    const struct {
        ui::Label& Caption;
        const char* Text;
        ui::Label& Dt;
        ui::Label& Kt;
        ui::Label& DtK;
        ui::Label& KtK;
    } rows[] = {{NachL, "Салдо в началото на годината", DtNach, KtNach, DtNachK, KtNachK},
                {ObGodL, "Обороти за годината", ObGodDt, ObGodKt, ObGodDtK, ObGodKtK},
                {ObMesL, "Обороти за месеца", ObMesDt, ObMesKt, ObMesDtK, ObMesKtK},
                {SaldoL, "Салдо в момента", SaldoDt, SaldoKt, SaldoDtK, SaldoKtK}};
    int top = 38;
    for (const auto& r : rows) {
        r.Caption.SetCaption(r.Text);
        r.Caption.SetBounds(8, top, 156, 16);
        r.Caption.SetWordWrap(true);
        Amount(r.Dt, 166, top);
        Amount(r.Kt, 282, top);
        Amount(r.DtK, 4, top);
        Amount(r.KtK, 116, top);
        top += kRow;
    }
    SMPanel.SetBounds(8, 280, 400, 24 + 12 * kLine + 8);
    DtMemoL.SetCaption("Обороти - Dt");
    KtMemoL.SetCaption("Обороти - Kt");
    DtMemoL.SetBounds(166, 2, 110, 16);
    KtMemoL.SetBounds(282, 2, 110, 16);
    MonthsMemo.SetBounds(8, 22, 150, 12 * kLine + 6);
    DtMemo.SetBounds(166, 22, 110, 12 * kLine + 6);
    KtMemo.SetBounds(282, 22, 110, 12 * kLine + 6);
    // The names are added once, here. ShowFigures clears the other four memos but not this one, so
    // all twelve names stay even when fewer months have figures.
    for (const char* m : kMonthNames)
        MonthsMemo.Lines().Add(m);

    // Quantities beside the values.
    KPanel.SetCaption("Количество");
    KPanel.SetBounds(412, 146, 220, 128);
    DtKL.SetCaption("Dt");
    KtKL.SetCaption("Kt");
    Amount(DtKL, 4, 18);
    Amount(KtKL, 116, 18);
    KMPanel.SetBounds(412, 280, 220, 24 + 12 * kLine + 8);
    DtMemoKL.SetCaption("Обороти - Dt");
    KtMemoKL.SetCaption("Обороти - Kt");
    DtMemoKL.SetBounds(4, 2, 104, 16);
    KtMemoKL.SetBounds(112, 2, 104, 16);
    DtMemoK.SetBounds(4, 22, 104, 12 * kLine + 6);
    KtMemoK.SetBounds(112, 22, 104, 12 * kLine + 6);
    // Without wrapping a month takes exactly one line in each memo, which keeps the figures level
    // with the month names.
    for (ui::Memo* m : {&MonthsMemo, &DtMemo, &KtMemo, &DtMemoK, &KtMemoK}) {
        m->SetReadOnly(true);
        m->SetWordWrap(false);
    }

    PrnBtn.SetCaption("Отпечатване");
    BitBtn2.SetCaption("Изход");
    BitBtn2.SetCancel(true);

    Pogled.Name = "Pogled";
    // AppendRecord in ShowFigures passes its values by position, so a field added or moved here
    // needs the same change there.
    Pogled.AddFieldDef("Smetka", data::FieldType::String, 20);
    Pogled.AddFieldDef("Month", data::FieldType::Integer);
    Pogled.AddFieldDef("MonthName", data::FieldType::String, 20);
    for (const char* f : {"SDt", "SKt", "KDt", "KKt"})
        Pogled.AddFieldDef(f, data::FieldType::Float);
    Pogled.AddIndex({"SmMonth", "Smetka;Month", false, true, false, false});
    // The window starts without quantities, so ShowsQuantities is false until ShowFigures receives
    // some.
    Layout(false);

    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnClose = [this](ui::Component&, ui::CloseAction& a) { FormClose(a); };
    PrnBtn.OnClick = [this](ui::Component&) { PrnBtnClick(); };
    BitBtn2.OnClick = [this](ui::Component&) { QuitBtnClick(); };
}

std::array<ui::Label*, 5> TPogledForm::LevelLabels() {
    return {&AN1, &AN2, &AN3, &AN4, &AN5};
}

// Sizes the window for one or two columns of panels. The buttons follow the right edge: at width
// 420 they begin at 200 and 308, at 640 at 420 and 528. Their top is 280 + 24 + 192 + 8 + 12 =
// 516, which makes the height 556.
void TPogledForm::Layout(bool qty) {
    KPanel.SetVisible(qty);
    KMPanel.SetVisible(qty);
    const int width = qty ? 640 : 420;
    SetWidth(width);
    const int buttons = 280 + 24 + 12 * kLine + 8 + 12;
    PrnBtn.SetBounds(width - 220, buttons, 100, 28);
    BitBtn2.SetBounds(width - 112, buttons, 100, 28);
    SetHeight(buttons + 28 + 12);
}

// Runs both from OnCreate and from ShowFigures, whichever comes first; the check keeps the second
// call from creating the table again.
void TPogledForm::FormCreate() {
    if (!Pogled.Active())
        Pogled.CreateDataSet();
}

void TPogledForm::ShowFigures(const AccountViewFigures& values, const AccountViewFigures* qty) {
    FormCreate();
    const std::string amount = AmountMask(), quantity = QuantityMask();
    SetPair(DtNach, KtNach, values.Opening, amount);
    SetPair(ObGodDt, ObGodKt, values.Year, amount);
    SetPair(ObMesDt, ObMesKt, values.Month, amount);
    SetPair(SaldoDt, SaldoKt, values.Now, amount);
    DtMemo.Lines().Clear();
    KtMemo.Lines().Clear();
    DtMemoK.Lines().Clear();
    KtMemoK.Lines().Clear();
    // The rows are unique by account and month, so the old ones must go before the same account is
    // shown again.
    Pogled.EmptyDataSet();
    // Stops at the shorter of the two lists: months past the twelfth are dropped, and a shorter
    // list gives fewer rows.
    for (std::size_t i = 0; i < values.Months.size() && i < kMonthNames.size(); ++i) {
        const TurnoverPair& v = values.Months[i];
        DtMemo.Lines().Add(core::FormatFloat(amount, v.Dt));
        KtMemo.Lines().Add(core::FormatFloat(amount, v.Kt));
        // Keeps its default when there are no quantities for the month. The table row still needs
        // all seven values, while the quantity memos get no line.
        TurnoverPair k;
        if (qty != nullptr && i < qty->Months.size()) {
            k = qty->Months[i];
            DtMemoK.Lines().Add(core::FormatFloat(quantity, k.Dt));
            KtMemoK.Lines().Add(core::FormatFloat(quantity, k.Kt));
        }
        // Index 0 becomes month 1 with the name "Януари". The row holds rounded numbers, unlike
        // the memos, which hold formatted text; the print takes its months from here.
        Pogled.AppendRecord(
            {Account, static_cast<std::int64_t>(i + 1), kMonthNames[i],
             common::RoundUpByMask(amount, v.Dt), common::RoundUpByMask(amount, v.Kt),
             common::RoundUpByMask(quantity, k.Dt), common::RoundUpByMask(quantity, k.Kt)});
    }
    Pogled.First();
    // Without quantities the labels keep their earlier texts. They are out of sight on the hidden
    // panel, and PrintAccountView blanks them as well.
    if (qty != nullptr) {
        SetPair(DtNachK, KtNachK, qty->Opening, quantity);
        SetPair(ObGodDtK, ObGodKtK, qty->Year, quantity);
        SetPair(ObMesDtK, ObMesKtK, qty->Month, quantity);
        SetPair(SaldoDtK, SaldoKtK, qty->Now, quantity);
    }
    Layout(qty != nullptr);
}

void TPogledForm::PrnBtnClick() {
    AccountViewPrint p;
    p.Year = Year;
    p.Month = Month;
    p.Account = SmetkaL.Caption();
    const auto levels = LevelLabels();
    for (std::size_t i = 0; i < levels.size(); ++i)
        p.Levels[i] = levels[i]->Caption();
    // The order is a contract with PrintAccountView, which fills its labels by the same index:
    // opening, year, month, now, with Dt before Kt. Index 4, for example, is ObMesDt here and
    // MOBR_DT there.
    const std::array<const ui::Label*, 8> values{&DtNach,  &KtNach,  &ObGodDt, &ObGodKt,
                                                 &ObMesDt, &ObMesKt, &SaldoDt, &SaldoKt};
    const std::array<const ui::Label*, 8> quantities{&DtNachK,  &KtNachK,  &ObGodDtK, &ObGodKtK,
                                                     &ObMesDtK, &ObMesKtK, &SaldoDtK, &SaldoKtK};
    for (std::size_t i = 0; i < values.size(); ++i) {
        p.Values[i] = values[i]->Caption();
        p.QuantityValues[i] = quantities[i]->Caption();
    }
    p.Quantities = ShowsQuantities();
    // A table that was never created leaves Months empty, and PrintAccountView then shows its
    // message instead of a preview.
    if (Pogled.Active())
        for (Pogled.First(); !Pogled.Eof(); Pogled.Next())
            p.Months.push_back(
                {Pogled.FieldByName("MonthName").AsString(), Pogled.FieldByName("SDt").AsFloat(),
                 Pogled.FieldByName("SKt").AsFloat(), Pogled.FieldByName("KDt").AsFloat(),
                 Pogled.FieldByName("KKt").AsFloat()});
    PrintAccountView(p);
}

void TPogledForm::QuitBtnClick() {
    Close();
}

// Free asks for the form to be destroyed once closed, so a caller must not keep using its pointer
// afterwards.
void TPogledForm::FormClose(ui::CloseAction& action) {
    action = ui::CloseAction::Free;
}

} // namespace ledger
