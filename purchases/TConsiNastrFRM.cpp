// The consignment settings window: reads the rows of ConsiNastr into their fields, shows the
// analytic levels of each account, refuses posting by branch without branch work, and writes the
// thirteen rows through the server's checked write.
#include "purchases/TConsiNastrFRM.h"

#include <exception>

#include "common/AccountLevelsText.h"
#include "common/KeyboardHelpers.h"
#include "common/Settings.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "purchases/ProtocolFieldHelpers.h"

namespace purchases {

namespace {

// This row of ConsiNastr holds a flag in Nastr; the other twelve hold an account in Smetka.
// Loading and saving therefore treat it apart.
constexpr int kBranchCode = 9;

// Whether the main window offers the branch field (the global settings of branch work).
bool BranchWork() {
    // Both settings have to be on; the second is not read when the first is off.
    return common::ReadBoolSetting(4, 802, 880, 300) && common::ReadBoolSetting(4, 802, 700, 15);
}

} // namespace

TConsiNastrFRM::TConsiNastrFRM(ui::Component* owner) : ui::Form(owner, "ConsiNastrFRM") {
    SetCaption("571.Настойка на модул \"Получени стоки на консигнации\"");
    SetPosition(ui::FormPosition::ScreenCenter);
    // The form has to see keys before the focused field does, or FormKeyPress could not turn Enter
    // into a move to the next field.
    SetKeyPreview(true);
    SetBounds(0, 0, 600, 420);
    TopBox.SetCaption(" Сметка - Задължения  по доставчици (задбалансова) ");
    TopBox.SetBounds(4, 4, 592, 20);
    Pages.SetBounds(4, 28, 592, 330);
    MatSheet.SetCaption("Настройка  МАТЕРИАЛИ ");
    GoodsSheet.SetCaption(" Настройка СТОКИ ");
    CommonSheet.SetCaption("ОБЩИ настройки");
    ExtraSheet.SetCaption("Допънителни");
    // Ties each code to its controls; Code is the Kod value in the table and Row the place within
    // the sheet. Code 9 is missing because it belongs to the Klon box.
    const struct {
        int Code;
        ui::GroupBox& Box;
        ui::Edit& Edit;
        ui::Label& Levels;
        const char* Caption;
        int Row;
    } fields[] = {
        {1, Box1, Kod1, Kod1An, " Доставени МАТЕРИАЛИ на консигнация (задбалансова) ", 0},
        {3, Box3, Kod3, Kod3An, " Задължения по доставчици от консигнация (доставени МАТЕРИАЛИ) ",
         1},
        {5, Box5, Kod5, Kod5An, " МАТЕРИАЛИ от консигнация  (продадени)  ", 2},
        {2, Box2, Kod2, Kod2An, " Доставени СТОКИ на консигнация (задбалансова) ", 0},
        {4, Box4, Kod4, Kod4An, " Задължения по доставчици от консигнация (доставени СТОКИ) ", 1},
        {6, Box6, Kod6, Kod6An, " СТОКИ от консигнация  (продадени)  ", 2},
        {7, Box7, Kod7, Kod7An, " Кореспондираща сметка - синтетична,задбалансова ", 0},
        {8, Box8, Kod8, Kod8An, " Задължения по доставчици от консигнация (доставени СТОКИ) ", 1},
        {10, Box10, Kod10, Kod10an, " Задължения по доставчици от консигнация (доставени СТОКИ) ",
         2},
        {11, Box11, Kod11, Kod11an, " Кореспондираща сметка - синтетична,задбалансова ", 0},
        {13, Box13, Kod13, Kod13an, "Сметка разлики  (пртоколирано-фактурирано)", 1},
        {12, Box12, Kod12, Kod12an, " Задължения по доставчици от консигнация (доставени СТОКИ) ",
         2},
    };
    int order = 0;
    for (const auto& f : fields) {
        // The array is local, but the stored pointers are to members of the form and stay valid
        // after the constructor.
        fields_[f.Code] = {&f.Box, &f.Edit, &f.Levels};
        f.Box.SetCaption(f.Caption);
        // Rows 0, 1 and 2 land at heights 8, 78 and 148.
        f.Box.SetBounds(8, 8 + f.Row * 70, 570, 60);
        f.Edit.SetTag(f.Code);
        f.Edit.SetBounds(8, 22, 100, 22);
        f.Edit.SetTabOrder(order++);
        f.Levels.SetBounds(116, 26, 440, 16);
        // The code is captured by value, as f is gone when the handler runs. The handler answers
        // each change of the text, including those FormCreate makes itself.
        f.Edit.OnChange = [this, code = f.Code](ui::Component&) { KOd1Exit(code); };
    }
    Klon.SetCaption("Осчетоводяване по клон");
    Klon.SetBounds(8, 220, 250, 20);
    Klon.OnClick = [this](ui::Component&) { KlonClick(); };
    BitBtn1.SetCaption("Запис");
    BitBtn1.SetBounds(380, 370, 100, 28);
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    BitBtn2.SetCaption("Изход");
    BitBtn2.SetBounds(490, 370, 100, 28);
    BitBtn2.OnClick = [this](ui::Component&) { SetModalResult(ui::mrAbort); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    OnCreate = [this](ui::Component&) { FormCreate(); };
}

TConsiNastrFRM::~TConsiNastrFRM() = default;

void TConsiNastrFRM::FormCreate() {
    Table1.SetTable("DBSys", "ConsiNastr");
    try {
        Table1.Open();
    } catch (const std::exception& e) {
        // The window stays open with the table inactive, and KOd1Exit and BitBtn1Click then return
        // at once.
        ui::ShowPlainMessage(e.what());
        return;
    }
    // While this is set, filling the fields does not set off the checks in KOd1Exit or the branch
    // message in KlonClick.
    reading_ = true;
    for (Table1.First(); !Table1.Eof(); Table1.Next()) {
        // A Kod that is no number becomes 0 and is skipped with the others outside 1 to 13, which
        // keeps the indexing by code within range.
        const int code = core::TryStrToInt(core::Trim(FieldText(Table1, "Kod"))).value_or(0);
        if (code < 1 || code > 13)
            continue;
        if (code == kBranchCode) {
            v[code] = FieldText(Table1, "Nastr");
            Klon.SetChecked(core::SameText(core::Trim(v[code]), "True"));
            continue;
        }
        const std::string account = core::Trim(FieldText(Table1, "Smetka"));
        Kod(code)->SetText(account);
        // The level names are for the label beside the field; the level codes go into v, the form
        // KOd1Exit compares with the stored Nastr.
        std::string names, codes;
        common::GetAccountLevelsText(account, true, names);
        common::GetAccountLevelsText(account, false, codes);
        KodAn(code)->SetCaption(names);
        v[code] = codes;
    }
    reading_ = false;
}

void TConsiNastrFRM::KOd1Exit(int code) {
    ui::Edit* field = Kod(code);
    if (field == nullptr || reading_ || !Table1.Active())
        return;
    const std::string account = core::Trim(field->Text());
    // When the field again holds the stored account, the account's present level codes are
    // compared with those saved in Nastr, and a mismatch is reported. Locate also moves the
    // table's cursor to this row.
    if (Table1.Locate("Kod", {data::Value(std::to_string(code))}) &&
        core::Trim(FieldText(Table1, "Smetka")) == account && !account.empty()) {
        std::string codes;
        common::GetAccountLevelsText(account, false, codes);
        if (core::Trim(FieldText(Table1, "Nastr")) != codes)
            ui::ShowPlainMessage("Некоректна настройка на сметката");
        return;
    }
    // For a changed account the label follows the typing for codes 1 to 8; nothing is written to
    // the table before BitBtn1Click.
    if (code <= 8) {
        std::string names;
        common::GetAccountLevelsText(account, true, names);
        KodAn(code)->SetCaption(names);
    }
}

void TConsiNastrFRM::KlonClick() {
    // Unticking is always allowed; the branch settings are read only when the user ticks the box.
    if (reading_ || !Klon.Checked() || BranchWork())
        return;
    ui::ShowPlainMessage(
        "Не е разрешена работа по клон\n\rпроверете настройката - (4.802.880)-Глобални");
    // Should this raise the click event again, the test for an unticked box ends it without a
    // second message.
    Klon.SetChecked(false);
}

void TConsiNastrFRM::BitBtn1Click() {
    if (!Table1.Active())
        return;
    try {
        // Each code is found and edited, or appended when its row does not exist yet, so a first
        // save creates the whole set. Rows are posted one at a time: if the seventh fails, the
        // first six have already been posted.
        for (int code = 1; code <= 13; ++code) {
            if (Table1.Locate("Kod", {data::Value(std::to_string(code))})) {
                Table1.Edit();
            } else {
                Table1.Append();
                Table1.FieldByName("Kod").SetAsString(std::to_string(code));
            }
            // The branch row writes Nastr, the others Smetka; the Nastr of an account row is not
            // set here.
            if (code == kBranchCode)
                Table1.FieldByName("Nastr").SetAsString(Klon.Checked() ? "True" : "False");
            else
                Table1.FieldByName("Smetka").SetAsString(core::Trim(Kod(code)->Text()));
            Table1.Post();
        }
    } catch (const std::exception& e) {
        // The failed row may still be in edit or insert state; cancelling it leaves the table
        // usable for another try from the window, which stays open.
        if (Table1.Editing())
            Table1.Cancel();
        ui::ShowPlainMessage(e.what());
        return;
    }
    SetModalResult(ui::mrOk);
}

void TConsiNastrFRM::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

void RegisterConsignmentSettingsWindow() {
    features::RegisterFeatureForm("TConsiNastrFRM",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // Without an owner the form is released from its smart
                                      // pointer, so whoever receives the reference has to destroy
                                      // it. With one, the form is created under that owner.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TConsiNastrFRM>().release();
                                      return ui::CreateForm<TConsiNastrFRM>(*owner);
                                  });
}

} // namespace purchases
