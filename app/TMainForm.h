// The MDI frame of the program: created after a successful login, it loads the session values
// and becomes the application's main window; closing it ends the run.
#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

namespace app {

class TMainForm : public ui::Form {
public:
    explicit TMainForm(ui::Component* owner);

    ui::MainMenu MainM{this, "MainM"};
    ui::PopupMenu PopupMenu1{this, "PopupMenu1"};

    void FormCreate();
    void FormClose(ui::Component& sender, ui::CloseAction& action);
};

// The program's main window while it exists.
extern TMainForm* MainForm;

} // namespace app
