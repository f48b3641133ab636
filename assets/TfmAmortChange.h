// The change of one asset's depreciation rate from the accounting year on: the asset's data,
// what is depreciated before the year, the rate of each year, and the new rate with the years
// it takes.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace assets {

class TfmAmortChange : public ui::Form {
public:
    explicit TfmAmortChange(ui::Component* owner);

    // The go-to panel.
    ui::Panel plFind{this, "plFind"};
    ui::Button btnPrior{this, "btnPrior", &plFind};
    ui::Button btnNext{this, "btnNext", &plFind};
    ui::Label lbFind{this, "lbFind", &plFind};
    ui::Edit edFind{this, "edFind", &plFind};
    ui::CheckBox cbInService{this, "cbInService", &plFind};
    // The asset.
    ui::Label lbYear{this, "lbYear"};
    ui::Label Year{this, "Year"};
    ui::Label lbInvN{this, "lbInvN"};
    ui::Label InvN{this, "InvN"};
    ui::Label lbIme{this, "lbIme"};
    ui::Label Ime{this, "Ime"};
    ui::Label lbSmetka{this, "lbSmetka"};
    ui::Label Smetka{this, "Smetka"};
    ui::Label lbZveno{this, "lbZveno"};
    ui::Label Zveno{this, "Zveno"};
    ui::Label lbMol{this, "lbMol"};
    ui::Label Mol{this, "Mol"};
    ui::Label lbDataPV{this, "lbDataPV"};
    ui::Label DataPV{this, "DataPV"};
    ui::Label lbMetod{this, "lbMetod"};
    ui::Label Metod{this, "Metod"};
    ui::Label MetodName{this, "MetodName"};
    // What is depreciated.
    ui::Label lbYears{this, "lbYears"};
    ui::Label Years{this, "Years"};
    ui::Label lbUsed{this, "lbUsed"};
    ui::Label Used{this, "Used"};
    ui::Label lbRemYears{this, "lbRemYears"};
    ui::Label RemYears{this, "RemYears"};
    ui::Label lbDepr{this, "lbDepr"};
    ui::Label Depr{this, "Depr"};
    ui::Label lbDeprPct{this, "lbDeprPct"};
    ui::Label lbRest{this, "lbRest"};
    ui::Label Rest{this, "Rest"};
    ui::Label lbRestPct{this, "lbRestPct"};
    ui::ListBox lbRates{this, "lbRates"};
    // The new rate.
    ui::Label lbNewRate{this, "lbNewRate"};
    ui::Edit edNewRate{this, "edNewRate"};
    ui::Label NewYears{this, "NewYears"};
    ui::Button btnSave{this, "btnSave"};
    ui::Button btnExit{this, "btnExit"};
    ui::Label lbSaved{this, "lbSaved"};

    // The assets with their rate data, one row each.
    std::unique_ptr<data::MemTable> Assets;
    // The lines the list shows (the new ones once a rate was applied).
    std::vector<double> Lines;

    void FormCreate();
    void ShowAsset();
    void edNewRateExit();
    void btnSaveClick();
    void edFindChange();
    void edFindDblClick();
    void cbInServiceClick();

private:
    void ReadAssets();
    int year_ = 0;
};

} // namespace assets
