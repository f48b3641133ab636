// The transfer of balances window (feature 2/810/998): the rules over smChange, the collection
// of the rules' turnovers into smDanni and the generation of the records of kind 2025.
#pragma once
#include <functional>
#include <string>

#include "catalogs/KartRows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace ledger {

// The print of a month's monthly posting records (year, month, kind), lent by its owner.
using MonthlyPostingPrint = std::function<void(int year, int month, const std::string& kind)>;
void SetMonthlyPostingPrint(MonthlyPostingPrint print);
// The lent print of the month's records of the kind; without one the message that it is not
// built yet.
void ShowMonthlyPostingPrint(int year, int month, const std::string& kind);

class TfmChangeSmetki : public ui::Form {
public:
    explicit TfmChangeSmetki(ui::Component* owner);
    ~TfmChangeSmetki() override;

    catalogs::KartRows smChange;
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Label Label1{this, "Label1"};
    ui::Edit GodinaE{this, "GodinaE"};
    ui::Label Label2{this, "Label2"};
    ui::Edit MesecE{this, "MesecE"};
    ui::RadioGroup Vid{this, "Vid"};
    ui::CheckBox RedCB{this, "RedCB"};
    ui::ProgressBar ProgressBar1{this, "ProgressBar1"};
    ui::BitBtn CollectBtn{this, "CollectBtn"};
    ui::BitBtn GenerateBtn{this, "GenerateBtn"};
    ui::BitBtn ReportBtn{this, "ReportBtn"};
    ui::BitBtn ExitBtn{this, "ExitBtn"};

    void FormShow();
    void FormClose();
    void CollectBtnClick();
    void GenerateBtnClick();
    void ReportBtnClick();

private:
    bool ReadPeriod(int& year, int& month);
};

// Registers the window as the target of the feature table's row.
void RegisterBalanceTransferWindow();

} // namespace ledger
