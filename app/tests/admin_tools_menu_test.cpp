// The administrator's tools from the main window on both roads: "Тестова форма" shown to an
// administrator and opening the test window, hidden for another user; 6/999/9997 asks the name,
// names the process found with its id and, confirmed, ends it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "admin/ProcessControl.h"
#include "admin/TTestForm.h"
#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "platform/ui/Application.h"
#include "testing/FirmModes.h"

extern char** environ;

namespace app {
namespace admin_tools_menu_test {

class AdminTools : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false);
    }
    void OpenMain() {
        main_ = ui::MakeForm<TMainForm>();
        main_->Show();
        RegisterBuiltFeatures();
    }
    void TearDown() override {
        main_.reset();
        FirmModes::TearDown();
    }
    ui::Owned<TMainForm> main_;
};

TEST_P(AdminTools, TheTestWindowIsForAdministratorsOnly) {
    OpenMain();
    ASSERT_TRUE(main_->N9.Visible());
    driver_.ClickMenu(main_->N9);
    EXPECT_EQ(driver_.ShownForms().back(), "TestForm");
    main_.reset();
    Relogin({12, "x1234"});
    common::CurrentSession().CurrentUserNo = 12;
    OpenMain();
    EXPECT_FALSE(main_->N9.Visible());
}

TEST_P(AdminTools, EndsAProcessStartedByTheTestAfterTheQuestion) {
    const std::string name = "pvm" + std::to_string(::getpid());
    const auto path = std::filesystem::temp_directory_path() / name;
    std::filesystem::copy_file("/bin/sleep", path,
                               std::filesystem::copy_options::overwrite_existing);
    std::string program = path.string(), seconds = "300";
    char* argv[] = {program.data(), seconds.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0);
    for (int i = 0; i < 500 && !admin::FindOrKillProcess(name, true); ++i)
        ::usleep(2000);
    OpenMain();
    driver_.OnModal("InputForm", [this, &name](ui::Form& box) {
        driver_.SetText(*box.FindControl("Value"), name);
        driver_.Click(*box.FindControl("OKBtn"));
    });
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    OpenFeature(6, 999, 9997, "Спиране на процес");
    EXPECT_EQ(driver_.LastMessage(),
              "Да се спре ли процес " + name + " (" + std::to_string(pid) + ")?");
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 500 && !ended; ++i) {
        ended = ::waitpid(pid, &status, WNOHANG) == pid;
        if (!ended)
            ::usleep(2000);
    }
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    std::filesystem::remove(path);
    EXPECT_TRUE(ended);
}

PELVA_BOTH_MODES(AdminTools);

} // namespace admin_tools_menu_test
} // namespace app
