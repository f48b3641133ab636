// The production settings window (feature 6/30/311, modal): the accounts and switches of main
// production on "Основно производство", those of auxiliary production on its own tab, and the
// two lists of accounts that take part in the calculation. Nothing is written until "Запис",
// which saves the settings and both account lists in one server transaction.
#pragma once
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"

namespace production {

class TProNasForm : public ui::Form {
public:
    explicit TProNasForm(ui::Component* owner);

    ui::PageControl PageControl1{this, "PageControl1"};
    ui::TabSheet TabOsn{this, "TabOsn", PageControl1};
    ui::TabSheet TabSP{this, "TabSP", PageControl1};

    // Main production.
    ui::RadioGroup RGIzp{this, "RGIzp", &TabOsn};
    ui::Panel PanIzp{this, "PanIzp", &TabOsn};
    ui::Edit EdIzp{this, "EdIzp", &PanIzp};
    ui::Label LbIzp{this, "LbIzp", &PanIzp};
    ui::Label LbFilter{this, "LbFilter", &TabOsn};
    ui::Edit EdFilter{this, "EdFilter", &TabOsn};
    ui::RadioGroup RGZapr{this, "RGZapr", &TabOsn};
    ui::Panel PanZapr{this, "PanZapr", &TabOsn};
    ui::Edit EdZapr{this, "EdZapr", &PanZapr};
    ui::Label LbZapr{this, "LbZapr", &PanZapr};
    ui::Label CapPro{this, "CapPro", &TabOsn};
    ui::Edit EdPro{this, "EdPro", &TabOsn};
    ui::Label LbPro{this, "LbPro", &TabOsn};
    ui::Label CapGP{this, "CapGP", &TabOsn};
    ui::Edit EdGP{this, "EdGP", &TabOsn};
    ui::Label LbGP{this, "LbGP", &TabOsn};
    ui::Label CapNP{this, "CapNP", &TabOsn};
    ui::Edit EdNP{this, "EdNP", &TabOsn};
    ui::Label LbNP{this, "LbNP", &TabOsn};
    ui::CheckBox CBAuto{this, "CBAuto", &TabOsn};
    ui::CheckBox CBKor{this, "CBKor", &TabOsn};
    ui::CheckBox CB99{this, "CB99", &TabOsn};
    ui::CheckBox CB525{this, "CB525", &TabOsn};
    ui::CheckBox CBSpom{this, "CBSpom", &TabOsn};
    ui::DBGrid GridOsn{this, "GridOsn", &TabOsn};
    ui::Button BtnNewOsn{this, "BtnNewOsn", &TabOsn};
    ui::Button BtnKorOsn{this, "BtnKorOsn", &TabOsn};
    ui::Button BtnDelOsn{this, "BtnDelOsn", &TabOsn};

    // Auxiliary production.
    ui::Panel PanSP{this, "PanSP", &TabSP};
    ui::RadioGroup RGIzpSP{this, "RGIzpSP", &PanSP};
    ui::Panel PanIzpSP{this, "PanIzpSP", &PanSP};
    ui::Edit EdIzpSP{this, "EdIzpSP", &PanIzpSP};
    ui::Label LbIzpSP{this, "LbIzpSP", &PanIzpSP};
    ui::RadioGroup RGZaprSP{this, "RGZaprSP", &PanSP};
    ui::Panel PanZaprSP{this, "PanZaprSP", &PanSP};
    ui::Edit EdZaprSP{this, "EdZaprSP", &PanZaprSP};
    ui::Label LbZaprSP{this, "LbZaprSP", &PanZaprSP};
    ui::Label CapProSP{this, "CapProSP", &PanSP};
    ui::Edit EdProSP{this, "EdProSP", &PanSP};
    ui::Label LbProSP{this, "LbProSP", &PanSP};
    ui::CheckBox CBAutoSP{this, "CBAutoSP", &PanSP};
    ui::DBGrid GridSP{this, "GridSP", &PanSP};
    ui::Button BtnNewSP{this, "BtnNewSP", &PanSP};
    ui::Button BtnKorSP{this, "BtnKorSP", &PanSP};
    ui::Button BtnDelSP{this, "BtnDelSP", &PanSP};

    ui::Button BtnZapis{this, "BtnZapis"};
    ui::Button BtnIzhod{this, "BtnIzhod"};

    // The account rows of both lists as they stand in the window.
    data::MemTable OsnRows;
    data::MemTable SPRows;

    void LoadParams();
    void LoadParamsSP();
    // Writes everything; false (the window stays open) on a refusal.
    bool Zapis();
    void BtnZapisClick();
    void CBSpomClick();
    // A radio group of issue or receipt: the first item hides the account panel, the second
    // shows it emptied.
    void RadioGroupClick(ui::RadioGroup& group);
    void NewRow(int kind);
    void EditRow(int kind);
    void DeleteRow(int kind);

private:
    void BuildControls();
    void BindEvents();
    // "_30" or the account for a group; a group from its stored value.
    std::string GroupValue(ui::RadioGroup& group, ui::Edit& account) const;
    void ShowGroup(const std::string& value, ui::RadioGroup& group, ui::Edit& account,
                   ui::Label& name);
    void ShowAccount(const std::string& value, ui::Edit& account, ui::Label& name);
    bool loading_ = false;
};

// Feature 6/30/311: the window with the menu caption, modal.
void OpenProductionPostingSettings(const std::string& caption);

} // namespace production
