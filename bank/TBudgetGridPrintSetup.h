// The budget grid's print settings: the title, the page's orientation and whether the columns
// are fitted to the page's width.
#pragma once
#include "bank/BudgetGridPrint.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace bank {

class TBudgetGridPrintSetup : public ui::Form {
public:
    explicit TBudgetGridPrintSetup(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Edit TitleEd{this, "TitleEd"};
    ui::RadioGroup OrientRg{this, "OrientRg"};
    ui::CheckBox FitCh{this, "FitCh"};
    ui::BitBtn BitBtn1{this, "BitBtn1"}, BitBtn2{this, "BitBtn2"};

    void Load(const BudgetGridPrintSettings& s);
    BudgetGridPrintSettings Values() const;
};

// Asks the settings, starting from s; true with the new ones in s.
bool AskBudgetGridPrintSettings(BudgetGridPrintSettings& s);

} // namespace bank
