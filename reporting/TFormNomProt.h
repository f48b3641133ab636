// The protocol number dialog: one number field under its label; "ОК" (default), "Изход" and
// "Назад", Esc meaning "Изход".
#pragma once
#include "reporting/StepDialog.h"

namespace reporting {

class TFormNomProt : public StepDialog {
public:
    explicit TFormNomProt(ui::Component* owner);

    ui::Panel Bevel1{this, "Bevel1"};
    ui::Label TextL{this, "TextL", &Bevel1};
    ui::Edit NomT{this, "NomT", &Bevel1};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BackBtn{this, "BackBtn"};
};

} // namespace reporting
