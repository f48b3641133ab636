// The batch switch of the daily processing: taken out of the login's arguments, and the copy
// step run silently between the two lines of its log, on both roads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/DayBatch.h"
#include "platform/core/Paths.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"

namespace app {
namespace day_batch_test {

// Checks the unattended runs started by a command-line switch: the switch is removed from the
// arguments, the run does its work, and a start and a finish line go to a log file. A second call
// on the same arguments returns false because the first one already removed the switch. The
// fixtures below prepare a firm database, call the batch functions directly and compare the day
// state, the messages and the log.
TEST(DayBatchSwitch, IsTakenOutOfTheLoginArguments) {
    std::vector<std::string> args{"/l", "1", "/AutoDayObr"};
    EXPECT_TRUE(TakeDayBatchSwitch(args));
    EXPECT_EQ(args, (std::vector<std::string>{"/l", "1"}));
    EXPECT_FALSE(TakeDayBatchSwitch(args));
    args = {"/MailImport", "/l", "1"};
    EXPECT_TRUE(TakeMailImportSwitch(args));
    EXPECT_EQ(args, (std::vector<std::string>{"/l", "1"}));
    EXPECT_EQ(BatchLogPath("/opt/pelva/pelva"), "/opt/pelva/pelva.log");
}

class DayBatch : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // State 800 leaves the copy step still to be done; a successful run moves it to 801.
        server.FirmExec("UPDATE DBSys.DayState SET State = '800'");
        if (blocked_)
            testkit::SetFirmSetting(server, 2, 890, 800, 1, "True");
    }
    void SetUp() override {
        FirmModes::SetUp();
        // The process id keeps test processes running side by side off each other's log. Any old
        // file is removed first, because runs add to the log and leftover lines would upset the
        // counts.
        log_ = core::TempRoot() + "/pelva-day-batch-" + std::to_string(::getpid()) + ".log";
        std::filesystem::remove(log_);
    }
    void TearDown() override {
        std::filesystem::remove(log_);
        FirmModes::TearDown();
    }
    std::vector<std::string> LogLines() {
        std::ifstream in(log_);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    }
    std::string State() { return Value("SELECT State FROM DBSys.DayState").AsString(); }

    bool blocked_ = false;
    std::string log_;
};

TEST_P(DayBatch, CopiesTheArchiveBetweenItsLogLines) {
    RunDayBatch(log_);
    EXPECT_EQ(State(), "801");
    RunDayBatch(log_); // silent at 801: nothing shown, nothing changed
    EXPECT_EQ(State(), "801");
    const auto lines = LogLines();
    // Two lines for each of the two runs, the silent one included, while only the first run shows
    // a message.
    ASSERT_EQ(lines.size(), 4u);
    // rfind with position 0 matches only at the start of the line, so the text after the prefix is
    // not compared.
    EXPECT_EQ(lines[0].rfind("DayObra Started: ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("DayObra Finished: ", 0), 0u);
    EXPECT_EQ(driver_.Messages().size(), 1u);
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!");
}

TEST_P(DayBatch, TheMailImportRunsBetweenItsLogLines) {
    // No mailbox set: the connection's failure is said and the run still logged.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    RunMailImportBatch(log_);
    EXPECT_EQ(driver_.LastMessage(), "Грешка при свързване!");
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("MailImport Started: ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("MailImport Finished: ", 0), 0u);
}

class BlockedDayBatch : public DayBatch {
protected:
    void Prepare(testkit::TestServer& server) override {
        // Must be set before the base Prepare, which reads it to decide whether to write the
        // blocking setting.
        blocked_ = true;
        DayBatch::Prepare(server);
    }
};

TEST_P(BlockedDayBatch, IsRefusedAndStillLogged) {
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    RunDayBatch(log_);
    EXPECT_EQ(driver_.LastMessage(), "Всекидневните обработки за блокирани от Администратор!!!");
    // The refusal leaves the state untouched, yet the finish line is still written.
    EXPECT_EQ(State(), "800");
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].rfind("DayObra Finished: ", 0), 0u);
}

PELVA_BOTH_MODES(DayBatch);
// Tests belong to the fixture they name, so the derived fixture needs its own line and does not
// repeat those of DayBatch.
PELVA_BOTH_MODES(BlockedDayBatch);

} // namespace day_batch_test
} // namespace app
