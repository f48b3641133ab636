// The account-row dialog of the production settings ("Сметки"): an account, its text and, for an
// auxiliary production row (kind 2), the account it is closed into. Each field carries a check
// level (10, 20, 30, OK 100); entering a control checks the fields below its level.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace production {

class TSmetkaForm : public ui::Form {
public:
    // Kind 1: a main production row (no closing account); 2: an auxiliary one.
    TSmetkaForm(ui::Component* owner, int kind);

    ui::Label Label1{this, "Label1"};
    ui::Edit SmetkaE{this, "SmetkaE"};
    ui::Label SmetkaL{this, "SmetkaL"};
    ui::Label Label2{this, "Label2"};
    ui::Edit TextE{this, "TextE"};
    ui::Label Label3{this, "Label3"};
    ui::Edit ZakrivaE{this, "ZakrivaE"};
    ui::Button OKBtn{this, "OKBtn"};
    ui::Button ExitBtn{this, "ExitBtn"};

    // Fills the fields from a row and runs the OK check once.
    void SetRow(const std::string& smetka, const std::string& text, const std::string& zakriva);
    // The checks of the controls below level; false with the message and the focus moved.
    bool CheckFields(int level);
    void OKBtnClick();
    void SmetkaEDblClick();
    void ZakrivaEDblClick();

private:
    int kind_;
};

// Opens the dialog (kind 1 or 2) on the row's values; true on OK with them replaced.
bool EditAccountRow(int kind, std::string& smetka, std::string& text, std::string& zakriva);

} // namespace production
