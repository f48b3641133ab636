// Ending a process on both roads: the first process of this user whose name contains the text,
// found and, after the question naming it and its id, ended; refused to a user who is not an
// administrator.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "admin/ProcessControl.h"
#include "platform/ui/TestDriver.h"
#include "testing/FirmModes.h"

extern char** environ;

namespace admin {
namespace process_control_test {

// A sleeping copy of /bin/sleep under a name no other program has.
class SleepingProgram {
public:
    SleepingProgram() {
        Name = "pvk" + std::to_string(::getpid());
        path_ = std::filesystem::temp_directory_path() / Name;
        std::filesystem::copy_file("/bin/sleep", path_,
                                   std::filesystem::copy_options::overwrite_existing);
        std::string program = path_.string(), seconds = "300";
        char* argv[] = {program.data(), seconds.data(), nullptr};
        EXPECT_EQ(::posix_spawn(&Pid, program.c_str(), nullptr, nullptr, argv, environ), 0);
        // The new program's name shows once it has replaced the test's copy.
        for (int i = 0; i < 500 && !FindOrKillProcess(Name, true); ++i)
            ::usleep(2000);
    }
    ~SleepingProgram() {
        if (!Ended())
            ::kill(Pid, SIGKILL);
        ::waitpid(Pid, nullptr, 0);
        std::filesystem::remove(path_);
    }
    bool Ended() {
        int status = 0;
        for (int i = 0; i < 500; ++i) {
            if (::waitpid(Pid, &status, WNOHANG) == Pid) {
                reaped_ = true;
                return true;
            }
            ::usleep(2000);
        }
        return reaped_;
    }
    std::string Name;
    pid_t Pid = 0;

private:
    std::filesystem::path path_;
    bool reaped_ = false;
};

TEST(ProcessControl, FindsByUpperCaseContainmentAndNothingForAnEmptyText) {
    SleepingProgram program;
    const auto found = FindProcess(program.Name.substr(1));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Pid, program.Pid);
    EXPECT_EQ(found->Name, program.Name);
    std::string upper = program.Name;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(FindOrKillProcess(upper, true));
    EXPECT_FALSE(FindOrKillProcess("", true));
    EXPECT_FALSE(FindOrKillProcess("", false));
    EXPECT_FALSE(FindOrKillProcess(program.Name + "x", true));
    // only checking leaves it running
    EXPECT_TRUE(FindOrKillProcess(program.Name, true));
    EXPECT_TRUE(FindOrKillProcess(program.Name, false));
    EXPECT_TRUE(program.Ended());
    EXPECT_FALSE(FindOrKillProcess(program.Name, true));
}

class EndingAProcess : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false);
    }
};

TEST_P(EndingAProcess, TheAdministratorConfirmsTheProcessNamedWithItsId) {
    SleepingProgram program;
    // answered No: it runs on
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    RunFindOrKillProcess(program.Name);
    ASSERT_EQ(driver_.Messages().size(), 1u);
    EXPECT_EQ(driver_.LastMessage(),
              "Да се спре ли процес " + program.Name + " (" + std::to_string(program.Pid) + ")?");
    EXPECT_TRUE(FindOrKillProcess(program.Name, true));
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    RunFindOrKillProcess(program.Name);
    EXPECT_TRUE(program.Ended());
    EXPECT_EQ(driver_.Messages().size(), 2u);
}

TEST_P(EndingAProcess, AUserWhoIsNotAnAdministratorIsRefused) {
    SleepingProgram program;
    Relogin({12, "x1234"});
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    RunFindOrKillProcess(program.Name);
    EXPECT_EQ(driver_.LastMessage(), "Спирането на процес е разрешено само на администратор!");
    EXPECT_TRUE(FindOrKillProcess(program.Name, true));
}

PELVA_BOTH_MODES(EndingAProcess);

} // namespace process_control_test
} // namespace admin
