// The main window in both modes: the menu from the rights, messages 2015-2020, the session
// countdown, the commands and the global error handler.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TestDriver.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/BothModes.h"

namespace app {
namespace main_form_test {

// These tests open the main window on a logged-in session; those based on the fixture run once in
// local mode and once in server mode. The fixture logs in user 12, and Rights replaces the rights
// from that login with the rows of the test. Open then builds the window from them, so rights and
// settings have to be in place before it. Commands do not open real features: a recorder stores
// their numbers and caption in opened_. Time is moved by the driver's clock, and where the modes
// differ the expected value depends on Local().
struct Opened {
    int Menu1, Menu2, Feature;
    std::string Caption;
};

class MainFormTest : public testkit::BothModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false);
    }
    // This must match the user added in Prepare. The number 12 also appears in the user lists and
    // stored rows that later tests use.
    testkit::Login WhoLogsIn() const override { return {12, "x1234"}; }
    void SetUp() override {
        // The base class logs in first, because the workstation whose module is taken next comes
        // from it. dm_ does not own the module.
        BothModes::SetUp();
        dm_ = &Ws().Module();
        // The recorder holds this fixture's pointer, so TearDown removes it before the fixture is
        // destroyed.
        SetFeatureOpener([this](int m1, int m2, int f, const std::string& c) {
            opened_.push_back({m1, m2, f, c});
        });
    }
    void TearDown() override {
        // The window goes before the base class ends the session that it works with.
        form_.reset();
        SetFeatureOpener(nullptr);
        BothModes::TearDown();
    }
    // The rights dataset of the rows (menu1, menu2, feature).
    void Rights(std::initializer_list<std::array<int, 3>> rows) {
        dm_->CDSPrava = std::make_unique<data::MemTable>();
        // Each level adds its number and then its text, so the fields run id, text, id, text, id,
        // text. The records below must list their values in the same order: {1, 703, 789} becomes
        // 1, "Група 1", 703, "Меню 703", 789, "Функция 789".
        for (int level = 1; level <= 3; ++level) {
            dm_->CDSPrava->AddFieldDef("SVIRAL" + std::to_string(level) + "_id",
                                       data::FieldType::Integer);
            dm_->CDSPrava->AddFieldDef("SVIRAL" + std::to_string(level) + "_text",
                                       data::FieldType::String, 100);
        }
        dm_->CDSPrava->CreateDataSet();
        for (const auto& r : rows)
            dm_->CDSPrava->AppendRecord({r[0], "Група " + std::to_string(r[0]), r[1],
                                         "Меню " + std::to_string(r[1]), r[2],
                                         "Функция " + std::to_string(r[2])});
    }
    void Open() {
        form_ = ui::MakeForm<TMainForm>();
        form_->Show();
    }
    // The index is the position in the menu, counted from 0, and not the group's number: with
    // groups 1, 3, 4 and 5, Top(2) is group 4.
    ui::MenuItem& Top(int i) { return *form_->MainM.Items().Items(i); }

    ui::TestDriver driver_;
    TDataSnapClient_Frm* dm_ = nullptr;
    ui::Owned<TMainForm> form_;
    std::vector<Opened> opened_;
};

TEST_P(MainFormTest, MenuFromTheRights) {
    // The rows cover the cases of grouping: a submenu that repeats (703), one number under two
    // groups (330) and a row whose feature is 0.
    Rights({{1, 703, 789},
            {1, 703, 787},
            {1, 704, 725},
            {1, 707, 7073},
            {3, 330, 3301},
            {4, 330, 200},
            {5, 50, 0}});
    Open();
    // Seven rows give four top items, for groups 1, 3, 4 and 5.
    ASSERT_EQ(form_->MainM.Items().Count(), 4);
    ui::MenuItem& one = Top(0);
    EXPECT_EQ(one.Caption(), "1. Група 1");
    EXPECT_EQ(one.Tag(), 1);
    // The four rows of group 1 give three submenus, because 703 occurs twice and is made once.
    ASSERT_EQ(one.Count(), 3);
    EXPECT_EQ(one.Items(0)->Caption(), "703. Меню 703");
    EXPECT_EQ(one.Items(0)->Count(), 2);
    // Items keep the order of the rows and are not sorted by number: 789 comes first in the data,
    // so 787 has index 1.
    EXPECT_EQ(one.Items(0)->Items(1)->Caption(), "787. Функция 787");
    EXPECT_EQ(one.Items(1)->Count(), 1);
    // Group 4 gets its own 330 and the leaf 200.
    ASSERT_EQ(Top(2).Tag(), 4);
    ASSERT_EQ(Top(2).Count(), 1);
    EXPECT_EQ(Top(2).Items(0)->Tag(), 330);
    EXPECT_EQ(Top(2).Items(0)->Items(0)->Tag(), 200);
    // If submenus were matched by number without their group, feature 200 would land here beside
    // 3301.
    EXPECT_EQ(Top(1).Items(0)->Count(), 1); // 3301 only
    // A row without a leaf adds its groups only.
    EXPECT_EQ(Top(3).Items(0)->Count(), 0);

    driver_.ClickMenu(*one.Items(2)->Items(0));
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].Menu1, 1);
    EXPECT_EQ(opened_[0].Menu2, 707);
    EXPECT_EQ(opened_[0].Feature, 7073);
    EXPECT_EQ(opened_[0].Caption, "7073. Функция 7073");
    // The click also records the feature in the session, from where the report of a database error
    // takes its numbers.
    EXPECT_EQ(common::CurrentSession().CurrentFeature.Feature, 7073);
}

TEST_P(MainFormTest, EmptyRightsGiveAnEmptyMenu) {
    Rights({});
    Open();
    EXPECT_EQ(form_->MainM.Items().Count(), 0);
}

TEST_P(MainFormTest, FeatureMessagesOpenWithTheMenuText) {
    // The text comes from the rights dataset on the one road.
    Rights({{3, 805, 888}});
    Open();
    // The message carries 805 and 888 but not the group. Group 3 and the caption are looked up in
    // the rights row with these numbers.
    ui::App().PostMessage(*form_, 2017, 805, 888);
    // A posted message waits in the queue, so nothing is opened before this call.
    driver_.ProcessMessages();
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].Menu1, 3);
    EXPECT_EQ(opened_[0].Caption, "888. Функция 888");
}

// Only the server's session ends with the countdown; the local one runs on.
TEST_P(MainFormTest, CountdownEndsOnlyTheServerSession) {
    Rights({});
    Open();
    EXPECT_EQ(common::CurrentSession().SessionLength, 900);
    EXPECT_EQ(form_->SessionTime.Max(), 900);
    EXPECT_EQ(form_->SessionTime.Caption(), "15 мин.");
    // 841 of the 900 seconds leave 59. Within the last minute the bar turns red and the caption
    // counts seconds as well as minutes.
    driver_.AdvanceClock(841000);
    EXPECT_EQ(form_->SessionTime.Position(), 59);
    EXPECT_EQ(form_->SessionTime.BarColor(), ui::clRed);
    EXPECT_EQ(form_->SessionTime.Caption(), "0 мин. 59 сек.");
    // This goes well past the end of the countdown, so it also shows that the local session stays
    // open after zero.
    driver_.AdvanceClock(120000);
    EXPECT_GT(driver_.Beeps(), 0);
    EXPECT_EQ(ui::App().Terminated(), !Local());
    if (!Local())
        return;
    form_->FormMouseMove(); // activity restores the full bar
    EXPECT_EQ(form_->SessionTime.Position(), 900);
    EXPECT_NE(form_->SessionTime.BarColor(), ui::clRed);
}

// The automatic lock of 6.100.100: a minute without input leaves the program on both roads (the
// session countdown alone ends only the server's), or minimises the main window.
TEST_P(MainFormTest, TheIdleLockLeavesOrMinimisesAfterItsMinutes) {
    Rights({});
    // In this group of settings, 10 turns the lock on, 11 is the number of minutes, and 12 chooses
    // minimising in place of leaving.
    common::SetNastr(6, 100, 100, 10, "True");
    common::SetNastr(6, 100, 100, 11, "1");
    Open();
    driver_.AdvanceClock(50000);
    // The movement restarts the wait. The program is still open after 100 seconds in all and ends
    // 61 seconds after the movement.
    form_->FormMouseMove();
    driver_.AdvanceClock(50000); // fifty quiet seconds
    EXPECT_FALSE(ui::App().Terminated());
    driver_.AdvanceClock(11000);
    EXPECT_TRUE(ui::App().Terminated());
}

TEST_P(MainFormTest, TheIdleLockMinimisesWhenSoChosen) {
    Rights({});
    common::SetNastr(6, 100, 100, 10, "True");
    common::SetNastr(6, 100, 100, 11, "2");
    common::SetNastr(6, 100, 100, 12, "True");
    Open();
    // Two minutes are set, so 119 seconds are just too few and 121 are enough.
    driver_.AdvanceClock(119000);
    EXPECT_NE(form_->GetWindowState(), ui::WindowState::Minimized);
    driver_.AdvanceClock(2000);
    EXPECT_EQ(form_->GetWindowState(), ui::WindowState::Minimized);
    EXPECT_FALSE(ui::App().Terminated());
}

TEST(IdleLock, MinutesFromTheSettings) {
    EXPECT_EQ(IdleLockMinutes(false, "5"), 0);
    // An empty setting means 15 minutes, and spaces around a number are ignored. Zero, 1000 and
    // text that is not a number give 0, the same result as a lock that is switched off.
    EXPECT_EQ(IdleLockMinutes(true, ""), 15);
    EXPECT_EQ(IdleLockMinutes(true, " 1 "), 1);
    for (const char* bad : {"0", "1000", "x"})
        EXPECT_EQ(IdleLockMinutes(true, bad), 0) << bad;
}

// A window the user types in and clicks.
class TypingWindow : public ui::Form {
public:
    explicit TypingWindow(ui::Component* owner) : ui::Form(owner, "TypingWindow") {}
    ui::Edit Field{this, "Field"};
    ui::Button Button{this, "Button"};
};

// Work with the keyboard or the mouse in any window starts the countdown again: sixteen
// minutes of typing, a key a minute, and then a click after fourteen quiet minutes leave the
// program open on both roads.
TEST_P(MainFormTest, TypingAndClickingKeepTheSessionOpen) {
    Rights({});
    Open();
    auto window = ui::MakeForm<TypingWindow>();
    window->Show();
    driver_.Focus(window->Field);
    // The session lasts 15 minutes, so sixteen passes would outlast it in server mode if a key did
    // not restart the countdown.
    for (int minute = 0; minute < 16; ++minute) {
        driver_.TypeText(*window, "а");
        driver_.AdvanceClock(60000);
        ASSERT_FALSE(ui::App().Terminated()) << minute;
    }
    // One letter for each minute shows that the keys also reached the field and were not swallowed
    // by the countdown.
    EXPECT_EQ(window->Field.Text(), "аааааааааааааааа");
    // The last key was a minute ago, so about 840 of the 900 seconds are left.
    EXPECT_GT(form_->SessionTime.Position(), 800);
    driver_.AdvanceClock(13 * 60000); // fourteen quiet minutes since the last key
    driver_.Click(window->Button);
    // Fourteen minutes after the click are still within the limit. Two more make sixteen, which
    // ends the session in server mode.
    driver_.AdvanceClock(14 * 60000);
    EXPECT_FALSE(ui::App().Terminated());
    driver_.AdvanceClock(2 * 60000);
    EXPECT_EQ(ui::App().Terminated(), !Local());
}

TEST(SessionLength, FromTheServerAndTheSetting) {
    // The setting counts only when the first argument is true: "2" then gives 1500 seconds, which
    // are 25 minutes. A setting that is empty or not a number falls back to 900.
    EXPECT_EQ(ComputeSessionLength(false, "2"), 900);
    EXPECT_EQ(ComputeSessionLength(true, "2"), 1500);
    EXPECT_EQ(ComputeSessionLength(true, "x"), 900);
    EXPECT_EQ(ComputeSessionLength(true, ""), 900);
    EXPECT_EQ(std::to_string(ComputeSessionLength(true, "2") / 60) + " мин.", "25 мин.");
}

TEST(ErrorReport, LineOfTheDatabaseErrorWindow) {
    // The expected line has dots in its date, so the format is fixed here and does not depend on
    // the machine.
    core::SetDotFormatSettings();
    // The report has to stay on one line: "\r\n" becomes a single %0A, and two more stand between
    // the header and the message.
    EXPECT_EQ(ErrorReportLine(core::EncodeDateTime(2019, 6, 5, 14, 3, 7), 12, 120, 4711, 1, 703,
                              789, "A\r\nB"),
              "***05.06.2019 14:03:07;12;0;120;4711;(1.703.789)*** %0A%0AA%0AB");
}

TEST_P(MainFormTest, ErrorHandlerTable) {
    Rights({});
    Open();
    std::string report;
    // Database errors go to this window instead of a message box. The replacement writes to a
    // local variable, so it is removed at the end of the test.
    SetDatabaseErrorWindow([&](const std::string&, const std::string& r) { report = r; });
    driver_.OnModal("*", driver_.PressButton("OK"));
    // The handler chooses the line it adds by the type of the exception: numbers here, a date in
    // the next case.
    form_->GlobalExceptionHandler(nullptr, core::ConversionError("'x' не е число"));
    EXPECT_EQ(driver_.LastMessage(), "'x' не е число\r\nНекоректно въведени числови стойностти!");
    driver_.OnModal("*", driver_.PressButton("OK"));
    try {
        // The date error is thrown by the conversion itself, so the handler gets exactly the
        // exception that real input would cause.
        core::StrToDate("1.1.x");
    } catch (const std::exception& e) {
        form_->GlobalExceptionHandler(nullptr, e);
    }
    EXPECT_EQ(driver_.LastMessage(), "'1.1.x' не е валидна дата\r\nНекоректно въведена дата");
    // The report names the current feature, so it is set to known numbers first.
    common::CurrentSession().CurrentFeature = {1, 703, 789};
    form_->GlobalExceptionHandler(form_.get(), data::DatabaseError(1, "ред 1\r\nред 2"));
    EXPECT_NE(report.find("(1.703.789)*** %0A%0Aред 1%0Aред 2"), std::string::npos);
    driver_.OnModal("*", driver_.PressButton("OK"));
    // An error of no special kind is shown with its own text and nothing added.
    form_->GlobalExceptionHandler(nullptr, core::Error("друго"));
    EXPECT_EQ(driver_.LastMessage(), "друго");
    EXPECT_FALSE(ui::App().Terminated());
    SetDatabaseErrorWindow(nullptr);
}

TEST_P(MainFormTest, ExitPanelAndExitMenu) {
    Rights({{1, 703, 789}});
    Open();
    EXPECT_TRUE(form_->N4.Checked());
    EXPECT_TRUE(form_->PanelExit.Visible());
    const int before = form_->MainM.Items().Count();
    driver_.ClickMenu(form_->N4);
    EXPECT_FALSE(form_->PanelExit.Visible());
    // While the exit panel is hidden the menu has one more top item, and showing the panel takes
    // it away again.
    EXPECT_EQ(form_->MainM.Items().Count(), before + 1);
    EXPECT_FALSE(form_->N4.Checked());
    driver_.ClickMenu(form_->N4);
    EXPECT_TRUE(form_->PanelExit.Visible());
    EXPECT_EQ(form_->MainM.Items().Count(), before);
}

TEST_P(MainFormTest, ToolButtonsCheckTheRights) {
    Rights({{1, 703, 789}});
    Open();
    driver_.Click(form_->ToolButton7);
    ASSERT_EQ(opened_.size(), 1u);
    // The button brings its own caption; a menu click would have given "Функция 789" from the
    // rights.
    EXPECT_EQ(opened_[0].Caption, "789. Издаване на фактура с отстъпки");
    driver_.OnModal("*", driver_.PressButton("OK"));
    driver_.Click(form_->ToolButton6); // 888: the program message box
    EXPECT_EQ(driver_.Messages().back().Text, "Липсват права за работа с този документ!");
    EXPECT_FALSE(driver_.Messages().back().Plain);
    driver_.Click(form_->ToolButton1); // 301: the plain message
    EXPECT_TRUE(driver_.Messages().back().Plain);
    // The two refused buttons opened nothing, so the first record is still the only one.
    EXPECT_EQ(opened_.size(), 1u);
}

TEST_P(MainFormTest, SettingCopiesAndFirmData) {
    common::SetNastr(1, 703, 789, 721, "True");
    // This is the user list that belongs to setting 721. Being listed turns the setting off for
    // that user, and 12 is in "3,12,7".
    common::SetNastr(1, 703, 789, 4026, "3,12,7");
    common::SetNastr(1, 703, 789, 723, "True");
    Server().FirmExec("INSERT OR REPLACE INTO DBPelva.Firma VALUES ('F_TEXT', 'Фирма АД')");
    Rights({});
    Open();
    EXPECT_FALSE(common::CurrentSession().Nastr_1_703_789_721); // user 12 is listed
    EXPECT_TRUE(common::CurrentSession().Nastr_1_703_789_723);  // no user list: on for everybody
    // The key was stored as F_TEXT, so the lookup ignores case.
    EXPECT_EQ(common::FirmText("f_text"), "Фирма АД");
    EXPECT_EQ(common::CurrentSession().UserCaption, "Потребител №12 - Иван Петров");
}

TEST_P(MainFormTest, SessionFolderLiesUnderTheTemporaryRoot) {
    // The folder names are collected before and after, because the working folder may already hold
    // some from elsewhere. Equal sets mean that none was added.
    const auto sessionFolders = [] {
        std::set<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator("."))
            if (entry.path().filename().string().rfind("_SID", 0) == 0)
                out.insert(entry.path().filename().string());
        return out;
    };
    const std::set<std::string> before = sessionFolders();
    common::SetNastr(4, 802, 880, 801, "True");
    Rights({});
    Open();
    const std::string dir = common::CurrentSession().TempDir;
    // This tests for a prefix: the folder must lie directly under the temporary root and its name
    // must begin with "_SID".
    EXPECT_EQ(dir.rfind(core::IncludeTrailingPathDelimiter(core::TempRoot()) + "_SID", 0), 0u)
        << dir;
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_EQ(sessionFolders(), before); // nothing new in the working folder
    std::filesystem::remove_all(dir);
}

TEST_P(MainFormTest, ClosingSavesTheSearchHistoryAndBranch) {
    common::SetNastr(4, 802, 880, 300, "True");
    Rights({});
    Open();
    EXPECT_TRUE(form_->KlonPanel.Visible());
    common::CurrentSession().CurrentFolder = 5;
    // The history is saved one entry to a line, in this order and with a line break after the last
    // one too.
    common::CurrentSession().SearchHistory = std::vector<std::string>{"б", "а"};
    // Closing is the step that saves. Both values are then read from the database, so they cannot
    // come from the session's memory.
    form_->Close();
    // The session is closed with the window: the firm's store shows what was saved.
    const auto firm = Server().OpenFirm();
    // The history is kept per user: Nomer holds the user's number, 12.
    EXPECT_EQ(firm->Db()
                  .QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 99 AND "
                              "Nomer = 12 AND VidNastr = 1")
                  .AsString(),
              "б\r\nа\r\n");
    EXPECT_EQ(firm->Db()
                  .QueryValue("SELECT Papka FROM DBSys.ForExtendData WHERE NPotr = '12'")
                  .AsInteger(),
              5);
}

// The firm login gives the counter of the user's list; the window keeps it.
class ArchiveCounterTest : public MainFormTest {
protected:
    void Prepare(testkit::TestServer& server) override {
        // The base class adds user 12, without whom the login of the fixture would fail.
        MainFormTest::Prepare(server);
        // User 12 stands in the second list only, and the space in '5, 12' must not hide the
        // number.
        server.FirmExec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
                        "(955, 0, 0, 4, '3,7'), (955, 0, 0, 7, '5, 12')");
    }
};

TEST_P(ArchiveCounterTest, FromTheUserListsOfTheFirm) {
    // The list with VidNastr 7 gives counter 2 and the one with 4 gives 1. After the update the
    // user is in both and gets 1, so list 4 goes first; with no lists the counter is 0.
    EXPECT_EQ(common::CurrentSession().ArhCounter, 2);
    Server().FirmExec("UPDATE DBSys.ASYS SET Nastr = '12' WHERE VidRab = 955 AND VidNastr = 4");
    // The counter is read at the firm login, so a changed list shows only after a new one.
    Relogin({12, "x1234"});
    EXPECT_EQ(common::CurrentSession().ArhCounter, 1);
    Server().FirmExec("DELETE FROM DBSys.ASYS WHERE VidRab = 955");
    Relogin({12, "x1234"});
    EXPECT_EQ(common::CurrentSession().ArhCounter, 0);
}

// Stopping the server is offered only where there is a server apart from the workstation.
TEST_P(MainFormTest, EmergencyKeyAsksOnlyInServerMode) {
    Rights({});
    Open();
    driver_.OnModal("*", driver_.PressButton("No"));
    form_->EmergencyKey();
    // In local mode the queued "No" stays unused, because no question is asked.
    EXPECT_EQ(driver_.Messages().size(), Local() ? 0u : 1u);
    EXPECT_FALSE(ui::App().Terminated());
}

PELVA_BOTH_MODES(MainFormTest);
// A derived fixture needs its own line here: gtest runs a parameterised test only for fixtures
// that are instantiated by name.
PELVA_BOTH_MODES(ArchiveCounterTest);

} // namespace main_form_test
} // namespace app
