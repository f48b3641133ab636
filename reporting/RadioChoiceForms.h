// The radio-group choice dialogs: one group of items and "ОК" (default), "Изход" and "Назад" in
// this order, so Esc means "Изход". The result of a choice is the 1-based position of the selected
// item (0 when none is).
#pragma once
#include <string>
#include <vector>

#include "reporting/StepDialog.h"

namespace reporting {

class RadioChoiceForm : public StepDialog {
public:
    RadioChoiceForm(ui::Component* owner, std::string name, const char* groupName,
                    const char* groupCaption, std::vector<std::string> items, int height);

    ui::RadioGroup Group;
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BackBtn{this, "BackBtn"};

    // Replaces the items (the group caption when not empty); nothing selected.
    void SetItems(const std::string& caption, const std::vector<std::string>& items);
    // Selects the item at a 0-based position (beyond the last: the last).
    void PresetZeroBased(int value);
    // Selects position value - 1 (0 or less: nothing; beyond the last: the last).
    void PresetOneBased(int value);
    int Choice() const { return Group.ItemIndex() + 1; }
    std::string ChoiceText() const;
    // One more item; the group grows by one item's height.
    void AddItem(const std::string& item);
};

// Value, quantity, or both.
class TStojnKolForm : public RadioChoiceForm {
public:
    explicit TStojnKolForm(ui::Component* owner, std::string name = "StojnKolForm");
    ui::RadioGroup& StKolRG = Group;
};

// Account or corresponding account.
class TPogledChoiceForm : public TStojnKolForm {
public:
    explicit TPogledChoiceForm(ui::Component* owner);
};

// All balances, without old zero balances, without zero balances.
class TVsSaldaForm : public RadioChoiceForm {
public:
    explicit TVsSaldaForm(ui::Component* owner);
    ui::RadioGroup& StKolRG = Group;
};

// Materials, goods or finished products.
class TMatOrStokaForm : public RadioChoiceForm {
public:
    explicit TMatOrStokaForm(ui::Component* owner);
    ui::RadioGroup& StKolRG = Group;
};

// Materials, goods, finished products and the work in progress the settings allow.
class TFMatOrStoka : public RadioChoiceForm {
public:
    explicit TFMatOrStoka(ui::Component* owner);
    ui::RadioGroup& RG = Group;
    void FormCreate();
};

// Sales or purchase journal (or two options of the caller).
class TWidDnevnikForm : public RadioChoiceForm {
public:
    explicit TWidDnevnikForm(ui::Component* owner);
    ui::RadioGroup& RedRG = Group;
};

// Only unconfirmed proformas, or all.
class TProffForm : public RadioChoiceForm {
public:
    explicit TProffForm(ui::Component* owner);
    ui::RadioGroup& StKolRG = Group;
};

} // namespace reporting
