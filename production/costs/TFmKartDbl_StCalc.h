// The calculation items of each production account (feature 4/337/3377, not modal): a
// two-level card file, the group an account of SmOsnPro, its items the rows of SmStatCalc; an
// item's expression can be evaluated for a year and month, in total or element by element.
#pragma once
#include <string>

#include "catalogs/TFmKartDbl.h"

namespace production {

class TFmKartDbl_StCalc : public catalogs::TFmKartDbl {
public:
    explicit TFmKartDbl_StCalc(ui::Component* owner);

    ui::Label lbText{this, "lbText"};
    ui::Edit TextE{this, "TextE"};
    ui::Label lbSText{this, "lbSText"};
    ui::Edit STextE{this, "STextE"};
    ui::Label lbAntetText{this, "lbAntetText"};
    ui::Edit AntetTextE{this, "AntetTextE"};
    ui::Label lbKodPol{this, "lbKodPol"};
    ui::Edit KodPolE{this, "KodPolE"};
    ui::Label KodPolHelp{this, "KodPolHelp"};
    ui::Label lbSborOtStat{this, "lbSborOtStat"};
    ui::Edit SborOtStatE{this, "SborOtStatE"};
    ui::Label lbVzemaSeOt{this, "lbVzemaSeOt"};
    ui::Edit VzemaSeOtE{this, "VzemaSeOtE"};
    ui::Label lbRazpredBaza{this, "lbRazpredBaza"};
    ui::Edit RazpredBazaE{this, "RazpredBazaE"};
    ui::CheckBox SmZvenaCB{this, "SmZvenaCB"};
    ui::Panel plCalc{this, "plCalc"};
    ui::Label lbGodina{this, "lbGodina", &plCalc};
    ui::Edit GodinaE{this, "GodinaE", &plCalc};
    ui::Label lbMesec{this, "lbMesec", &plCalc};
    ui::Edit MesecE{this, "MesecE", &plCalc};
    ui::CheckBox DetailCB{this, "DetailCB", &plCalc};
    ui::Button CalcBtn{this, "CalcBtn", &plCalc};

    void FormShow() override;
    void btnOKClick() override;
    void tbKartAfterScroll() override;
    // The trial evaluation of the row's expression for the year and month of the edits.
    void CalcBtnClick();
};

// Feature 4/337/3377: the card with the menu caption.
void OpenCalcItemsCard(const std::string& caption);

} // namespace production
