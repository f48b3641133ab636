// The material calculator "Изчисляване на кол-во материал" of the recipe line dialog: the kind,
// the dimensions, count, coefficient and waste, the result recomputed on every change.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace production {

class TRecCalcMat_Frm : public ui::Form {
public:
    explicit TRecCalcMat_Frm(ui::Component* owner);

    ui::RadioGroup CalcType{this, "CalcType"};
    ui::Label LenL{this, "LenL"};
    ui::Edit LenEd{this, "LenEd"};
    ui::Label WidthL{this, "WidthL"};
    ui::Edit WidthEd{this, "WidthEd"};
    ui::Label HeightL{this, "HeightL"};
    ui::Edit HeightEd{this, "HeightEd"};
    ui::Label CountL{this, "CountL"};
    ui::Edit CountEd{this, "CountEd"};
    ui::Label KoefL{this, "KoefL"};
    ui::Edit KoefEd{this, "KoefEd"};
    ui::Label WasteL{this, "WasteL"};
    ui::Edit Waste{this, "Waste"};
    ui::Label DescrL{this, "DescrL"};
    ui::Edit DescrEd{this, "DescrEd"};
    ui::Label ResultL{this, "ResultL"};
    ui::Edit ResultEd{this, "ResultEd"};
    ui::Button OKBtn{this, "OKBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};

    // Labels, visible fields and default waste of the kind.
    void CalcTypeClick();
    void Recalc();
    double Result() const { return result_; }
    // The line's description the calculation leaves.
    std::string Description() const;

private:
    double result_ = 0;
};

} // namespace production
