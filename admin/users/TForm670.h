// The deletion of a user (6/60/670) with all his rights and his login, by the server.
#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace admin {

class TForm670 : public ui::Form {
public:
    explicit TForm670(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Edit edPotr{this, "edPotr"};
    ui::Label NmL{this, "NmL"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button QuitBtn{this, "QuitBtn"};

    void FormShow();
    void edPotrExit();
    void edPotrDblClick();
    void OkBtnClick();

private:
    void ClearUser();
};

} // namespace admin
