// The main window on the Qt front end (offscreen) for tests that open a window from its menu row:
// the user's session, the main form shown and every modal window cancelled and kept.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "platform/core/Paths.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "testing/BothModes.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace apptests {

// The screenshots' folder of a menu test (under PELVA_TEST_OUT when set), made.
inline std::filesystem::path MenuShots(const std::string& name) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const std::filesystem::path shots = std::filesystem::path(out ? out : core::TempRoot()) / name;
    std::filesystem::create_directories(shots);
    return shots;
}

// A field typed as the user types it: focus first, then the text.
inline void TypeInto(ui::Edit& field, const std::string& text) {
    field.SetFocus();
    field.SetText(text);
}

class MenuWindowDesk {
public:
    // The user 1 with the amount mask "#,##0.00" at the main window; modals shown go to modals,
    // each seen once by look (when given) before it is cancelled.
    MenuWindowDesk(testkit::TestServer& server, testkit::Mode mode,
                   std::vector<std::string>& modals, std::function<void(ui::Form&)> look = {})
        : ws_(server, mode) {
        common::CurrentSession().CurrentUserNo = 1;
        common::CurrentSession().AmountMask = "#,##0.00";
        main_ = ui::MakeForm<app::TMainForm>();
        ui::App().SetMainForm(main_.get());
        main_->Show();
        guard_.emplace(modals, std::move(look));
    }
    MenuWindowDesk(const MenuWindowDesk&) = delete;
    MenuWindowDesk& operator=(const MenuWindowDesk&) = delete;
    ~MenuWindowDesk() {
        guard_->Stop();
        ui::App().SetMainForm(nullptr);
        main_.reset();
    }

    app::TMainForm& Main() { return *main_; }

    // Opens the menu row and waits until what it opened is done (modals are cancelled).
    void Run(int menu1, int menu2, int feature, const std::string& caption) {
        app::OpenFeature(menu1, menu2, feature, caption);
        ui::App().ProcessMessages();
    }

    // Opens the menu row and hands each child window of type W it opened to visit, then closes it.
    template <class W>
    void Open(int menu1, int menu2, int feature, const std::string& caption,
              const std::function<void(W&)>& visit) {
        app::OpenFeature(menu1, menu2, feature, caption);
        ui::App().ProcessMessages();
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<W*>(f)) {
                visit(*w);
                w->Close();
            }
        ui::App().ProcessMessages();
    }

private:
    testkit::Workstation ws_;
    ui::Owned<app::TMainForm> main_;
    std::optional<testkit::ModalCanceller> guard_;
};

} // namespace apptests
