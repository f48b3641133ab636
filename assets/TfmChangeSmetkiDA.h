// "Смяна на сметките на ДА" (feature 2/810/997): the new accounts per asset group, the assets of
// those groups with their balances at the end of a month, and the records of kind 2026 that
// move the balances to the new accounts.
#pragma once

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace assets {

class TfmChangeSmetkiDA : public ui::Form {
public:
    explicit TfmChangeSmetkiDA(ui::Component* owner);
    ~TfmChangeSmetkiDA() override;

    // The new accounts per group (smChangeDA); a posted or deleted row stores the table.
    data::MemTable smChangeDA;
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    // The assets of the last collection (DADanni).
    data::MemTable DADanni;
    ui::DBGrid DBGrid2{this, "DBGrid2"};
    ui::Label Label1{this, "Label1"};
    ui::Edit GodinaE{this, "GodinaE"};
    ui::Label Label2{this, "Label2"};
    ui::Edit MesecE{this, "MesecE"};
    ui::CheckBox RedCB{this, "RedCB"};
    ui::ProgressBar ProgressBar1{this, "ProgressBar1"};
    ui::Button CollectBtn{this, "CollectBtn"};
    ui::Button GenerateBtn{this, "GenerateBtn"};
    ui::Button ReportBtn{this, "ReportBtn"};
    ui::Button ExitBtn{this, "ExitBtn"};

    void FormShow();
    void FormClose();
    void CollectBtnClick();
    void GenerateBtnClick();
    void ReportBtnClick();

private:
    bool ReadPeriod(int& year, int& month);
    void LoadGroups();
    void CheckAccounts();
    void SaveGroups();
    bool loading_ = false;
};

} // namespace assets
