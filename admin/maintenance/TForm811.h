// The initialisation of the firm's data before it goes live (2/810/811): after the service code
// and a warning the server erases the trial data in one step and starts the counters again, and
// the firm data window opens.
#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace admin {

class TForm811 : public ui::Form {
public:
    explicit TForm811(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Label FName{this, "FName"};
    ui::Label Label2{this, "Label2"};
    ui::Label Label3{this, "Label3"};
    ui::Label LPass{this, "LPass"};
    ui::Edit Pass{this, "Pass"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button QuitBtn{this, "QuitBtn"};

    // A wrong code says so and nothing else; No to the warning closes the window; Yes erases
    // and says how it went, then closes.
    void OkBtnClick();
};

// The window owned by the application, caption "PELVA", shown modally and freed; after the
// erasing the firm data window (4/802/803) opens.
void GetFm811();

} // namespace admin
