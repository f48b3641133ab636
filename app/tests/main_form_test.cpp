// The main window in local mode: the menu from the rights, messages 2015-2020, the session
// countdown, the commands and the global error handler.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <filesystem>

#include "admin/FirmSeed.h"
#include "admin/PasswordHash.h"
#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "app/tests/LocalWorkstation.h"
#include "common/LocalSession.h"
#include "common/SessionValues.h"
#include "common/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TestDriver.h"
#include "server/TDataSnapClient_Frm.h"

namespace app {
namespace {

struct Opened {
    int Menu1, Menu2, Feature;
    std::string Caption;
};

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetFeatureOpener([this](int m1, int m2, int f, const std::string& c) {
            opened_.push_back({m1, m2, f, c});
        });
    }
    void TearDown() override {
        form_.reset();
        SetFeatureOpener(nullptr);
    }
    // The rights dataset of the rows (menu1, menu2, feature).
    void Rights(std::initializer_list<std::array<int, 3>> rows) {
        dm_->CDSPrava = std::make_unique<data::MemTable>();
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
    ui::MenuItem& Top(int i) { return *form_->MainM.Items().Items(i); }

    ui::TestDriver driver_;
    testing::LocalWorkstation ws_{"main"};
    data::Session* session_ = &ws_.Store();
    TDataSnapClient_Frm* dm_ = &ws_.Module();
    ui::Owned<TMainForm> form_;
    std::vector<Opened> opened_;
};

TEST_F(MainFormTest, MenuFromTheRights) {
    Rights({{1, 703, 789},
            {1, 703, 787},
            {1, 704, 725},
            {1, 707, 7073},
            {3, 330, 3301},
            {4, 330, 200},
            {5, 50, 0}});
    Open();
    ASSERT_EQ(form_->MainM.Items().Count(), 4);
    ui::MenuItem& one = Top(0);
    EXPECT_EQ(one.Caption(), "1. Група 1");
    EXPECT_EQ(one.Tag(), 1);
    ASSERT_EQ(one.Count(), 3);
    EXPECT_EQ(one.Items(0)->Caption(), "703. Меню 703");
    EXPECT_EQ(one.Items(0)->Count(), 2);
    EXPECT_EQ(one.Items(0)->Items(1)->Caption(), "787. Функция 787");
    EXPECT_EQ(one.Items(1)->Count(), 1);
    // Group 4 gets its own 330 and the leaf 200.
    ASSERT_EQ(Top(2).Tag(), 4);
    ASSERT_EQ(Top(2).Count(), 1);
    EXPECT_EQ(Top(2).Items(0)->Tag(), 330);
    EXPECT_EQ(Top(2).Items(0)->Items(0)->Tag(), 200);
    EXPECT_EQ(Top(1).Items(0)->Count(), 1); // 3301 only
    // A row without a leaf adds its groups only.
    EXPECT_EQ(Top(3).Items(0)->Count(), 0);

    driver_.ClickMenu(*one.Items(2)->Items(0));
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].Menu1, 1);
    EXPECT_EQ(opened_[0].Menu2, 707);
    EXPECT_EQ(opened_[0].Feature, 7073);
    EXPECT_EQ(opened_[0].Caption, "7073. Функция 7073");
    EXPECT_EQ(common::CurrentFeature.Feature, 7073);
}

TEST_F(MainFormTest, EmptyRightsGiveAnEmptyMenu) {
    Rights({});
    Open();
    EXPECT_EQ(form_->MainM.Items().Count(), 0);
}

TEST_F(MainFormTest, FeatureMessagesOpenWithTheMenuText) {
    session_->Db().Execute("INSERT OR REPLACE INTO DBPelva.SVIRAL3 (SVIRAL1_id, SVIRAL2_id, "
                           "SVIRAL3_id, SVIRAL3_Text) VALUES (3, 805, 888, 'Осчетоводяване')");
    Rights({});
    Open();
    ui::App().PostMessage(*form_, 2017, 805, 888);
    driver_.ProcessMessages();
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].Menu1, 3);
    EXPECT_EQ(opened_[0].Caption, "888. Осчетоводяване");
}

TEST_F(MainFormTest, LocalCountdownRunsOutWithoutEnding) {
    Rights({});
    Open();
    EXPECT_EQ(SessionLength, 900);
    EXPECT_EQ(form_->SessionTime.Max(), 900);
    EXPECT_EQ(form_->SessionTime.Caption(), "15 мин.");
    driver_.AdvanceClock(841000);
    EXPECT_EQ(form_->SessionTime.Position(), 59);
    EXPECT_EQ(form_->SessionTime.BarColor(), ui::clRed);
    EXPECT_EQ(form_->SessionTime.Caption(), "0 мин. 59 сек.");
    driver_.AdvanceClock(120000);
    EXPECT_GT(driver_.Beeps(), 0);
    EXPECT_FALSE(ui::App().Terminated());
    form_->FormMouseMove(); // activity restores the full bar
    EXPECT_EQ(form_->SessionTime.Position(), 900);
    EXPECT_NE(form_->SessionTime.BarColor(), ui::clRed);
}

TEST(SessionLength, FromTheServerAndTheSetting) {
    EXPECT_EQ(ComputeSessionLength(false, "2"), 900);
    EXPECT_EQ(ComputeSessionLength(true, "2"), 1500);
    EXPECT_EQ(ComputeSessionLength(true, "x"), 900);
    EXPECT_EQ(ComputeSessionLength(true, ""), 900);
    EXPECT_EQ(std::to_string(ComputeSessionLength(true, "2") / 60) + " мин.", "25 мин.");
}

TEST(ErrorReport, LineOfTheDatabaseErrorWindow) {
    core::SetDotFormatSettings();
    EXPECT_EQ(ErrorReportLine(core::EncodeDateTime(2019, 6, 5, 14, 3, 7), 12, 120, 4711, 1, 703,
                              789, "A\r\nB"),
              "***05.06.2019 14:03:07;12;0;120;4711;(1.703.789)*** %0A%0AA%0AB");
}

TEST_F(MainFormTest, ErrorHandlerTable) {
    Rights({});
    Open();
    std::string report;
    ShowDatabaseError = [&](const std::string&, const std::string& r) { report = r; };
    driver_.OnModal("*", driver_.PressButton("OK"));
    form_->GlobalExceptionHandler(nullptr, core::ConversionError("'x' не е число"));
    EXPECT_EQ(driver_.LastMessage(), "'x' не е число\r\nНекоректно въведени числови стойностти!");
    common::CurrentFeature = {1, 703, 789};
    form_->GlobalExceptionHandler(form_.get(), data::DatabaseError(1, "ред 1\r\nред 2"));
    EXPECT_NE(report.find("(1.703.789)*** %0A%0Aред 1%0Aред 2"), std::string::npos);
    driver_.OnModal("*", driver_.PressButton("OK"));
    form_->GlobalExceptionHandler(nullptr, core::Error("друго"));
    EXPECT_EQ(driver_.LastMessage(), "друго");
    EXPECT_FALSE(ui::App().Terminated());
    ShowDatabaseError = nullptr;
}

TEST_F(MainFormTest, ExitPanelAndExitMenu) {
    Rights({{1, 703, 789}});
    Open();
    EXPECT_TRUE(form_->N4.Checked());
    EXPECT_TRUE(form_->PanelExit.Visible());
    const int before = form_->MainM.Items().Count();
    driver_.ClickMenu(form_->N4);
    EXPECT_FALSE(form_->PanelExit.Visible());
    EXPECT_EQ(form_->MainM.Items().Count(), before + 1);
    EXPECT_FALSE(form_->N4.Checked());
    driver_.ClickMenu(form_->N4);
    EXPECT_TRUE(form_->PanelExit.Visible());
    EXPECT_EQ(form_->MainM.Items().Count(), before);
}

TEST_F(MainFormTest, ToolButtonsCheckTheRights) {
    Rights({{1, 703, 789}});
    Open();
    driver_.Click(form_->ToolButton7);
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].Caption, "789. Издаване на фактура с отстъпки");
    driver_.OnModal("*", driver_.PressButton("OK"));
    driver_.Click(form_->ToolButton6); // 888: the program message box
    EXPECT_EQ(driver_.Messages().back().Text, "Липсват права за работа с този документ!");
    EXPECT_FALSE(driver_.Messages().back().Plain);
    driver_.Click(form_->ToolButton1); // 301: the plain message
    EXPECT_TRUE(driver_.Messages().back().Plain);
    EXPECT_EQ(opened_.size(), 1u);
}

TEST_F(MainFormTest, SettingCopiesAndFirmData) {
    common::SetNastr(1, 703, 789, 721, "True");
    common::SetNastr(1, 703, 789, 4026, "3,12,7");
    common::SetNastr(1, 703, 789, 723, "True");
    session_->Db().Execute("INSERT OR REPLACE INTO DBPelva.Firma VALUES ('F_TEXT', 'Фирма АД')");
    Rights({});
    Open();
    EXPECT_FALSE(common::Nastr_1_703_789_721); // user 12 is listed
    EXPECT_TRUE(common::Nastr_1_703_789_723);  // no user list: on for everybody
    EXPECT_EQ(common::FirmText("f_text"), "Фирма АД");
    EXPECT_EQ(common::UserCaption, "Потребител №12 - Иван Петров");
}

TEST_F(MainFormTest, ClosingSavesTheSearchHistoryAndBranch) {
    common::SetNastr(4, 802, 880, 300, "True");
    Rights({});
    Open();
    EXPECT_TRUE(form_->KlonPanel.Visible());
    common::CurrentFolder = 5;
    common::SearchHistory = std::vector<std::string>{"б", "а"};
    form_->Close();
    EXPECT_EQ(common::GetNastr(1, 99, 12, 1), "б\r\nа\r\n");
    EXPECT_EQ(session_->Db()
                  .QueryValue("SELECT Papka FROM DBSys.ForExtendData WHERE NPotr = '12'")
                  .AsInteger(),
              5);
}

} // namespace
} // namespace app
