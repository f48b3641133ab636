// The statement row dialogs: entry, the re-formatting of the amounts and the zero check.
#include "bank/TFBank1EdLv.h"

#include <cmath>

#include "bank/BankMessages.h"
#include "common/ClientSession.h"
#include "common/KeyboardHelpers.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace bank {

// Shows the dialogs in which one statement row is typed and turns their formatted amounts back
// into numbers. Each amount field has a Shown record: Show writes the text and the number
// together, and Read returns that number until the text is changed. In the currency dialog,
// leaving the quantity fills in the value from the rate, and the value can then be overtyped. The
// virtual RowReady guards saving in both dialogs, and the caller reads the fields after mrOk.
double RoundToMask(const std::string& mask, double v) {
    const auto dot = mask.find('.');
    std::size_t decimals = 0;
    // Counting stops at the first character that is neither 0 nor #, so "#,##0.00" gives 2
    // decimals and 1234.567 becomes 1234.57. A mask without a point rounds to whole numbers.
    if (dot != std::string::npos)
        while (dot + 1 + decimals < mask.size() &&
               (mask[dot + 1 + decimals] == '0' || mask[dot + 1 + decimals] == '#'))
            ++decimals;
    const double scale = std::pow(10.0, static_cast<double>(decimals));
    return std::round(v * scale) / scale;
}

// Text the user has changed is parsed, and gives 0 when it is no number.
double TFBank1EdLv::Read(const ui::Edit& e, const Shown& shown) {
    return e.Text() == shown.Text && !shown.Text.empty()
               ? shown.Number
               : core::ParseAmountDef(core::Trim(e.Text()), 0);
}

void TFBank1EdLv::Show(ui::Edit& e, Shown& shown, const std::string& mask, double v) {
    // The number is rounded like the text, so the amount saved is the amount seen.
    shown.Number = RoundToMask(mask, v);
    shown.Text = core::FormatFloat(mask, v);
    e.SetText(shown.Text);
}

TFBank1EdLv::TFBank1EdLv(ui::Component* owner) : ui::Form(owner, "FBank1EdLv") {
    SetCaption("Въведете:");
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetBounds(0, 0, 380, 200);
    SetKeyPreview(true);
    Label1.SetCaption("Текст на операцията:");
    Label1.SetBounds(8, 8, 200, 16);
    EText.SetBounds(8, 26, 360, 22);
    EText.SetMaxLength(50);
    DtKt.SetBounds(8, 54, 360, 40);
    DtKt.SetColumns(2);
    DtKt.Items().Add("Дебит");
    DtKt.Items().Add("Кредит");
    // Side depends on this order: index 1 is credit, and anything else counts as debit.
    DtKt.SetItemIndex(0);
    Label2.SetCaption("Стойност:");
    Label2.SetBounds(8, 104, 100, 16);
    Suma.SetBounds(120, 100, 120, 22);
    BtnSave.SetCaption("Запис");
    BtnSave.SetBounds(200, 160, 80, 28);
    BtnCancel.SetCaption("Отказ");
    BtnCancel.SetBounds(288, 160, 80, 28);
    BtnCancel.SetCancel(true);
    BtnCancel.SetModalResult(ui::mrCancel);
    Suma.OnExit = [this](ui::Component&) { SumaExit(); };
    BtnSave.OnEnter = [this](ui::Component&) { BtnSaveEnter(); };
    BtnSave.OnClick = [this](ui::Component&) { BtnSaveClick(); };
    OnKeyPress = ui::Bind(this, &TFBank1EdLv::FormKeyPress);
}

double TFBank1EdLv::Value() const {
    return Read(Suma, suma_);
}

// Value is read before Show replaces the remembered pair, so leaving an unchanged field keeps its
// number.
void TFBank1EdLv::SumaExit() {
    Show(Suma, suma_, common::CurrentSession().AmountMask, Value());
}

bool TFBank1EdLv::RowReady() {
    if (Value() != 0)
        return true;
    ui::ShowMessageDialog("Стойността е нула!", ui::mtWarning, kBankCaption, {ui::mbOK});
    SetActiveControl(&Suma);
    return false;
}

// The result is not needed here: reaching the button only warns and moves the focus, and
// BtnSaveClick tests again before closing.
void TFBank1EdLv::BtnSaveEnter() {
    RowReady();
}

void TFBank1EdLv::BtnSaveClick() {
    if (RowReady())
        SetModalResult(ui::mrOk);
}

// Enter acts as Tab except on the two buttons, where it has to press them.
void TFBank1EdLv::FormKeyPress(ui::Component& sender, char32_t& key) {
    if (ActiveControl() != &BtnSave && ActiveControl() != &BtnCancel)
        common::EnterAsTab(sender, key);
}

TFBank1Ed::TFBank1Ed(ui::Component* owner) : TFBank1EdLv(owner) {
    SetBounds(0, 0, 380, 240);
    Label3.SetCaption("Количество:");
    Label3.SetBounds(8, 104, 100, 16);
    Kol.SetBounds(120, 100, 120, 22);
    Label4.SetCaption("Валутен курс:");
    Label4.SetBounds(8, 132, 100, 16);
    Wkurs.SetBounds(120, 132, 120, 16);
    ui::Font bold = Wkurs.GetFont();
    bold.Bold = true;
    Wkurs.SetFont(bold);
    Label2.SetBounds(8, 160, 100, 16);
    Suma.SetBounds(120, 156, 120, 22);
    // Kol is created after the inherited Suma, so Suma is moved behind it: the quantity must be
    // left before the value it fills is reached.
    Suma.SetTabOrder(Kol.TabOrder() + 1);
    BtnSave.SetBounds(200, 200, 80, 28);
    BtnCancel.SetBounds(288, 200, 80, 28);
    Kol.OnExit = [this](ui::Component&) { KolExit(); };
}

double TFBank1Ed::Quantity() const {
    return Read(Kol, kol_);
}

// The rate the window gave in Wkurs, as a number; 0 when it is none.
void TFBank1Ed::KolExit() {
    const auto& s = common::CurrentSession();
    const double qty = Quantity();
    const double rate = core::ParseAmountDef(core::Trim(Wkurs.Caption()), 0);
    Show(Kol, kol_, s.QuantityMask, qty);
    // Leaving the quantity overwrites the value each time: 100 at a rate of 1.5 gives 150, and
    // without a readable rate it gives 0.
    Show(Suma, suma_, s.AmountMask, qty * rate);
}

// One non-zero figure is enough, so a row may carry a value without a quantity or the reverse.
bool TFBank1Ed::RowReady() {
    if (Quantity() != 0 || Value() != 0)
        return true;
    ui::ShowMessageDialog(" Количеството и стойността са 0!", ui::mtWarning, kBankCaption,
                          {ui::mbOK});
    SetActiveControl(&Kol);
    return false;
}

} // namespace bank
