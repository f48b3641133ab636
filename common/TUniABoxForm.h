// The catalogue-code prompt: a code checked against its catalogue, with the catalogue's pick
// list. It cannot be closed, by any button, while it holds a code the catalogue does not know.
#pragma once
#include <string>

#include "common/PromptForm.h"

namespace common {

class TUniABoxForm : public PromptForm {
public:
    explicit TUniABoxForm(ui::Component* owner);

    ui::Label KindL{this, "KindL"};
    ui::Label Label1{this, "Label1"};
    ui::Label Label2{this, "Label2"};
    ui::Edit Edit1{this, "Edit1"};

    // Set by the caller before showing.
    std::string cap, AliasName, TableName, IdField, TextField, ATitles, filt, OtherFs;
    int L1 = 0, L2 = 0, L3 = 0;

    void Edit1DblClick();
    void Edit1KeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    void Edit1Exit();
    void FormCloseQuery(ui::Component& sender, bool& canClose);

private:
    // Checks a non-empty code: Label2 gets the key the catalogue returned; an unknown code is
    // reported, cleared and focused (false).
    bool CheckCode();
};

} // namespace common
