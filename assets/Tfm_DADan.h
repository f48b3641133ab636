// The tax data of one asset (DA_DanDanni): its tax depreciable value, accumulated tax
// depreciation, revaluation reserve, residual value, tax group and real start date, beside its
// accounting balances at a date for comparison.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace assets {

class Tfm_DADan : public ui::Form {
public:
    explicit Tfm_DADan(ui::Component* owner);

    ui::Label lbInv{this, "lbInv"};
    ui::Edit edInv{this, "edInv"};
    ui::Label lbGrupa{this, "lbGrupa"};
    ui::Edit edGrupa{this, "edGrupa"};
    ui::Label GrupaIme{this, "GrupaIme"};
    ui::Label lbData{this, "lbData"};
    ui::MaskEdit edData{this, "edData"};
    ui::Button btnCalendar{this, "btnCalendar"};
    ui::CheckBox cbAutoData{this, "cbAutoData"};
    ui::Button btnPrev{this, "btnPrev"};
    ui::Button btnNext{this, "btnNext"};
    ui::Label lbSaved{this, "lbSaved"};

    ui::GroupBox gbAsset{this, "gbAsset"};
    ui::Label lbIme{this, "lbIme", &gbAsset};
    ui::Label Ime{this, "Ime", &gbAsset};
    ui::Label lbFabr{this, "lbFabr", &gbAsset};
    ui::Label Fabr_N{this, "Fabr_N", &gbAsset};
    ui::Label lbBal{this, "lbBal", &gbAsset};
    ui::Label BalSmetka{this, "BalSmetka", &gbAsset};
    ui::Label lbAmVari{this, "lbAmVari", &gbAsset};
    ui::Label AmVari{this, "AmVari", &gbAsset};
    ui::Label lbZveno{this, "lbZveno", &gbAsset};
    ui::Label Zveno{this, "Zveno", &gbAsset};
    ui::Label lbMol{this, "lbMol", &gbAsset};
    ui::Label Mol{this, "Mol", &gbAsset};
    ui::Label lbDataPV{this, "lbDataPV", &gbAsset};
    ui::Label DataPV{this, "DataPV", &gbAsset};

    ui::GroupBox gbTax{this, "gbTax"};
    ui::Label lbPStoin{this, "lbPStoin", &gbTax};
    ui::Edit edPStoin{this, "edPStoin", &gbTax};
    ui::Label lbAmort{this, "lbAmort", &gbTax};
    ui::Edit edAmort{this, "edAmort", &gbTax};
    ui::Label lbPRezerv{this, "lbPRezerv", &gbTax};
    ui::Edit edPRezerv{this, "edPRezerv", &gbTax};
    ui::Label lbLikvid{this, "lbLikvid", &gbTax};
    ui::Edit edLikvid{this, "edLikvid", &gbTax};
    ui::Label lbRealDate{this, "lbRealDate", &gbTax};
    ui::MaskEdit edRealDate{this, "edRealDate", &gbTax};

    ui::CheckBox cbSchDanni{this, "cbSchDanni"};
    ui::GroupBox gbSch{this, "gbSch"};
    ui::Label lbOtch{this, "lbOtch", &gbSch};
    ui::Label Otch{this, "Otch", &gbSch};
    ui::Label lbNabr{this, "lbNabr", &gbSch};
    ui::Label Nabr{this, "Nabr", &gbSch};
    ui::Label lbBalSt{this, "lbBalSt", &gbSch};
    ui::Label BalSt{this, "BalSt", &gbSch};
    ui::Label lbRezerv{this, "lbRezerv", &gbSch};
    ui::Label Rezerv{this, "Rezerv", &gbSch};

    ui::Button btnSave{this, "btnSave"};
    ui::Button btnDelete{this, "btnDelete"};
    ui::Button btnExit{this, "btnExit"};

    // The number was changed since its field got the focus, and the number at that moment.
    bool IsChanged = false;
    std::string INV;

    void FormCreate();
    // The asset of the number in edInv shown; false (with the message) when it cannot be.
    bool ChooseAsset();
    // The group's name for the working year; false (with the message) for an unknown group.
    bool RefreshGroup();
    void btnSaveClick();
    void btnDeleteClick();
    // The next (forward) or previous asset in service.
    void Step(bool forward);
    // The checks of "Към дата" and of the real start date on leaving them.
    bool edDataExit();
    bool edRealDateExit();

private:
    void PlaceControls();
    void BindEvents();
    void PickAsset();
    void PickGroup();
    void ClearTaxFields();
    std::vector<std::string> inService_;
};

} // namespace assets
