// The two-level card files: a first-level row chosen in Num0, then its rows. The branches of
// a contractor, the translations of a dictionary word per language, the discount tiers of an
// article in a discount group, and the accounts that stand for an account in each unit.
#pragma once
#include "catalogs/TFmKartDbl.h"

namespace catalogs {

// The branches (Podelenia) of a contractor (Klienty).
class TKart_Podelenia_Frm : public TFmKartDbl {
public:
    explicit TKart_Podelenia_Frm(ui::Component* owner);

    ui::Label lbName{this, "lbName"};
    ui::Edit edName{this, "edName"};
    ui::Label lbCity{this, "lbCity"};
    ui::Edit edCity{this, "edCity"};
    ui::Label lbAddr{this, "lbAddr"};
    ui::Edit edAddr{this, "edAddr"};
    ui::Label lbTel{this, "lbTel"};
    ui::Edit edTel{this, "edTel"};
    ui::Label lbBULSTAT{this, "lbBULSTAT"};
    ui::Edit edBULSTAT{this, "edBULSTAT"};
    ui::Label lbMol{this, "lbMol"};
    ui::Edit edMol{this, "edMol"};
    ui::Label lbBanka{this, "lbBanka"};
    ui::Edit edBanka{this, "edBanka"};
    ui::Label lbBSmetka{this, "lbBSmetka"};
    ui::Edit edBSmetka{this, "edBSmetka"};
};

// The translation (Price) of a dictionary word (DictWords) in each language.
class TDictionary_Frm : public TFmKartDbl {
public:
    explicit TDictionary_Frm(ui::Component* owner);

    ui::Label lbPrice{this, "lbPrice"};
    ui::Edit edPrice{this, "edPrice"};
};

// The discount tiers of an article in a discount group (GrpOtstupki): ten thresholds, each with
// its discount.
class TKartOtstupki : public TFmKartDbl {
public:
    explicit TKartOtstupki(ui::Component* owner);

    ui::Label lbOt1{this, "lbOt1"};
    ui::Edit Ot1{this, "Ot1"};
    ui::Label lbPrc1{this, "lbPrc1"};
    ui::Edit Prc1{this, "Prc1"};
    ui::Label lbOt2{this, "lbOt2"};
    ui::Edit Ot2{this, "Ot2"};
    ui::Label lbPrc2{this, "lbPrc2"};
    ui::Edit Prc2{this, "Prc2"};
    ui::Label lbOt3{this, "lbOt3"};
    ui::Edit Ot3{this, "Ot3"};
    ui::Label lbPrc3{this, "lbPrc3"};
    ui::Edit Prc3{this, "Prc3"};
    ui::Label lbOt4{this, "lbOt4"};
    ui::Edit Ot4{this, "Ot4"};
    ui::Label lbPrc4{this, "lbPrc4"};
    ui::Edit Prc4{this, "Prc4"};
    ui::Label lbOt5{this, "lbOt5"};
    ui::Edit Ot5{this, "Ot5"};
    ui::Label lbPrc5{this, "lbPrc5"};
    ui::Edit Prc5{this, "Prc5"};
    ui::Label lbOt6{this, "lbOt6"};
    ui::Edit Ot6{this, "Ot6"};
    ui::Label lbPrc6{this, "lbPrc6"};
    ui::Edit Prc6{this, "Prc6"};
    ui::Label lbOt7{this, "lbOt7"};
    ui::Edit Ot7{this, "Ot7"};
    ui::Label lbPrc7{this, "lbPrc7"};
    ui::Edit Prc7{this, "Prc7"};
    ui::Label lbOt8{this, "lbOt8"};
    ui::Edit Ot8{this, "Ot8"};
    ui::Label lbPrc8{this, "lbPrc8"};
    ui::Edit Prc8{this, "Prc8"};
    ui::Label lbOt9{this, "lbOt9"};
    ui::Edit Ot9{this, "Ot9"};
    ui::Label lbPrc9{this, "lbPrc9"};
    ui::Edit Prc9{this, "Prc9"};
    ui::Label lbOt10{this, "lbOt10"};
    ui::Edit Ot10{this, "Ot10"};
    ui::Label lbPrc10{this, "lbPrc10"};
    ui::Edit Prc10{this, "Prc10"};
};

// The account (SmetkaZ) that stands for an account of the chart (MS) in each unit.
class TFmKart_SmPoZvena : public TFmKartDbl {
public:
    explicit TFmKart_SmPoZvena(ui::Component* owner);

    ui::Label lbSmetkaZ{this, "lbSmetkaZ"};
    ui::Edit edSmetkaZ{this, "edSmetkaZ"};
};

} // namespace catalogs
