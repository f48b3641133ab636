// The radio-group choice dialogs.
#include "reporting/RadioChoiceForms.h"

#include <algorithm>
#include <cmath>

#include "common/Settings.h"

namespace reporting {

// Builds dialogs that ask for one item of a radio group, with the texts and sizes of each variant.
// The shared constructor lays out the group and buttons, fills the items and selects the first;
// the variants mostly pass their own texts. SetItems always leaves nothing selected, so whoever
// calls it must select again. TFMatOrStoka adds items according to settings when its create event
// fires, then makes the form fit them.
RadioChoiceForm::RadioChoiceForm(ui::Component* owner, std::string name, const char* groupName,
                                 const char* groupCaption, std::vector<std::string> items,
                                 int height)
    : StepDialog(owner, std::move(name), 330, height), Group(this, groupName) {
    Group.SetBounds(8, 4, 216, height - 39);
    SetItems(groupCaption, items);
    Group.SetItemIndex(0);
    SetupButton(BitBtn1, "ОК", kStepOk, false, true);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    StackButtons({&BitBtn1, &BitBtn2, &BackBtn}, 4);
    SetActiveControl(&Group);
}

void RadioChoiceForm::SetItems(const std::string& caption, const std::vector<std::string>& items) {
    if (!caption.empty())
        Group.SetCaption(caption);
    // Deselects before the items go, so the index never points at a removed item.
    Group.SetItemIndex(-1);
    Group.Items().Clear();
    for (const std::string& item : items)
        Group.Items().Add(item);
}

void RadioChoiceForm::PresetZeroBased(int value) {
    const int count = Group.Items().Count();
    // An empty group is left alone, because clamp needs an upper bound not below 0.
    if (count > 0)
        Group.SetItemIndex(std::clamp(value, 0, count - 1));
}

void RadioChoiceForm::PresetOneBased(int value) {
    const int count = Group.Items().Count();
    // With three items, 2 selects index 1, 5 selects index 2 and 0 gives -1, no selection.
    Group.SetItemIndex(value <= 0 || count == 0 ? -1 : std::min(value, count) - 1);
}

std::string RadioChoiceForm::ChoiceText() const {
    const int i = Group.ItemIndex();
    return i >= 0 && i < Group.Items().Count() ? Group.Items()[i] : std::string();
}

void RadioChoiceForm::AddItem(const std::string& item) {
    const int count = Group.Items().Count();
    // Scales by the height per item: 75 for three items becomes 100 for four, then 125 for five.
    // It must run before the item is added, and an empty group keeps its height.
    if (count > 0)
        Group.SetHeight(static_cast<int>(
            std::lround(static_cast<double>(Group.Height()) / count * (count + 1))));
    Group.Items().Add(item);
}

TStojnKolForm::TStojnKolForm(ui::Component* owner, std::string name)
    : RadioChoiceForm(owner, std::move(name), "StKolRG", " Изберете вид на данните: ",
                      {"Стойност", "Количество", "Стойност и количество"}, 125) {
    SetBorderIcons(0);
}

TPogledChoiceForm::TPogledChoiceForm(ui::Component* owner)
    : TStojnKolForm(owner, "PogledChoiceForm") {
    SetItems(" Поглед към  ", {"Сметка (аналитично ниво)", "Кореспондираща сметка"});
    // SetItems has dropped the selection the base constructor made.
    Group.SetItemIndex(0);
}

TVsSaldaForm::TVsSaldaForm(ui::Component* owner)
    : RadioChoiceForm(owner, "VsSaldaForm", "StKolRG", " Изберете вид на данните: ",
                      {"Всички", "Без стари нулеви салда", "Без нулеви салда"}, 125) {
    SetBorderIcons(0);
}

TMatOrStokaForm::TMatOrStokaForm(ui::Component* owner)
    : RadioChoiceForm(owner, "MatOrStokaForm", "StKolRG",
                      " Справката е за: ", {"Материали", "Стоки", "Готова продукция"}, 114) {
    SetBorderIcons(0);
}

TFMatOrStoka::TFMatOrStoka(ui::Component* owner)
    : RadioChoiceForm(owner, "FMatOrStoka", "RG",
                      " Справката е за: ", {"Материали", "Стоки", "Готова продукция"}, 114) {
    SetBorderIcons(0);
    OnCreate = ui::Bind(this, &TFMatOrStoka::FormCreate);
}

void TFMatOrStoka::FormCreate() {
    // The item is left out only when both settings read "_30".
    if (!(common::GetNastr(6, 30, 311, 11) == "_30" && common::GetNastr(6, 30, 311, 13) == "_30"))
        AddItem("Незавършено основно производство");
    if (common::ReadBoolSetting(6, 30, 311, 1))
        AddItem("Незавършено спомаг. производство");
    // The 39 is the space the constructor keeps under the group. A group at top 4 grown to 100
    // needs a form height of 143.
    if (Group.Top() + Group.Height() + 39 > Height())
        SetHeight(Group.Top() + Group.Height() + 39);
}

TWidDnevnikForm::TWidDnevnikForm(ui::Component* owner)
    : RadioChoiceForm(owner, "WidDnevnikForm", "RedRG", " Изберете вида на дневника: ",
                      {"Дневник на продажбите (1)", "Дневник на покупките (2)"}, 114) {
    SetBorderIcons(0);
}

TProffForm::TProffForm(ui::Component* owner)
    : RadioChoiceForm(owner, "ProffForm", "StKolRG",
                      "За справката: ", {"само непотвърдени проформи", "всички проформа-фактури"},
                      114) {
    SetBorderIcons(0);
}

} // namespace reporting
