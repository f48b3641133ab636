// The fixed-asset settings (4, 901, 779, n): the switches and accounts that the depreciation
// postings, the commissioning act, the tax plan and the write-off of revaluation reserves read.
#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace assets {

class TfmDA_Params : public ui::Form {
public:
    explicit TfmDA_Params(ui::Component* owner);

    ui::CheckBox cb1{this, "cb1"};
    ui::CheckBox cb2{this, "cb2"};
    ui::CheckBox cb4{this, "cb4"};
    ui::CheckBox cb100{this, "cb100"};
    ui::CheckBox cb101{this, "cb101"};
    ui::Label lb5{this, "lb5"};
    ui::Edit ed5{this, "ed5"};
    ui::Label lb102{this, "lb102"};
    ui::Edit ed102{this, "ed102"};
    ui::Label lb103{this, "lb103"};
    ui::Edit ed103{this, "ed103"};
    ui::Label lb103Name{this, "lb103Name"};
    ui::GroupBox gbRezerv{this, "gbRezerv"};
    ui::Label lb104{this, "lb104", &gbRezerv};
    ui::Edit ed104{this, "ed104", &gbRezerv};
    ui::Label lb104Name{this, "lb104Name", &gbRezerv};
    ui::Label lb105{this, "lb105", &gbRezerv};
    ui::Edit ed105{this, "ed105", &gbRezerv};
    ui::Label lb105Name{this, "lb105Name", &gbRezerv};
    ui::Label lb106{this, "lb106", &gbRezerv};
    ui::Edit ed106{this, "ed106", &gbRezerv};
    ui::Label lb106Name{this, "lb106Name", &gbRezerv};
    ui::Button OKBtn{this, "OKBtn"};
    ui::Button ExitBtn{this, "ExitBtn"};

    void FormCreate();
    void FormShow();
    void OKBtnClick();
    void ExitBtnClick();
    // The names beside the accounts and the variant.
    void ShowNames();
};

} // namespace assets
