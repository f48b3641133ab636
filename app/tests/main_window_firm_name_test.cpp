// The firm's name on the main window follows the firm's data window: a save shows the new name
// at once, without a new login; a cancelled window leaves the old one.
#include <gtest/gtest.h>

#include <string>

#include "admin/TFormFirma.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "platform/ui/Application.h"
#include "platform/ui/TestDriver.h"
#include "testing/BothModes.h"

namespace app {
namespace main_window_firm_name_test {

class MainWindowFirmName : public testkit::BothModes {
protected:
    void TearDown() override {
        ui::App().SetMainForm(nullptr);
        main_.reset();
        BothModes::TearDown();
    }
    bool Shows(const std::string& name) const {
        for (const ui::DesktopText& t : main_->GetDesktop().Texts)
            if (t.Text == name)
                return true;
        return false;
    }
    // The firm's data window with the name typed, left by `button`; its messages answered OK.
    void Rename(const std::string& name, const char* button) {
        driver_.OnModal("FormFirma", [&](ui::Form& f) {
            auto& w = static_cast<admin::TFormFirma&>(f);
            driver_.SetText(w.F_Text, name);
            driver_.SetText(w.F_BULSTAT, "121212121");
            driver_.PressButton(button)(f);
        });
        // The saved message: a message box, or the program's own message window once installed.
        driver_.OnModal("*", [this](ui::Form& f) {
            driver_.PressButton(f.FindControl("OK") != nullptr ? "OK" : "OKBtn")(f);
        });
        ui::MakeForm<admin::TFormFirma>()->ShowModal();
        driver_.ProcessMessages();
    }

    ui::TestDriver driver_;
    ui::Owned<TMainForm> main_;
};

TEST_P(MainWindowFirmName, ASavedNameIsShownAtOnce) {
    main_ = ui::MakeForm<TMainForm>();
    ui::App().SetMainForm(main_.get()); // as the program's start-up does
    main_->Show();
    const std::string old = common::CurrentSession().FirmText("f_text");
    ASSERT_FALSE(old.empty());
    ASSERT_TRUE(Shows(old));

    Rename("Преименувана фирма ЕООД", "OkBtn");
    EXPECT_TRUE(Shows("Преименувана фирма ЕООД"));
    EXPECT_FALSE(Shows(old));

    Rename("Неприета фирма ЕООД", "QuitBtn");
    EXPECT_TRUE(Shows("Преименувана фирма ЕООД"));
    EXPECT_EQ(driver_.PendingAnswers(), 1) << "no message after a cancelled window";
}

PELVA_BOTH_MODES(MainWindowFirmName);

} // namespace main_window_firm_name_test
} // namespace app
