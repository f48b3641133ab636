// The breakdown of a viewer cell's formula: the formula, the formula with its operands' values,
// and a row per operand with its account name and value, masked terms grouped under their operand.
#pragma once
#include <string>

#include "designer/FormulaInfo.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/RichGrid.h"

namespace designer {

class TSpravka_GS_Info : public ui::Form {
public:
    TSpravka_GS_Info(ui::Component* owner, const ValuesTable& values);

    std::string Formula;
    core::DateTime BData, EData;

    ui::Panel Panel1{this, "Panel1"};
    ui::Label L_Formula{this, "L_Formula", &Panel1};
    ui::Label L_Rezult{this, "L_Rezult", &Panel1};
    ui::RichGrid AdvStringGrid1{this, "AdvStringGrid1"};

    // Fills the labels and the grid from Formula; a failure of the server is shown.
    void FormShow();

private:
    void ShowRows(const FormulaInfo& info);

    const ValuesTable& values_;
};

} // namespace designer
