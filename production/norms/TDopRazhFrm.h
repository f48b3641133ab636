// The settings of the additional-cost distribution (feature 4/550/551, modal): the account that
// collects the costs, the finished-product accounts, and whether the month's turnover or the
// current balance is distributed. "Запис" replaces both lists in one server transaction.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"

namespace production {

// Every blank removed and one trailing "," dropped; and the ","-separated accounts of such text.
std::string NormalizeAccountList(const std::string& text);
std::vector<std::string> AccountsOfList(const std::string& normalized);

class TDopRazhFrm : public ui::Form {
public:
    explicit TDopRazhFrm(ui::Component* owner);

    ui::GroupBox GroupBox1{this, "GroupBox1"};
    ui::Edit RSM{this, "RSM", &GroupBox1};
    ui::GroupBox GroupBox2{this, "GroupBox2"};
    ui::Edit GPSM{this, "GPSM", &GroupBox2};
    ui::RadioGroup VidRzp{this, "VidRzp"};
    ui::Button BitBtn1{this, "BitBtn1"};
    ui::Button BitBtn2{this, "BitBtn2"};

    std::vector<std::string> DPSM;   // the cost accounts
    std::vector<std::string> SMList; // the finished-product accounts
    std::string Varianti;            // setting 4/550/551/1: "A;B", each "L1/L2[/L3]"

    void FormCreate();
    void RSMExit();
    void GPSMExit();
    void RSMKeyDown(int& key, ui::ShiftState shift);
    void BitBtn1Click();
    void BitBtn2Click();

private:
    // The first cost account in the chart with a layout of one of the variants; a refusal is
    // shown.
    bool CostAccountAccepted();
};

void RegisterAdditionalCostSettingsWindow();

} // namespace production
