// The card files of the budget payment order's catalogues: the budget organisations (4/708/7081),
// the payment kinds (7082) and the kinds of budget account (7083) that link the two.
#pragma once
#include <string>
#include <vector>

#include "catalogs/TFmKart.h"

namespace bank {

// A drop-down of the kinds of budget account: it shows their WSka and keeps the chosen kind's
// ID in the hidden edit bound to the card's Wid_Ska.
class AccountKindLookup {
public:
    AccountKindLookup(ui::ComboBox& list, ui::Edit& value);
    // Reads the kinds (the card's Table1) and shows the one of the bound value.
    void Open();
    void Close();

private:
    void ShowValue();
    ui::ComboBox& list_;
    ui::Edit& value_;
    std::vector<std::string> ids_;
    bool syncing_ = false;
};

class TFmBudj_Org : public catalogs::TFmKart {
public:
    explicit TFmBudj_Org(ui::Component* owner);

    ui::Label Label2{this, "Label2"};
    ui::ComboBox DBLookupComboBox4{this, "DBLookupComboBox4"};
    ui::Edit WidSkaValue{this, "WidSkaValue"};
    ui::Label Label3{this, "Label3"};
    ui::Edit DBEdit2{this, "DBEdit2"};
    ui::Label Label4{this, "Label4"};
    ui::Edit DBEdit3{this, "DBEdit3"};
    ui::Label Label5{this, "Label5"};
    ui::Edit DBEdit4{this, "DBEdit4"};
    ui::Label Label6{this, "Label6"};
    ui::Edit DBEdit5{this, "DBEdit5"};
    AccountKindLookup Table1{DBLookupComboBox4, WidSkaValue};

    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    // The search over code, organisation, bank, BIC and IBAN.
    void edFindDblClick() override;
};

class TFmWid_Pl : public catalogs::TFmKart {
public:
    explicit TFmWid_Pl(ui::Component* owner);

    ui::Label Label2{this, "Label2"};
    ui::Edit DBEdit1{this, "DBEdit1"};
    ui::Label Label3{this, "Label3"};
    ui::Edit DBEdit2{this, "DBEdit2"};
    ui::Label Label4{this, "Label4"};
    ui::ComboBox DBLookupComboBox4{this, "DBLookupComboBox4"};
    ui::Edit WidSkaValue{this, "WidSkaValue"};
    AccountKindLookup Table1{DBLookupComboBox4, WidSkaValue};

    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
};

class TFmWid_Budj_Ska : public catalogs::TFmKart {
public:
    explicit TFmWid_Budj_Ska(ui::Component* owner);

    ui::Label Label2{this, "Label2"};
    ui::Edit DBEdit1{this, "DBEdit1"};
};

// Registers the three cards under their feature targets.
void RegisterBudgetCatalogCards();

} // namespace bank
