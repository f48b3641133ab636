// The monthly provisioning of receivables (feature 2/891/895): the server's calculation for the
// year and month, shown in a grid, turned into the month's articles of kind 1610.
#pragma once
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace ledger {

class TFProvizObrab : public ui::Form {
public:
    explicit TFProvizObrab(ui::Component* owner);
    ~TFProvizObrab() override;

    int godina = 0, mesec = 0, den = 0;
    bool PoKlonowe = false;

    ui::Label LGod{this, "LGod"};
    ui::Label LMes{this, "LMes"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Button BtnCalc{this, "BtnCalc"};
    ui::Button BtnGenStatii{this, "BtnGenStatii"};
    ui::Button BtnSpraw{this, "BtnSpraw"};
    ui::Button BtnSprStatii{this, "BtnSprStatii"};
    ui::Button BtnExit{this, "BtnExit"};
    ui::Label LStatus{this, "LStatus"};
    ui::ProgressBar Status{this, "Status"};

    // The calculated rows (with Razlika and the row's kind Wid), the provisions account's
    // turnovers, the groups, the kinds of posting and the accounts to provision.
    data::MemTable TapCDS, TBSalda, TGrupi, TWidAp, TBSmWid;

    void FormCreate();
    void FormShow();
    void BtnCalcClick();
    void BtnGenStatiiClick();
    void BtnSprawClick();
    void BtnSprStatiiClick();

private:
    void StartProgress(const std::string& text, int max);
    void StepProgress();
    void EndProgress();
};

// The 2/891/895 row's target: asks the year and month and shows the window modally.
void ShowReceivablesProvisioning(const std::string& caption);

void RegisterReceivablesProvisioning();

} // namespace ledger
