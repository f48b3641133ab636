// The parameters of the low-value short-life items (feature 4/704/705): whether they are kept,
// their account, the corresponding account, the scheme of their levels and the receipt without
// balance item; the five settings of 4/704/705.
#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace warehouse {

class TfmMMPParams : public ui::Form {
public:
    explicit TfmMMPParams(ui::Component* owner);

    ui::CheckBox ActiveCB{this, "ActiveCB"};
    ui::Label Label1{this, "Label1"};
    ui::Edit smMMP{this, "smMMP"};
    ui::Label smLabel{this, "smLabel"};
    ui::Label Label2{this, "Label2"};
    ui::Edit KorSM{this, "KorSM"};
    ui::Label KorSmLabel{this, "KorSmLabel"};
    ui::RadioGroup Nastr{this, "Nastr"};
    ui::CheckBox NoBalTr{this, "NoBalTr"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};

    void FormCreate();
    // The controls with a Tag enabled exactly when ActiveCB is ticked.
    void ActiveCBClick();
    // Leaving an account edit: its name, or the edit emptied after the message.
    void SmetkaExit(ui::Edit& edit);
    void BitBtn1Click();
};

// Registers the window under its feature target.
void RegisterLowValueParamsWindow();

} // namespace warehouse
