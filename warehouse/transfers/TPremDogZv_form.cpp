// The transfer by contract and unit: what it says differently from the transfer between
// branches.
#include "warehouse/transfers/TPremDogZv_form.h"

#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Text.h"
#include "warehouse/transfers/TPremDZFormRed.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

// While the inherited constructor runs, the overrides of this class are not yet in effect, so
// whatever differs is set here after it.
TPremDogZv_form::TPremDogZv_form(ui::Component* owner) : TPremKlon_form(owner) {
    SetName("PremDogZv_form");
    SetTag(3059);
    Label5.SetCaption("от звено");
    Label8.SetCaption("в звено");
    Label6.SetCaption("от догов.");
    Label10.SetCaption("в догов.");
    Label12.SetCaption("№ на АН звено");
    Label13.SetCaption("№ на АН договор");
    // Contracts start at level 4, and one character is enough for a level.
    SpinEdit2.SetText("4");
    SpinEdit2.SetMaxLength(1);
    matOrStok.Items().Clear();
    // The order fixes the indexes 0, 1 and 2 for materials, goods and products; index 1, goods, is
    // preselected.
    for (const char* k : {"Материал", "Стокa", "Готова продукция"})
        matOrStok.Items().Add(k);
    matOrStok.SetColumns(3);
    matOrStok.SetItemIndex(1);
    // Comes after the captions and choices, so the layout is made with the final texts.
    Arrange({{&Label12, &SpinEdit1}, {&Label13, &SpinEdit2}});
}

// Here the second code is a unit. The name comes back through the parameter, and false means the
// user has already been warned.
bool TPremDogZv_form::SecondName(const std::string& code, std::string& name) {
    if (common::KartNoToName("DBKart", "Zvena", "Text_Text", code, name, true))
        return true;
    Warn("Няма такова звено в картотеката!");
    return false;
}

// The third code is a contract, handled in the same way as the unit.
bool TPremDogZv_form::ThirdName(const std::string& code, std::string& name) {
    if (common::KartNoToName("DBKart", "Dogovori", "Text_Text", code, name, true))
        return true;
    Warn("Няма такъв договор в картотеката!");
    return false;
}

// The list opens from the text in the field, and the choice comes back in result; the field itself
// is not written here.
void TPremDogZv_form::PickSecond(ui::Edit& field, std::string& result) {
    common::ShowHelpList(field.Text(), "DBKart", "Zvena", "Id", "Text_Text", "", "", "", 4, 330,
                         343, "343. Звена", "№#100@Наименование#500", 320, result);
}

void TPremDogZv_form::PickThird(ui::Edit& field, std::string& result) {
    common::ShowHelpList(field.Text(), "DBKart", "Dogovori", "Id", "Text_Text", "", "", "", 4, 702,
                         793, "793. Договори", "№#100@Наименование#500", 320, result);
}

// Both sides use the same two levels and differ only in the codes. With levels 3 and 4, source
// unit 12 and source contract 7, the first list is {3, "12"}, {4, "7"}. The text of Edit4 stands
// between the lists, and the last list pairs the same levels with Edit1 and Edit6.
BranchLevelRule TPremDogZv_form::LevelRule() const {
    const int unit = SpinLevel(SpinEdit1, 3), contract = SpinLevel(SpinEdit2, 4);
    const auto code = [](const ui::Edit& e) { return core::Trim(e.Text()); };
    return {{{unit, code(Edit10)}, {contract, code(FromKlon)}},
            code(Edit4),
            {{unit, code(Edit1)}, {contract, code(Edit6)}}};
}

std::string TPremDogZv_form::UndescribedAccount(const std::string& account) const {
    return "Сметка " + account + " липсва в таблицата с описание на материалните сметки";
}

ui::Owned<TPremKlonFormRed> TPremDogZv_form::MakeLineDialog() {
    auto d = ui::MakeForm<TPremDZFormRed>();
    // The source unit is copied when the dialog is made, so a later change in Edit10 does not
    // reach it. The line dialog needs it for level 3 of its posting.
    d->FUnit = core::Trim(Edit10.Text());
    return d;
}

void RegisterContractTransferWindow() {
    features::RegisterFeatureForm("TPremDogZv_form",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // Without an owner the caller gets a form that no smart
                                      // pointer holds any more; with one, the owner keeps it and
                                      // it opens as an MDI child.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TPremDogZv_form>().release();
                                      auto& f = ui::CreateForm<TPremDogZv_form>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace warehouse
