// The VAT return's editor: its cells by section, the year's captions, the coefficient and the
// annual correction from the stored returns, the recomputed result and the store on OK.
#include "vat/TNewSprDDS_Frm.h"

#include <cmath>

#include "common/ClientSession.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/Settings.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/ui/MessageDialog.h"
#include "vat/VatReturn.h"
#include "vat/VatReturnCaptions.h"

namespace vat {

namespace {

// The captions from 2010 and from 2011.
struct YearCaption {
    // Must be a name that VatReturnCellLayout also lists, because CellCaption looks it up with
    // at() and throws for an unknown cell.
    const char* Cell;
    int FromYear;
    const char* Caption;
};
// ApplyYearCaptions runs through the rows from top to bottom and applies each one whose year is
// reached: 2009 keeps the layout's captions, 2010 takes the 2010 rows and 2011 takes both groups.
// If a cell gets a second row for a later year, that row must stand below the first, since the
// last match wins.
constexpr YearCaption kYearCaptions[] = {
    {"K_12", 2010,
     "Данъчна основа на ВОП и данъчна основа\r\nна получени дставки по чл.82, ал.2-4\r\nЗДДС"},
    {"K_22", 2010, "Начислен ДДС за ВОП и за получени\r\nдоставки чл.82, ал.2-4 ЗДДС"},
    {"K_17", 2010,
     "Данъчна основа на доставки на услуги по\r\nчл. 21, ал. 2 с място на "
     "изпълнение\r\nтериторията на друга дъжава членка"},
    {"K_18", 2010,
     "Данъчна основа на доставки по чл.69, ал.2 \r\nЗДДС, вкл. доставките при условие "
     "на\r\nдистанционни продажби с място на\r\nизпълнение на територията на "
     "друга\r\nдържава членка както и на доставки като\r\nпосредник ш тристранна операция"},
    {"K_30", 2010,
     "Данъчна основа и данък на получените\r\nдоставки, ВОП, получените доставки "
     "по\r\nчл.82, ал. 2 - 4 ЗДДС и вноса без право на\r\nданъчен кредит или без данък"},
    {"K_43", 2010, "Годишна корекция по чл.73, ал.8 (+/-)"},
    {"K_80", 2010,
     "Съгласно чл.92, ал.1 ЗДДС\r\nв 30-дневен скрок от\r\nподаването на тази\r\nдекларация"},
    {"K_13", 2011, "Данъчна основа на облагаемите доставки \r\nсъс ставка 7 / 9%"},
    {"K_24", 2011, "Начислен ДДС 7 / 9%"},
};

// Cells whose change moves the result.
bool MovesResult(const std::string& cell) {
    // K_33 and K_43 are also the cells FormShow fills in, which is why it recalculates at its end.
    // A change in a cell outside this list is stored without recomputing the result.
    for (const char* c : {"K_20", "K_33", "K_41", "K_42", "K_43"})
        if (cell == c)
            return true;
    return false;
}

// The mask serves both for showing amounts and for rounding the computed cells, so a session
// without one still gets two decimals.
std::string AmountMask() {
    const std::string& m = common::CurrentSession().AmountMask;
    return m.empty() ? "0.00" : m;
}

} // namespace

// TB is still null here; the caller sets TB, PGod and Pper before the form is shown, and the
// handlers do nothing without a record. Store gets its default here and can be replaced
// afterwards.
TNewSprDDS_Frm::TNewSprDDS_Frm(ui::Component* owner) : ui::Form(owner, "NewSprDDS_Frm") {
    SetCaption("Справка - декларация за ДДС");
    Store = &StoreVatReturn;
    BuildControls();
    OnShow = [this](ui::Component&) { FormShow(); };
    SetNewKoef.OnClick = [this](ui::Component&) { SetNewKoefClick(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
}

TNewSprDDS_Frm::~TNewSprDDS_Frm() = default;

void TNewSprDDS_Frm::BuildControls() {
    SetBounds(0, 0, 964, 740);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    // Section А fills the left column; the others follow one under the other on the right.
    ui::GroupBox* sections[] = {&Section1, &Section2, &Section3, &Section4, &Section5};
    // Rows per section, which must be no fewer than the cells the layout gives that section, or
    // the fields run out of their frame. Section 1 is 28 + 15 * 34 = 538 high and ends at 546,
    // above the coefficient button at 580.
    const int rows[] = {15, 8, 2, 2, 3};
    int rightTop = 8;
    for (int i = 0; i < 5; ++i) {
        ui::GroupBox& g = *sections[i];
        g.SetCaption(VatReturnSectionTitle(i + 1));
        const int height = 28 + rows[i] * 34;
        if (i == 0) {
            g.SetBounds(8, 8, 470, height);
        } else {
            g.SetBounds(484, rightTop, 470, height);
            rightTop += height + 6;
        }
    }
    // One running position per section, so the layout may mix sections; only the order within a
    // section decides the order on screen.
    int top[5] = {22, 22, 22, 22, 22};
    for (const VatReturnCellInfo& c : VatReturnCellLayout()) {
        ui::GroupBox& g = *sections[c.Section - 1];
        int& y = top[c.Section - 1];
        CellField f;
        f.Caption = std::make_unique<ui::Label>(this, std::string("Cap") + c.Cell, &g);
        f.Caption->SetCaption(c.Caption);
        f.Caption->SetWordWrap(true);
        f.Caption->SetBounds(8, y, 340, 32);
        const std::string name =
            std::string(c.Cell) == "K_33" ? "DBEdit16" : "DBEdit" + std::string(c.Cell);
        f.Field = std::make_unique<ui::Edit>(this, name, &g);
        f.Field->SetBounds(356, y + 4, 104, 22);
        // The handler outlives the loop, so it captures its own copy of the name.
        const std::string cell = c.Cell;
        f.Field->OnExit = [this, cell](ui::Component&) {
            // CellExit goes first: DBEdit16Exit then reads a coefficient already checked and taken
            // into the record, or the old one put back.
            CellExit(cell);
            if (cell == "K_33")
                DBEdit16Exit();
        };
        f.Field->OnKeyPress = [](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
        cells_.emplace(c.Cell, std::move(f));
        y += 34;
    }
    SetNewKoef.SetBounds(8, 580, 470, 26);
    SetNewKoef.Hide();
    BitBtn1.SetCaption("ОК");
    BitBtn1.SetBounds(710, 690, 110, 30);
    BitBtn1.SetDefault(false);
    BitBtn2.SetCaption("Изход");
    BitBtn2.SetBounds(840, 690, 110, 30);
    // Only this button closes the form by its own modal result; BitBtn1 gets none, so that a
    // failed store can keep the form open.
    BitBtn2.SetModalResult(2);
    BitBtn2.SetCancel(true);
}

ui::Edit& TNewSprDDS_Frm::CellEdit(const std::string& cell) {
    return *cells_.at(cell).Field;
}

ui::Label& TNewSprDDS_Frm::CellCaption(const std::string& cell) {
    return *cells_.at(cell).Caption;
}

double TNewSprDDS_Frm::Cell(const char* cell) const {
    return TB->FieldByName(cell).AsFloat();
}

// Does not switch the record to editing, so the caller must have done it, as FormShow does before
// its first call.
void TNewSprDDS_Frm::SetCell(const char* cell, double v) {
    TB->FieldByName(cell).SetAsFloat(v);
}

std::string TNewSprDDS_Frm::CellText(const std::string& cell) const {
    const double v = TB->FieldByName(cell).AsFloat();
    // The coefficient is shown without the mask. Under "0.00" a value of 0.125 would lose its
    // third decimal, and leaving the field would read the shortened text back.
    if (cell == "K_33")
        return core::FloatToStr(v);
    return core::FormatFloat(AmountMask(), v);
}

void TNewSprDDS_Frm::ShowCells() {
    for (auto& [cell, f] : cells_)
        f.Field->SetText(CellText(cell));
}

void TNewSprDDS_Frm::ApplyYearCaptions() {
    for (const YearCaption& c : kYearCaptions)
        if (PGod >= c.FromYear)
            CellCaption(c.Cell).SetCaption(c.Caption);
}

// Works on the record alone; the fields show the new result only after ShowCells.
void TNewSprDDS_Frm::Recalculate() {
    RecalculateVatReturnResult(*TB, AmountMask());
}

void TNewSprDDS_Frm::CellExit(const std::string& cell) {
    if (!TB)
        return;
    ui::Edit& e = CellEdit(cell);
    const std::string text = core::Trim(e.Text());
    // Only digits, separators and a sign make an amount; anything else keeps the old value.
    const bool amountChars = text.find_first_not_of("0123456789.,+- ") == std::string::npos &&
                             text.find_first_of("0123456789") != std::string::npos;
    const double v = text.empty() ? 0 : amountChars ? core::ParseAmount(text) : NAN;
    if (!std::isfinite(v)) {
        e.SetText(CellText(cell));
        return;
    }
    // Tabbing through unchanged fields neither opens the record for editing nor recalculates.
    if (common::FloatEquals(v, TB->FieldByName(cell).AsFloat()))
        return;
    if (TB->State() == data::DataSetState::Browse)
        TB->Edit();
    TB->FieldByName(cell).SetAsFloat(v);
    if (MovesResult(cell))
        Recalculate();
    // All fields are refreshed, since the recalculation can change cells other than the one just
    // left.
    ShowCells();
}

// The order matters: the record is opened for editing, the coefficient and the correction are set,
// the result is computed from them, and only then is the row posted and shown. If the stored
// returns can't be read, the captions are still applied and the form opens with the cells as they
// came.
void TNewSprDDS_Frm::FormShow() {
    if (!TB)
        return;
    const std::string mask = AmountMask();
    StoredVatReturns stored;
    std::string reason;
    const bool loaded = stored.Load(reason);
    if (!loaded)
        ui::ShowPlainMessage("Записаните декларации не могат да бъдат прочетени: " + reason);
    if (TB->State() == data::DataSetState::Browse)
        TB->Edit();
    ApplyYearCaptions();
    if (loaded) {
        if (Pper < 1) {
            SetNewKoef.Show();
            double s = 0;
            for (const char* c : {"K_11", "K_12", "K_13", "K_14", "K_15", "K_16", "K_17", "K_18"})
                s += Cell(c);
            // Cells 11 to 19 all zero: the coefficient the build carried stays.
            const double divisor = Cell("K_19") + s;
            // With cells 11 to 18 adding up to 800 and cell 19 at 200, the coefficient is 800 /
            // 1000 = 0.8.
            if (!common::IsZeroFloat(divisor))
                SetCell("K_33", common::RoundUpByMask(mask, s / divisor));
            // The correction is cell 42 at the new coefficient less cell 42 at that of period 11:
            // 1000 * 0.8 - 1000 * 0.75 = 50. Without a stored period 11, cell 43 stays as it came.
            if (const auto k33 = stored.Cell(PGod, 11, "K_33"))
                SetCell("K_43", common::RoundUpByMask(mask, Cell("K_42") * Cell("K_33") -
                                                                Cell("K_42") * *k33));
            SetNewKoef.SetCaption("Зареждане на новият год. коеф (кл.33 от год деклар." +
                                  std::to_string(PGod) + "г.) = " + core::FloatToStr(Cell("K_33")) +
                                  " като основен за " + std::to_string(PGod + 1) + "г.");
        } else if (Pper == 12 && stored.Cell(PGod, kAnnualReturn, "K_43")) {
            // December takes over the correction of the stored annual return and leaves cell 33
            // alone. Without such a return it is handled like the other months below.
            SetCell("K_43", *stored.Cell(PGod, kAnnualReturn, "K_43"));
        } else {
            const double setting = VatCoefficientSetting();
            if (Pper == 1) {
                const auto annual = stored.Cell(PGod - 1, kAnnualReturn, "K_33");
                if (annual && !common::FloatEquals(*annual, setting))
                    ui::ShowPlainMessage("Внимание!Внимание!Внимание!\r\nКоефицента в кл.33 се "
                                         "различава от кл.33 в годишната декларация от " +
                                         std::to_string(PGod - 1) + "г.");
            }
            // The period's own stored coefficient goes before the setting, so reopening an old
            // return does not pick up a setting changed since.
            const auto own = stored.Cell(PGod, Pper, "K_33");
            SetCell("K_33", own ? *own : setting);
        }
        Recalculate();
    }
    TB->Post();
    ShowCells();
}

// Only periods 1 to 11 with a positive coefficient write the setting; December and the annual
// return do not. It is written on leaving the field, without waiting for OK.
void TNewSprDDS_Frm::DBEdit16Exit() {
    if (!TB || Pper < 1 || Pper > 11 || !(Cell("K_33") > 0))
        return;
    common::SetNastr(4, 802, 881, 800, CellEdit("K_33").Text());
}

void TNewSprDDS_Frm::SetNewKoefClick() {
    if (!TB)
        return;
    // The same four keys as in DBEdit16Exit, so both write one setting; here the value comes from
    // the record, not from the field's text.
    common::SetNastr(4, 802, 881, 800, core::FloatToStr(Cell("K_33")));
    ui::ShowPlainMessage("Коефициентът е записан като основен за " + std::to_string(PGod + 1) +
                         "г.");
}

void TNewSprDDS_Frm::BitBtn1Click() {
    if (!TB)
        return;
    // A field still being typed in counts.
    for (auto& [cell, f] : cells_)
        if (f.Field.get() == ActiveControl())
            CellExit(cell);
    // Store gets the row only after pending edits are posted.
    if (TB->State() != data::DataSetState::Browse)
        TB->Post();
    const std::string reason = Store(PGod, Pper, *TB);
    if (!reason.empty()) {
        ui::ShowPlainMessage("Декларацията не е записана: " + reason);
        return;
    }
    SetModalResult(1);
}

} // namespace vat
